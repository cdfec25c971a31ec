// The file menu's log viewer and exit.
#include "app/App.h"
#include "core/model/FileExist.h"
#include "core/ops/StatusLine.h"
#include "ui/windows/frmMain.h"

#include <array>

namespace corvex::ui {

namespace {

// Oldest first, so that the newest viewer ends up on top.
constexpr std::array<std::string_view, 10> LogFiles{
    "LOG_OLD9.txt", "LOG_OLD8.txt", "LOG_OLD7.txt", "LOG_OLD6.txt", "LOG_OLD5.txt",
    "LOG_OLD4.txt", "LOG_OLD3.txt", "LOG_OLD2.txt", "LOG_OLD1.txt", "LOG_NEW0.txt",
};

} // namespace

// Each log that exists opens in the desktop's viewer, 200 ms after the one before. A viewer
// that cannot be started is said on the status line, and the rest are not tried.
void frmMain::mnuLogFileOpen_Click() {
    const std::string folder = workFolder();
    bool opened = false;
    for (std::string_view name : LogFiles) {
        const std::string path = folder + std::string(name);
        if (!folder.empty() && Vb_common::File_Exist(path)) {
            if (const std::string error = app_.shell().open(path); !error.empty()) {
                Module1::msgCmt(app_, "RED" + std::string(name) + "を開けませんでした。", error);
                return;
            }
            opened = true;
            host().DoEvents();
            app_.clock().sleep(200);
            host().DoEvents();
        }
        host().DoEvents();
    }
    if (!opened)
        Module1::msgCmt(app_, "ログファイルがありませんでした。", "");
}

void frmMain::exit_Click() {
    if (app_.link.MSCom.PortOpen())
        app_.link.MSCom.setPortOpen(false);
    Unload();
}

} // namespace corvex::ui
