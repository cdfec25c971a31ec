/*
 * Looks for the board on the chosen COM port when none is connected yet. It refuses when no port
 * number is set, prepares the port in text mode, and opens it, reporting a busy port separately
 * from other open failures. It then sends the hello twice and reads the identity from the second
 * answer. A "QX-BRD" identity is shown as a found board and its firmware version is checked; any
 * other answer is shown as no board.
 */
#include "core/ops/StatusLine.h"
#include "link/ops/BoardIdentity.h"
#include "link/ops/LinkExchanges.h"
#include "link/ops/MainPort.h"
#include "link/ops/Mod_MCU.h"
#include "link/wire/ExchangeRun.h"

namespace corvex::Mod_MCU {

namespace {

// These are the message box style codes for information and critical icons.
constexpr int kMsgInformation = 64;
constexpr int kMsgCritical = 16;

void reportOpenFailure(App& app, platform::PortError error) {
    // A port held by another program gets its own wording in both the status line and the box.
    if (error == platform::PortError::InUse) {
        Module1::msgCmt(app,
                        std::string("他のソフトウエアが、すでに通信ポート使用しています。") + "\r" +
                            "通信ポートを使用しているソフトウエアを終了してください。",
                        "");
        app.host().MsgBox(
            std::string("他のソフトウエアが、すでに通信ポート使用しています。　　　　") + "\r\n" +
                "通信ポートを使用しているソフトウエアを終了してください。　　　　",
            kMsgCritical, "");
        return;
    }
    Module1::msgCmt(app, std::string("通信ポートが使用できませんでした。") + "\r", "");
    app.host().MsgBox(std::string("通信ポートが使用できませんでした。　他のシリアルポートを選択して"
                                  "下さい。　　　") +
                          "\r\n",
                      kMsgCritical, "ｲﾝﾌｫﾒｰｼｮﾝ");
}

// Sends the hello twice 200 ms apart and keeps only the answer to the second: the first one
// may be mixed with whatever the board was saying before.
link::Outcome sayHello(const link::Wire& wire) {
    // The reply to this first hello is discarded, and DoEvents lets the window process messages
    // before the second try.
    link::run(wire, link::kHello);
    wire.events.DoEvents();
    return link::run(wire, link::kHelloAnswered);
}

} // namespace

void Board_Search(App& app) {
    auto& link = app.link;
    // A connected board's port is already open, so the search does nothing.
    if (link.Board_Connected)
        return;
    if (app.settings6.ComNo == 0) {
        app.host().MsgBox(std::string("通信ポートを選んでください。") + "\r" +
                              std::string(link::kChoosePort),
                          kMsgInformation, "");
        return;
    }
    Module1::msgCmt(app, "ライターを探しています..... ", "");

    auto& port = link::MSCom(app);
    port.setInputMode(platform::ComInputMode::Text);
    // RTS is enabled unless the first COM mode menu item is checked.
    port.setRTSEnable(!app.frmMain().mnuComMode1.Checked());
    port.setRThreshold(1);
    if (const platform::PortError error = link::openPort(app); error != platform::PortError::None) {
        reportOpenFailure(app, error);
        link.Board_Connected = false;
        return;
    }

    const link::Outcome hello = sayHello(app.wire());
    if (!hello.ok()) {
        link::showNoBoard(app, true);
        Module1::msgCmt(
            app, std::string("ライターを検出できませんでした。") + std::string(link::kChoosePort),
            "");
        return;
    }

    link.FirmModule = link::identityText(hello.bytes);
    if (link::isBoardIdentity(link.FirmModule)) {
        // A version that does not parse leaves the previous Firm_Version in place.
        link::showBoardFound(app, link::firmwareVersion(link.FirmModule));
        Firm_Version_Check(app);
    } else {
        link::showNoBoard(app, true);
        Module1::msgCmt(app,
                        std::string("ファームウエアバージョンを読み出せませんでした。") + "\r" +
                            std::string(link::kChoosePort),
                        "");
    }
    // This is reached only after the board answered; the port then returns to binary mode, as
    // Board_Check does.
    port.setInputMode(platform::ComInputMode::Binary);
}

} // namespace corvex::Mod_MCU
