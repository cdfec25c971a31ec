#include "core/ops/FolderMake.h"

#include "app/App.h"
#include "platform/FileIo.h"

#include <filesystem>
#include <system_error>

namespace corvex::Vb_common {

bool Folder_Make(App& app, const std::string& path, bool ask) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return true;
    if (ask &&
        app.host().MsgBox("フォルダ \"" + path + "\" は存在しません。\r\n作成しますか？",
                          forms::vbQuestion | forms::vbYesNo, "フォルダ作成") != forms::vbYes)
        return false;
    if (platform::makeFolders(path, 0755))
        return true;
    if (ask)
        app.host().MsgBox("フォルダ \"" + path + "\" の作成に失敗しました", forms::vbExclamation,
                          "エラー");
    return false;
}

} // namespace corvex::Vb_common
