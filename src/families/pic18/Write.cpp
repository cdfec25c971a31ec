#include "families/pic18/Write.h"

#include "core/model/DecimalText.h"
#include "core/model/HexDigits.h"
#include "core/ops/PIC18_MODULE_Progress.h"
#include "core/ops/SelectedDevice.h"
#include "core/ops/StatusLine.h"
#include "link/ops/DeviceExchange.h"
#include "link/ops/WriteDetails.h"

#include <algorithm>
#include <vector>

namespace corvex::families::pic18 {

namespace {

// Upper-case hexadecimal digits of value, the last `digits` of them.
std::string hexDigits(std::uint32_t value, int digits) {
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = hexDigitChar(value);
    return text;
}

std::size_t clampedCount(std::int32_t value, std::size_t most) {
    return static_cast<std::size_t>(
        std::clamp<std::int64_t>(value, 0, static_cast<std::int64_t>(most)));
}

} // namespace

std::uint16_t programBlockField(std::int32_t words) {
    const std::int64_t blocks = (2 * static_cast<std::int64_t>(std::max(words, 0)) + 7) / 8;
    return static_cast<std::uint16_t>(blocks - 1);
}

std::string Write_PGM(App& app, const Profile& profile) {
    Module1::msgCmt(
        app, "プログラミング..........ＦＬＡＳＨコードメモリーのプログラミング中..........", "");
    app.host().DoEvents();
    const std::size_t words = clampedCount(app.buffers.LastAddressOfUserCodeForPIC18_Word,
                                           programWords(bufferDevice(app)));
    const std::size_t blocks = (2 * words + 7) / 8;
    std::vector<std::uint8_t> units(blocks * 8, 0xFF);
    for (std::size_t a = 0; a < 2 * words; ++a)
        units[a] = app.buffers.PGM_Buffer[pic18ImageIndex(a)];
    const auto bufferUnits =
        static_cast<std::uint32_t>(roundHalfEven(app.device.values.WRITE_BUFFER_SIZE_BYTE / 8.0));
    const double progressMax = 2.0 * static_cast<double>(words);
    const link::Outcome outcome = link::runDeviceExchange(
        app, profile.exchanges.programWrite,
        {.args = {programBlockField(static_cast<std::int32_t>(words)), bufferUnits,
                  static_cast<std::uint32_t>(blocks)},
         .units = units,
         .progress = [&app, progressMax](std::size_t unit) {
             PIC18_MODULE::msgProgressBar_Change(app, "ON", 0, progressMax,
                                                 8.0 * static_cast<double>(unit) + 1);
             app.host().DoEvents();
         }});
    PIC18_MODULE::msgProgressBar_Off(app);
    if (outcome.ok()) {
        Module1::msgCmt(app, "コードメモリのプログラミング終了．．．．．．．．．．", "");
        return "OK";
    }
    if (outcome.why == link::Why::Unexpected) {
        Module1::msgCmt(app,
                        "プログラムメモリのプログラミングに失敗しました。" +
                            std::string(link::kUnexpectedReply),
                        link::unexpectedReplyDetail(outcome));
        return "NG";
    }
    const bool request = outcome.why == link::Why::TimedOut && outcome.awaited < blocks;
    const std::size_t at = 8 * (request ? outcome.awaited : blocks) + 1;
    Module1::msgCmt(app, "プログラムメモリのプログラミングに失敗しました。 ",
                    "0x" + hexDigits(static_cast<std::uint32_t>(at), 5) +
                        (request ? "アドレスでタイムアウトが発生しました。"
                                 : "アドレスで終了コードを受信できませんでした。"));
    return "NG";
}

std::string Write_EE(App& app, const Profile& profile) {
    return writeEeprom(
        app, profile,
        clampedCount(app.buffers.LastAddressOfUserDataForPIC18_Byte,
                     clampedCount(app.device.values.EEPROM_BYTE, PcBuffers::EeBytes)));
}

std::string writeEeprom(App& app, const Profile& profile, std::size_t count) {
    if (app.device.values.EEPROM_BYTE == 0) {
        Module1::msgCmt(app, "このデバイスは、ＥＥＰＲＯＭデータメモリを内蔵していません。", "");
        return "--";
    }
    if (count == 0) {
        Module1::msgCmt(app, "ＥＥＰＲＯＭデータメモリの書込みデータがありませんでした。", "");
        return "OK";
    }
    const auto& data = app.buffers.EE_Buffer;
    const double progressMax = static_cast<double>(count);
    const link::Outcome outcome =
        link::runDeviceExchange(app, profile.exchanges.eepromWrite,
                                {.args = {static_cast<std::uint32_t>(count)},
                                 .units = std::span(data).first(count),
                                 .progress = [&app, progressMax](std::size_t unit) {
                                     PIC18_MODULE::msgProgressBar_Change(app, "ON", 0, progressMax,
                                                                         static_cast<double>(unit));
                                 }});
    PIC18_MODULE::msgProgressBar_Off(app);
    if (outcome.ok()) {
        if (profile.eepromWriteSaysDone)
            Module1::msgCmt(app, "ＥＥＰＲＯＭデータメモリのプログラミングに成功しました。", "");
        return "OK";
    }
    if (outcome.why == link::Why::Unexpected) {
        Module1::msgCmt(app,
                        "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。" +
                            std::string(link::kUnexpectedReply),
                        link::unexpectedReplyDetail(outcome));
        return "NG";
    }
    if (outcome.why == link::Why::NoEndMark ||
        (outcome.why == link::Why::TimedOut && outcome.awaited >= count)) {
        Module1::msgCmt(app,
                        "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。  "
                        "終了コードを受信できませんでした。",
                        "");
        return "NG";
    }
    // The byte that went out last: the one before, or the count's low byte before the first.
    const std::size_t unit = std::min(outcome.awaited, count);
    const std::uint8_t last = unit == 0 ? static_cast<std::uint8_t>(count) : data[unit - 1];
    Module1::msgCmt(app, "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。　　",
                    "( Address = " + hexDigits(static_cast<std::uint32_t>(unit), 4) +
                        "  Write = " + hexDigits(last, 2) + " )");
    return "NG";
}

std::string Write_CFG(App& app, const Profile& profile) {
    return writeConfig(app, profile, "ＩＤ・ＣＯＮＦＩＧのプログラミングを終了しました。");
}

std::string writeConfig(App& app, const Profile& profile, std::string_view writtenText) {
    std::vector<std::uint8_t> sequence(app.buffers.ID_Buffer.begin(),
                                       app.buffers.ID_Buffer.begin() + 8);
    for (std::size_t n = 1; n <= 7; ++n) {
        const std::int32_t word = app.device.values.config.CFG_Value[n];
        sequence.push_back(static_cast<std::uint8_t>(word & 0xFF));
        sequence.push_back(static_cast<std::uint8_t>((word >> 8) & 0xFF));
    }
    const link::Outcome outcome = link::runDeviceExchange(
        app, profile.exchanges.configWrite,
        {.units = sequence, .progress = [&app](std::size_t unit) {
             PIC18_MODULE::msgProgressBar(app, "ON", 0, 11, 2.0 * static_cast<double>(unit));
             app.host().DoEvents();
         }});
    PIC18_MODULE::msgProgressBar_Off(app);
    if (outcome.ok()) {
        Module1::msgCmt(app, writtenText, "");
        return "OK";
    }
    if (outcome.why == link::Why::Unexpected)
        Module1::msgCmt(app,
                        "ＩＤ・コンフィグのプログラミングに失敗しました。" +
                            std::string(link::kUnexpectedReply),
                        link::unexpectedReplyDetail(outcome));
    else if (outcome.why == link::Why::NoEndMark ||
             (outcome.why == link::Why::TimedOut && outcome.awaited >= 11))
        Module1::msgCmt(app,
                        "ＩＤ・ＣＯＮＦＩＧのプログラミングに失敗しました。  "
                        "終了コードを受信できませんでした。",
                        "");
    else
        Module1::msgCmt(app, "ＩＤ・コンフィグのプログラミングに失敗しました。　　", "");
    return "NG";
}

} // namespace corvex::families::pic18
