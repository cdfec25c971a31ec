#include "core/WorkFolder.h"

namespace corvex {

std::string Work_Folder(const App& app) {
    return app.folders().documents + "/TAVLIN4_TEMP/";
}

} // namespace corvex
