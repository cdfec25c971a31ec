#include "core/ops/StatusLine.h"
#include "link/ops/BoardIdentity.h"
#include "link/ops/LinkExchanges.h"
#include "link/ops/MainPort.h"
#include "link/ops/Mod_MCU.h"
#include "link/wire/ExchangeRun.h"

namespace corvex::Mod_MCU {

namespace {

enum class Answer { Identity, Silent, PortFailure };

struct Asked {
    Answer answer = Answer::PortFailure;
    std::vector<std::uint8_t> identity;
};

// Resynchronises the board with three "*", drops what it said and asks for its identity.
Asked askIdentity(App& app, const link::Exchange& request) {
    const link::Wire wire = app.wire();
    wire.port.setInputMode(platform::ComInputMode::Text);
    link::discardInput(wire);
    if (link::openPort(app) != platform::PortError::None ||
        !link::run(wire, link::kResynchronise).ok())
        return {};
    app.clock().sleep(100);
    link::Outcome reply = link::run(wire, request);
    switch (reply.why) {
    case link::Why::Done:
        return {Answer::Identity, std::move(reply.bytes)};
    case link::Why::TimedOut:
        return {Answer::Silent, {}};
    default:
        break;
    }
    return {};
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

    Asked asked = askIdentity(app, link::kIdentity);
    if (asked.answer == Answer::Silent) {
        Module1::msgCmt(app, "*", "");
        link::DoEvents(app);
        result = "";
        asked = askIdentity(app, link::kIdentityRetry);
        if (asked.answer == Answer::Silent) {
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
    if (asked.answer == Answer::PortFailure) {
        reportPortFailure(app, result);
        return;
    }

    link.FirmModule = link::identityText(asked.identity);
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
