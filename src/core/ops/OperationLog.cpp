#include "core/ops/OperationLog.h"

#include "app/App.h"
#include "core/model/GeneralDate.h"
#include "platform/AppendFile.h"

#include <string>

namespace corvex::Module1 {

void Log_Operation_End(App& app, std::string_view endText) {
    const std::string folder = app.frmMain().workFolder();
    if (folder.empty())
        return;
    platform::AppendFile log(folder + "LOG_NEW0.txt");
    log.writeLine("\t" + std::string(endText) + "\t" + generalDate(app.clock().localNow()));
}

} // namespace corvex::Module1
