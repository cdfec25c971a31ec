// The port dialog's handlers: the stored port preselected, the chosen port opened once as a
// test and stored with the adapter's own name, a port that cannot be opened reported with
// the reason the system gives and the dialog left open.

#include "ui/windows/frmOption.h"

#include "app/App.h"
#include "core/ops/SettingsKeys.h"
#include "core/ops/StatusLine.h"
#include "link/ops/PortErrorText.h"

namespace corvex::ui {

namespace {

constexpr int KeyEscape = 27;

} // namespace

frmOption::frmOption(App& app) : Form(app.host(), "frmOption"), app_(app) {
    design();
    connectEvents();
}

void frmOption::Form_Load() {
    Module1::msgCmt(app_, "", "");
    Option_Com.each([&](int i, forms::OptionButton& option) {
        option.Value = false;
        Label_Device[i].Caption = app_.portPath(i + 1);
    });
    app_.settings6.ComNo = 0;
    settings::read(app_, "ComNo");
    const int n = app_.settings6.ComNo;
    if (n >= 1 && n <= Ports)
        Option_Com[n - 1].Value = true;
}

void frmOption::Command_Ok_Click() {
    auto& port = app_.link.MSCom;
    auto& comNo = app_.settings6.ComNo;
    comNo = 0;
    port.setPortOpen(false);
    Option_Com.each([&](int i, forms::OptionButton& option) {
        if (option.Value()) {
            port.setCommPort(i + 1);
            comNo = static_cast<std::int16_t>(i + 1);
        }
    });
    // Without a choice nothing is opened: the number the port had before is no answer.
    const platform::PortError error =
        comNo == 0 ? platform::PortError::None : port.setPortOpen(true);
    const std::string n = std::to_string(comNo);
    if (comNo == 0 || error != platform::PortError::None || !port.PortOpen()) {
        app_.link.Board_Connected = false;
        const std::string reason =
            comNo == 0 ? std::string() : link::portErrorReason(error, app_.portPath(comNo));
        host().MsgBox(
            "　　COM" + n +
                "　オープンに失敗しました。　　　　　\r\r　　他のポート番号を指定してください。"
                "　　　　　" +
                (reason.empty() ? std::string() : "\r\r" + reason),
            forms::vbCritical, "COM" + n + "　エラー");
        return;
    }
    Module1::msgCmt(app_, "COM" + n + "を選択しました。");
    settings::write(app_, "ComNo");
    // The adapter's own name keeps the board on this number when other adapters come and go.
    if (const std::string stable = app_.stablePortPath(comNo); !stable.empty())
        app_.settings().write("ComDevice" + n, stable);
    Unload();
}

void frmOption::Command_Ok_KeyPress(int& keyAscii) {
    if (keyAscii == KeyEscape)
        Command1_Click();
}

void frmOption::Command1_Click() {
    if (app_.settings6.ComNo == 0)
        Module1::msgCmt(app_, "通信ポートを選択しませんでした。");
    Unload();
}

} // namespace corvex::ui
