#include "core/ops/StatusLine.h"
#include "link/ops/BoardIdentity.h"
#include "link/ops/MainPort.h"
#include "link/ops/Mod_MCU.h"
#include "link/wire/WireReceive.h"
#include "link/wire/WireSend.h"

namespace corvex::Mod_MCU {

namespace {

using std::chrono::seconds;

enum class Answer { Identity, Silent, PortFailure };

// Resynchronises the board with three "*", drops what it said, asks "?" and waits for the
// 18 bytes of its identity.
Answer askIdentity(App& app, link::Bound bound) {
    const link::Wire wire = app.wire();
    wire.port.setInputMode(platform::ComInputMode::Text);
    link::discardInput(wire);
    if (link::openPort(app) != platform::PortError::None)
        return Answer::PortFailure;
    link::sendLetters(wire, "***");
    app.clock().sleep(100);
    link::discardInput(wire);
    link::sendLetters(wire, "?");
    switch (link::waitFor(wire, link::kIdentityLength, bound).end) {
    case link::WaitEnd::Complete:
        return Answer::Identity;
    case link::WaitEnd::TimedOut:
        return Answer::Silent;
    case link::WaitEnd::PortLost:
        break;
    }
    return Answer::PortFailure;
}

void reportPortFailure(App& app, std::string& result) {
    Module1::msgCmt(app,
                    std::string("redシリアルポートが未指定です。") + "\r\n" +
                        std::string(link::kChoosePort) + "\r\n",
                    "");
    app.frmMain().Label_FirmwareVersion.BackColor = link::kButtonFaceColour;
    result = "NG";
}

} // namespace

void Board_Check(App& app, std::string& result) {
    auto& link = app.link;
    auto& port = link::MSCom(app);

    Answer answer = askIdentity(app, link::Bound::total(seconds(4)));
    if (answer == Answer::Silent) {
        Module1::msgCmt(app, "*", "");
        link::DoEvents(app);
        result = "";
        answer = askIdentity(app, link::Bound::total(seconds(3)));
        if (answer == Answer::Silent) {
            link.Board_Connected = false;
            Module1::msgCmt(app,
                            std::string("redライターを検出できませんでした。") + "\r\n" +
                                std::string(link::kChoosePort) + "\r\n" +
                                "ライターのＢＵＳＹ ＬＥＤが消灯しないときは、ライターの電源を再"
                                "投入してください。",
                            "");
            result = "NG";
            return;
        }
    }
    if (answer == Answer::PortFailure) {
        reportPortFailure(app, result);
        return;
    }

    link.FirmModule = link::identityText(port.Input());
    const auto version = link::firmwareVersion(link.FirmModule);
    // A reply without a readable version cannot be checked; it counts as a foreign reply.
    if (link::isBoardIdentity(link.FirmModule) && version) {
        link::showBoardFound(app, version);
        result = "OK";
        Firm_Version_Check(app);
        if (Power_Delay_Set(app) == "NG") {
            result = "NG";
            return;
        }
        port.setInputMode(platform::ComInputMode::Binary);
        return;
    }
    link::showNoBoard(app, false);
    Module1::msgCmt(app,
                    std::string("ファームウエアバージョンを読み出せませんでした。") + "\r" +
                        std::string(link::kChoosePort),
                    "");
    result = "NG";
    port.setInputMode(platform::ComInputMode::Binary);
}

} // namespace corvex::Mod_MCU
