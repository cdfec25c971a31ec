#include "core/ops/StatusLine.h"
#include "link/ops/BoardIdentity.h"
#include "link/ops/LinkExchanges.h"
#include "link/ops/MainPort.h"
#include "link/ops/Mod_MCU.h"
#include "link/ops/PortErrorText.h"
#include "link/wire/ExchangeRun.h"

namespace corvex::Mod_MCU {

namespace {

enum class Answer { Identity, Silent, PortFailure };

struct Asked {
    Answer answer = Answer::PortFailure;
    std::vector<std::uint8_t> identity;
    platform::PortError error = platform::PortError::None; // why the port failed
};

// Resynchronises the board with three "*", drops what it said and asks for its identity.
Asked askIdentity(App& app, const link::Exchange& request) {
    const link::Wire wire = app.wire();
    wire.port.setInputMode(platform::ComInputMode::Text);
    link::discardInput(wire);
    if (const auto error = link::openPort(app); error != platform::PortError::None)
        return {Answer::PortFailure, {}, error};
    if (!link::run(wire, link::kResynchronise).ok())
        return {Answer::PortFailure, {}, wire.port.lastError()};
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
    return {Answer::PortFailure, {}, wire.port.lastError()};
}

// The original's words for a port that did not open or went away, with the reason under them
// (a port was given: it is no serial port, or missing, or not the user's to open).
void reportPortFailure(App& app, platform::PortError error) {
    const int comNo = link::MSCom(app).CommPort();
    // Without a number the original's words say it all.
    const std::string reason =
        comNo > 0 ? link::portErrorLine(error, comNo, app.portPath(comNo)) : std::string();
    Module1::msgCmt(app,
                    std::string("redシリアルポートが未指定です。") + "\r\n" +
                        (reason.empty() ? std::string() : reason + "\r\n") +
                        std::string(link::kChoosePort) + "\r\n",
                    "");
    app.frmMain().Label_FirmwareVersion.BackColor = link::kButtonFaceColour;
}

} // namespace

std::string Board_Check(App& app) {
    auto& link = app.link;
    auto& port = link::MSCom(app);

    Asked asked = askIdentity(app, link::kIdentity);
    if (asked.answer == Answer::Silent) {
        Module1::msgCmt(app, "*", "");
        link::DoEvents(app);
        asked = askIdentity(app, link::kIdentityRetry);
        if (asked.answer == Answer::Silent) {
            link.Board_Connected = false;
            Module1::msgCmt(app,
                            std::string("redライターを検出できませんでした。") + "\r\n" +
                                std::string(link::kChoosePort) + "\r\n" +
                                "ライターのＢＵＳＹ ＬＥＤが消灯しないときは、ライターの電源を再"
                                "投入してください。",
                            "");
            return "NG";
        }
    }
    if (asked.answer == Answer::PortFailure) {
        reportPortFailure(app, asked.error);
        return "NG";
    }

    link.FirmModule = link::identityText(asked.identity);
    const auto version = link::firmwareVersion(link.FirmModule);
    // A reply without a readable version cannot be checked; it counts as a foreign reply.
    if (link::isBoardIdentity(link.FirmModule) && version) {
        link::showBoardFound(app, version);
        Firm_Version_Check(app);
        if (Power_Delay_Set(app) == "NG")
            return "NG";
        port.setInputMode(platform::ComInputMode::Binary);
        return "OK";
    }
    link::showNoBoard(app, false);
    Module1::msgCmt(app,
                    std::string("ファームウエアバージョンを読み出せませんでした。") + "\r" +
                        std::string(link::kChoosePort),
                    "");
    port.setInputMode(platform::ComInputMode::Binary);
    return "NG";
}

} // namespace corvex::Mod_MCU
