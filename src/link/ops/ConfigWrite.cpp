#include "core/model/HexDigits.h"
#include "core/ops/ProgressDisplay.h"
#include "core/ops/StatusLine.h"
#include "link/ops/BoardLetters.h"
#include "link/ops/DeviceExchange.h"
#include "link/ops/SmallAreaWriteExchanges.h"
#include "link/ops/SmallAreaWrites.h"
#include "link/ops/WriteDetails.h"

#include <array>
#include <optional>

namespace corvex::Mod_MCU {

namespace {

using pgmtype::BoardGroup;
using pgmtype::Key;

constexpr std::string_view kFailedPlain =
    "コンフィギュレーションワードのプログラミングに失敗しました。";
constexpr std::string_view kFailed =
    "コンフィギュレーションワードのプログラミングに失敗しました。　　";
constexpr std::string_view kDone = "コンフィギュレーションワードのプログラミングに成功しました。";
constexpr std::string_view kNoEndMark = "コンフィギュレーションワードのプログラミングに失敗しました"
                                        "。  終了コードを受信できませんでした。";
constexpr std::string_view kPic18FailedPlain = "ＩＤ・コンフィグのプログラミングに失敗しました。";
constexpr std::string_view kPic18Failed = "ＩＤ・コンフィグのプログラミングに失敗しました。　　";
constexpr std::string_view kPic18Done = "ＩＤ・ＣＯＮＦＩＧのプログラミングに成功しました。";
constexpr std::string_view kPic18NoEndMark =
    "ＩＤ・ＣＯＮＦＩＧのプログラミングに失敗しました。  終了コードを受信できませんでした。";

// Reports a write that closed with "@" ("OK") or did not finish: a wait that ran out or a
// port that went away ("NG"). Nothing, when the board's reply says what failed and the caller
// reports it.
std::optional<std::string> settled(App& app, const link::Outcome& outcome) {
    if (outcome.ok()) {
        Module1::msgCmt(app, kDone, "");
        return "OK";
    }
    if (outcome.why == link::Why::Aborted || outcome.why == link::Why::NoEndMark)
        return std::nullopt;
    if (outcome.why == link::Why::Unexpected)
        Module1::msgCmt(app, std::string(kFailedPlain) + std::string(link::kUnexpectedReply),
                        link::unexpectedReplyDetail(outcome));
    else
        Module1::msgCmt(app, kNoEndMark, "");
    return "NG";
}

std::string writeWord12(App& app, std::string_view letters) {
    const auto& image = app.buffers.CFG_Image;
    const std::array<std::uint8_t, 2> word{image[14], image[15]};
    link::Exchange row = link::kConfigWrite12;
    row.letters = letters;
    const link::Outcome outcome = link::runDeviceExchange(app, row, {.units = word});
    if (const auto result = settled(app, outcome))
        return *result;
    // The board answers with the word it read back. Parts whose word holds only its low four
    // bits answer those: a match there is a word written.
    Module1::msgCmt(app, std::string(kFailed) + "\r\n",
                    "( Read = " + link::replyDigits(outcome.bytes, 0, 2) +
                        "  Write = " + link::unitDigits(word, 2, 1) + " )");
    return outcome.bytes.size() >= 2 && outcome.bytes[1] == (image[15] & 0x0F) ? "OK" : "NG";
}

std::string writeBlock14(App& app, Key key, std::string_view letters) {
    const std::size_t words = key == Key::FLASH4_9 ? 9 : 8;
    // The reserved and device-ID words 4 to 6 go out with bit 15 set, which tells the board
    // to pass them over; the block itself keeps its values.
    std::array<std::uint8_t, 18> block{};
    std::copy_n(app.run.stream.CFG_Block.begin(), 2 * words, block.begin());
    if (key != Key::EPROM2)
        for (const std::size_t i : {8u, 10u, 12u})
            block[i] |= 0x80;
    const std::span<const std::uint8_t> units(block.data(), 2 * words);
    link::Exchange row = link::kConfigWrite14;
    row.letters = letters;
    const link::Outcome outcome = link::runDeviceExchange(
        app, row, {.args = {static_cast<std::uint32_t>(words)}, .units = units});
    if (const auto result = settled(app, outcome))
        return *result;
    // Stopped at a request (four bytes) or closed without "@" after the last word: the word
    // before is the one that failed.
    const std::size_t k = outcome.awaited;
    Module1::msgCmt(app, kFailed,
                    "\r\n( Address = " + link::basicNumber(static_cast<long>(k) - 1) +
                        "  Read = ????  Write = " + link::unitDigits(units, 2, k) + " )");
    return "NG";
}

std::string writePic18(App& app) {
    // The eight ID bytes, then configuration words 1 to 7 low byte first.
    std::array<std::uint8_t, 22> image{};
    std::copy_n(app.buffers.ID_Buffer.begin(), 8, image.begin());
    const auto& values = app.device.values.config.CFG_Value;
    for (std::size_t n = 1; n <= 7; ++n) {
        image[8 + 2 * (n - 1)] = static_cast<std::uint8_t>(values[n] & 0xFF);
        image[9 + 2 * (n - 1)] = static_cast<std::uint8_t>((values[n] >> 8) & 0xFF);
    }
    const link::Outcome outcome = link::runDeviceExchange(
        app, link::kConfigWrite18, {.units = image, .progress = [&app](std::size_t p) {
                                        Module1::msgProgressBar(app, "ON", 0, 11,
                                                                static_cast<double>(2 * p));
                                    }});
    Module1::msgProgressBar(app, "OFF", 0, 0, 0);
    if (outcome.ok()) {
        Module1::msgCmt(app, kPic18Done, "");
        return "OK";
    }
    if (outcome.why == link::Why::Unexpected)
        Module1::msgCmt(app, std::string(kPic18FailedPlain) + std::string(link::kUnexpectedReply),
                        link::unexpectedReplyDetail(outcome));
    else
        Module1::msgCmt(app, outcome.why == link::Why::Failed ? kPic18Failed : kPic18NoEndMark, "");
    return "NG";
}

} // namespace

link::StepResult Write_CFG(App& app) {
    const std::string& type = app.device.values.PGM_TYPE;
    const Key key = pgmtype::keyOf(type);
    const std::string_view letters = link::lettersOf(key).writeConfig;
    switch (pgmtype::traitsOf(type).group) {
    case BoardGroup::Baseline12:
        return writeWord12(app, letters);
    case BoardGroup::Calibrated14:
    case BoardGroup::Midrange14:
    case BoardGroup::Midrange14NoEeprom:
        return writeBlock14(app, key, letters);
    case BoardGroup::Pic18:
        link::openDeviceExchange(app, "");
        return writePic18(app);
    case BoardGroup::None:
        break;
    }
    link::openDeviceExchange(app, "");
    return std::nullopt;
}

} // namespace corvex::Mod_MCU
