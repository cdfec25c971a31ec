#include "ui/ops/ProgramDocuments.h"

#include "app/App.h"
#include "core/model/FileExist.h"

namespace corvex::ui {

bool openProgramDocument(App& app, std::string_view name, std::string_view title) {
    const std::string& folder = app.folders().program;
    const std::string path = folder.empty() ? std::string() : folder + "/" + std::string(name);
    if (path.empty() || !Vb_common::File_Exist(path)) {
        app.host().MsgBox("　" + std::string(name) + "が見つかりませんでした。　　　\r\n\r\n" +
                              (path.empty() ? std::string(name) : path),
                          forms::vbCritical, std::string(title));
        return false;
    }
    if (const std::string error = app.shell().open(path); !error.empty()) {
        app.host().MsgBox("　" + std::string(name) + "を開けませんでした。　　　\r\n\r\n" + error,
                          forms::vbCritical, std::string(title));
        return false;
    }
    return true;
}

} // namespace corvex::ui
