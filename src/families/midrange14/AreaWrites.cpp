#include "families/midrange14/AreaWrites.h"

#include "app/App.h"
#include "core/model/HexDigits.h"
#include "core/ops/ProgressDisplay.h"
#include "core/ops/StatusLine.h"
#include "families/midrange14/AreaReply.h"
#include "families/midrange14/Exchanges.h"
#include "link/ops/ReplyProgress.h"
#include "link/ops/WriteDetails.h"

namespace corvex::families::midrange14 {

namespace {

// The words or locations (count as argument 0, two bytes), two bytes each on the board's
// request, its "@" after the last; 10 s for each request and for the "@".
constexpr link::Exchange areaWrite(link::Opening opening, std::string_view letters,
                                   link::RequestRule requests) {
    return {
        .opening = opening,
        .letters = letters,
        .fields = {link::Field::arg(0, 2)},
        .reply = link::ReplyForm::Stream,
        .length = link::Count::of(0),
        .bound = kDataBound,
        .unitSize = 2,
        .requests = requests,
        .endBound = kDataBound,
    };
}

// The letters of the selected device; "@" with more bytes in place of a request: the board
// gave up.
constexpr link::Exchange programWrite(const Profile& sheet, std::string_view device) {
    return areaWrite(sheet.opening.frame, sheet.letters.programWriteOf(device),
                     link::RequestRule::AtAndMoreAborts);
}

// The sheet's EEPROM opening; "*" with more bytes in place of a request: the location before
// it did not take its byte.
constexpr link::Exchange eepromWrite(const Profile& sheet) {
    return areaWrite(sheet.opening.eeprom, sheet.letters.eepromWrite,
                     link::RequestRule::StarAndMoreFails);
}

// The texts of a stream that did not end with "@": the end code missing, the board's abort, an
// answer of none of the stream's forms (with its bytes),
// and a wait that ran out (a request: the text names the word or location whose request did
// not come; the "@" after the last). A port that failed stops the stream where it stood.
void reportStop(App& app, const WriteTexts& texts, const link::Outcome& outcome,
                std::size_t count) {
    const std::string failed(texts.failed);
    if (outcome.why == link::Why::Aborted) {
        Module1::msgCmt(app, failed + "  中断コードが返信されました。", "");
        return;
    }
    if (outcome.why == link::Why::Unexpected) {
        Module1::msgCmt(app, failed + std::string(link::kUnexpectedReply),
                        link::unexpectedReplyDetail(outcome));
        return;
    }
    if (outcome.why == link::Why::NoEndMark) {
        Module1::msgCmt(app,
                        texts.noEndMark.empty() ? failed + "  終了コードを受信できませんでした。"
                                                : std::string(texts.noEndMark),
                        "");
        return;
    }
    if (outcome.why == link::Why::TimedOut && outcome.awaited >= count) {
        Module1::msgCmt(app, failed + "  受信タイムアウトが発生しました。", "");
        return;
    }
    Module1::msgCmt(app, failed + " ",
                    "0x" + hexWithoutZeros(static_cast<std::uint32_t>(outcome.awaited)) +
                        "アドレスでタイムアウトが発生しました。");
}

constexpr WriteTexts kProgramTexts{
    .writing = "Ｆｌａｓｈプログラムメモリ プログラミング中..........",
    .failed = "プログラムメモリのプログラミングに失敗しました。",
    .done = "プログラムメモリのプログラミングに成功しました。",
};
constexpr WriteTexts kEepromTexts{
    .writing = "ＥＥＰＲＯＭデータメモリ プログラミング中..........",
    .failed = "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。",
    .done = "ＥＥＰＲＯＭデータメモリのプログラミングに成功しました。",
};

} // namespace

link::Outcome writeProgramStream(App& app, const Profile& profile, const WriteTexts& texts) {
    announceStep(app, texts.writing);
    const auto& buffer = app.buffers.PGM_Buffer;
    const std::size_t words = programWords(app);
    const double maximum = 2.0 * static_cast<double>(words) - 1;
    const link::Outcome outcome = runExchange(
        app, profile, programWrite(profile, app.frmMain().Combo_device.Text()),
        {.args = {static_cast<std::uint32_t>(words)},
         .units = std::span(buffer).first(2 * words),
         .progress = [&app, maximum](std::size_t w) {
             Module1::msgProgressBar(app, "ON", 0, maximum, 2.0 * static_cast<double>(w));
             app.host().DoEvents();
         }});
    link::progressOff(app);
    if (outcome.ok())
        Module1::msgCmt(app, texts.done, "");
    else
        reportStop(app, texts, outcome, words);
    return outcome;
}

link::Outcome writeEepromStream(App& app, const Profile& profile, const WriteTexts& texts) {
    announceStep(app, texts.writing);
    const auto& buffer = app.buffers.EE_Buffer;
    const std::size_t locations = eepromLocations(app);
    const auto units = std::span(buffer).first(2 * locations);
    const double maximum = 2.0 * static_cast<double>(locations) + 1;
    const link::Outcome outcome = runExchange(
        app, profile, eepromWrite(profile),
        {.args = {static_cast<std::uint32_t>(locations)},
         .units = units,
         .progress = [&app, maximum](std::size_t k) {
             Module1::msgProgressBar(app, "ON", 0, maximum, 2.0 * static_cast<double>(k));
         }});
    link::progressOff(app);
    if (outcome.ok())
        Module1::msgCmt(app, texts.done, "");
    else if (outcome.why == link::Why::Failed)
        Module1::msgCmt(app, std::string(texts.failed) + "　　",
                        link::eepromWordReport(outcome, units));
    else
        reportStop(app, texts, outcome, locations);
    return outcome;
}

std::string Write_PGM(App& app, const Profile& profile) {
    return writeProgramStream(app, profile, kProgramTexts).ok() ? "OK" : "NG";
}

std::string Write_EE(App& app, const Profile& profile) {
    if (eepromLocations(app) == 0) {
        announceStep(app, kEepromTexts.writing);
        Module1::msgCmt(app, "このデバイスは、ＥＥＰＲＯＭデータメモリを内蔵していません。", "");
        return "--";
    }
    return writeEepromStream(app, profile, kEepromTexts).ok() ? "OK" : "NG";
}

} // namespace corvex::families::midrange14
