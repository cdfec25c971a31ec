// The voltage check window's handlers. The board is checked when the window opens; the
// switches send only to a board that answered that check on a port still open, and say so on
// the status line otherwise.
#include "ui/windows/frmVPP_Check.h"

#include "app/App.h"
#include "core/ops/OperationRun.h"
#include "core/ops/StatusLine.h"
#include "link/ops/DeviceExchange.h"
#include "link/ops/LinkExchanges.h"
#include "link/ops/Mod_MCU.h"

namespace corvex::ui {

namespace {

constexpr std::string_view Warning =
    "ユーザー様の自己責任においてVPP/VDD/PGC/PGDの電圧確認にお使いください。\r\n\r\n"
    "各々の端子やGNDを決してショートさせないでください。\r\n\r\n"
    "この機能の使用はユーザー様の自己責任でお願いします。";

} // namespace

frmVPP_Check::frmVPP_Check(App& app) : Form(app.host(), "frmVPP_Check"), app_(app) {
    design();
    connectEvents();
}

frmVPP_Check::~frmVPP_Check() = default;

void frmVPP_Check::Form_Load() {
    app_.frmMain().Enabled = false;
    holding_ = std::make_unique<OperationRun>(app_);
    const std::string result = Mod_MCU::Board_Check(app_);
    boardAnswered_ = result == "OK";
    Text1.Text = std::string(Warning);
}

bool frmVPP_Check::send(const link::Exchange& row) {
    const bool sent =
        boardAnswered_ && app_.link.MSCom.PortOpen() && link::runDeviceExchange(app_, row).ok();
    if (!sent) {
        boardAnswered_ = false;
        Module1::msgCmt(app_, "RED" + std::string("ライターを検出できませんでした。") +
                                  std::string(link::kChoosePort));
    }
    return sent;
}

void frmVPP_Check::Power_ON_Click() {
    send(link::kOutputsOn);
    app_.frmMain().MousePointer = forms::vbDefault;
}

void frmVPP_Check::Power_OFF_Click() {
    send(link::kOutputsOff);
    app_.frmMain().MousePointer = forms::vbDefault;
}

void frmVPP_Check::Form_Unload(int&) {
    // Closing always leaves the socket without voltages, also after an OFF.
    if (boardAnswered_ && app_.link.MSCom.PortOpen())
        link::runDeviceExchange(app_, link::kOutputsOff);
    Mod_MCU::Com_Release(app_);
    holding_.reset();
    app_.frmMain().Enabled = true;
}

} // namespace corvex::ui
