// What the information labels of the main window say about themselves on the status line
// when clicked; each click also closes the grid's drop-down editor.
#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "ui/windows/frmMain.h"

namespace corvex::ui {

namespace {

void explain(App& app, std::string_view message, std::string_view extra) {
    Module1::msgCmt(app, message, extra);
    app.frmMain().CmbInit.Visible = false;
}

} // namespace

void frmMain::Label_FirmwareVersion_Click() {
    explain(app_,
            "ライターのファームウエアのバージョンです。\rライターとの通信が正常に行われたときに表示"
            "されます。\r",
            "ダブルクリックでライターに接続し、ファームウエアバージョンを読み出します。");
}

void frmMain::Label_Ver_Click() {
    explain(app_, "デバイス情報設定ファイルのバージョンです。\r　", "");
}

void frmMain::Lbl_PcVersion_Click() {
    explain(app_, "ＰＣ側ソフトのバージョンです。\r　", "");
}

void frmMain::LblCheckSUM_Click() {
    explain(app_, "プログラムメモリのみのチェックサム計算結果を表示します。", "");
}

} // namespace corvex::ui
