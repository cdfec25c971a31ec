#include "core/ops/StatusShown.h"

#include "app/App.h"

namespace corvex {

std::string statusShown(App& app) {
    std::string text = app.frmMain().LabelCmt.Caption();
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

} // namespace corvex
