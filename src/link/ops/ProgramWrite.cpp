/*
 * Programs program memory by turning PGM_Buffer into units that the board requests one at a time,
 * chosen by board group. 12-bit chips get the configuration word, the program words and four ID
 * words. PIC18 chips get 8-byte blocks interleaved across 8 KiB panels, and the other groups get
 * the program words as they stand. Write_PGM runs the stream with progress and passes any failure
 * to reportFailure, which names its kind and, where it can, the place reached.
 */
#include "link/ops/ProgramWrite.h"

#include "core/model/HexDigits.h"
#include "core/ops/ProgressDisplay.h"
#include "core/ops/SelectedDevice.h"
#include "core/ops/StatusLine.h"
#include "link/ops/DeviceExchange.h"
#include "link/ops/ProgramWriteRows.h"
#include "link/ops/ReplyProgress.h"
#include "link/ops/WriteDetails.h"

#include <algorithm>

namespace corvex::link {

std::size_t pic18Panels(std::size_t words) {
    const std::size_t bytes = std::min(2 * words, PcBuffers::PgmBytes);
    // Caps the size at PgmBytes, then rounds up to whole panels: 12000 words are 24000 bytes,
    // giving 3 panels.
    return (bytes + kPanelBytes - 1) / kPanelBytes;
}

std::vector<std::uint8_t> panelBlocks(const std::vector<std::uint8_t>& buffer, std::size_t panels) {
    std::vector<std::uint8_t> blocks;
    blocks.reserve(panels * kPanelBytes);
    // Offset is the outer loop, so the blocks cycle through the panels. With 2 panels, block 0 is
    // panel 0 bytes 0..7, block 1 is panel 1 bytes 8192..8199, and block 2 is panel 0 bytes 8..15.
    // Each byte is fetched through pic18ImageIndex.
    for (std::size_t offset = 0; offset < kPanelBytes; offset += kPanelBlockBytes)
        for (std::size_t panel = 0; panel < panels; ++panel)
            for (std::size_t i = 0; i < kPanelBlockBytes; ++i)
                blocks.push_back(buffer[pic18ImageIndex(panel * kPanelBytes + offset + i)]);
    return blocks;
}

} // namespace corvex::link

namespace corvex::Mod_MCU {

namespace {

using link::Why;
using pgmtype::BoardGroup;

constexpr std::string_view kFailed = "プログラムメモリのプログラミングに失敗しました。";
constexpr std::string_view kOscillatorHint =
    "\r\n念のためデバイスと書き込みのオシレータ設定を確認してください。";

std::string fourDigits(std::size_t value) {
    std::string digits;
    // Four hex digits of the low 16 bits, high byte first: 16 gives "0010".
    appendHexByte(digits, static_cast<std::uint8_t>(value >> 8));
    appendHexByte(digits, static_cast<std::uint8_t>(value));
    return digits;
}

// The status of a stream that failed: its kind and where.
void reportFailure(App& app, BoardGroup form, const link::Outcome& out, std::size_t units,
                   std::size_t panels) {
    const std::string failed(kFailed);
    // A stream counts as failing at its end when the awaited unit is at or past the unit count.
    const bool atEnd = out.awaited >= units;
    if (form == BoardGroup::Baseline12) {
        // An answer of none of the stream's forms stops it as the board's abort does.
        const bool stopped = out.why == Why::Aborted || out.why == Why::Unexpected;
        // 12-bit failures get a short code for each case: an abort or an unexpected answer, a
        // missing end mark, a timeout at the end, or a timeout before it. Only the two timeouts
        // add the oscillator hint.
        const char* code = stopped                     ? "(ABT)"
                           : out.why == Why::NoEndMark ? "(EOF)"
                           : atEnd                     ? "(RXO)"
                                                       : "(TMO)";
        const bool hint = !stopped && out.why != Why::NoEndMark;
        Module1::msgCmt(app, failed + "  " + code, hint ? kOscillatorHint : "");
        return;
    }
    if (out.why == Why::Aborted) {
        Module1::msgCmt(app, failed + "  中断コードが返信されました。", "");
        return;
    }
    if (out.why == Why::Unexpected) {
        Module1::msgCmt(app, failed + std::string(link::kUnexpectedReply),
                        link::unexpectedReplyDetail(out));
        return;
    }
    if (out.why == Why::NoEndMark) {
        Module1::msgCmt(app, failed + "  終了コードを受信できませんでした。", "");
        return;
    }
    const std::string_view timedOut = "アドレスでタイムアウトが発生しました。";
    if (form != BoardGroup::Pic18) {
        // The word index two behind the request awaited, as 32 bits: the first two requests
        // name 0xFFFFFFFE and 0xFFFFFFFF.
        if (atEnd)
            Module1::msgCmt(app, failed + "  受信タイムアウトが発生しました。", "");
        else
            Module1::msgCmt(app, failed + " ",
                            "0x" + hexWithoutZeros(static_cast<std::uint32_t>(out.awaited) - 2u) +
                                std::string(timedOut));
        return;
    }
    // Zero units awaited means the wait on the answer to the command itself timed out.
    if (out.awaited == 0) {
        Module1::msgCmt(app, failed + " コマンド送信後、タイムアウトが発生しました。", "");
        return;
    }
    // The wait for unit k answers block k - 1.
    const std::size_t offset =
        (out.awaited - 1) / std::max<std::size_t>(panels, 1) * link::kPanelBlockBytes;
    // With 3 panels and unit 7 awaited, (7 - 1) / 3 = 2 blocks into the panel gives offset 16,
    // shown as 0x0010.
    Module1::msgCmt(app, failed + " ", "0x" + fourDigits(offset) + std::string(timedOut));
}

// The last program word of a 12-bit chip whose calibration word is erased gets the device's
// default calibration value (the last two digits of CALIB).
void fillCalibration(App& app, std::size_t words) {
    const std::string& calib = app.device.values.CALIB;
    // Nothing changes when CALIB has fewer than two characters or the kept calibration word is not
    // 0x0FFF.
    if (calib.size() < 2 ||
        (app.run.kept.Calib_Word_Hi << 8 | app.run.kept.Calib_Word_Lo) != 0x0FFF)
        return;
    const auto hi = hexDigitValue(calib[calib.size() - 2], true);
    const auto lo = hexDigitValue(calib[calib.size() - 1], true);
    app.buffers.PGM_Buffer[2 * words - 2] = 0x0C;
    // The word becomes 0x0C followed by the two digits: a CALIB ending in "70" gives 0x0C70. A
    // character that is not a hex digit counts as 0. Write_PGM calls this only with at least one
    // word.
    app.buffers.PGM_Buffer[2 * words - 1] =
        static_cast<std::uint8_t>(hi.value_or(0) << 4 | lo.value_or(0));
}

// The 12-bit stream: the configuration word with the not-protected bits on, the program
// words, the four ID words.
std::vector<std::uint8_t> twelveBitUnits(App& app, std::size_t words) {
    const auto& image = app.buffers.CFG_Image;
    // Bytes 14 and 15 of CFG_Image form the configuration word, ORed with the device's CP value.
    const std::uint32_t config = static_cast<std::uint32_t>(image[14] << 8 | image[15]) |
                                 static_cast<std::uint32_t>(app.device.values.CP);
    std::vector<std::uint8_t> units{static_cast<std::uint8_t>(config >> 8 & 0xFF),
                                    static_cast<std::uint8_t>(config & 0xFF)};
    const auto& pgm = app.buffers.PGM_Buffer;
    // The stream is 2 + 2*words + 8 bytes, which is words + 5 two-byte units, the count Write_PGM
    // sends: 512 words give 517 units.
    units.insert(units.end(), pgm.begin(), pgm.begin() + static_cast<std::ptrdiff_t>(2 * words));
    units.insert(units.end(), image.begin(), image.begin() + 8);
    return units;
}

} // namespace

link::StepResult Write_PGM(App& app) {
    const std::string& type = app.device.values.PGM_TYPE;
    const std::string_view letters =
        link::programLettersOf(pgmtype::keyOf(type), app.frmMain().Combo_device.Text());
    const BoardGroup group = pgmtype::traitsOf(type).group;
    // The word count is capped at half of PgmBytes. With zero words, no letters or no group,
    // nothing is sent and there is no result.
    const std::size_t words = std::min(programWords(bufferDevice(app)), PcBuffers::PgmBytes / 2);
    if (letters.empty() || group == BoardGroup::None || words == 0) {
        link::openDeviceExchange(app, "");
        return std::nullopt;
    }
    std::vector<std::uint8_t> units;
    link::Exchange exchange;
    link::Args args;
    std::size_t panels = 0;
    switch (group) {
    case BoardGroup::Baseline12:
        if (!app.device.values.CALIB.empty())
            fillCalibration(app, words);
        units = twelveBitUnits(app, words);
        exchange = link::wordStream(letters, link::RequestRule::TwelveBitAborts);
        args = {static_cast<std::uint32_t>(words + 5)};
        break;
    case BoardGroup::Pic18:
        panels = link::pic18Panels(words);
        units = link::panelBlocks(app.buffers.PGM_Buffer, panels);
        exchange = link::kPanelStream;
        // Argument 1 is the block count. Each 8 KiB panel holds 1024 blocks of 8 bytes, matching
        // what panelBlocks returns.
        args = {static_cast<std::uint32_t>(panels + 1), static_cast<std::uint32_t>(panels * 1024)};
        break;
    default: {
        const auto& pgm = app.buffers.PGM_Buffer;
        units.assign(pgm.begin(), pgm.begin() + static_cast<std::ptrdiff_t>(2 * words));
        exchange = link::wordStream(letters, link::RequestRule::AtAndMoreAborts);
        args = {static_cast<std::uint32_t>(words)};
        break;
    }
    }
    // A word count that two bytes cannot carry would go out cut short: nothing is sent.
    if (group != BoardGroup::Pic18 && args[0] > 0xFFFF) {
        Module1::msgCmt(app, kFailed, "");
        return "NG";
    }
    // There is one unit per request: 517 for 512 12-bit words, and panels * 1024 for PIC18.
    const std::size_t count = units.size() / exchange.unitSize;
    // PIC18 progress shows the offset within a panel, up to 0x1FFF. The other groups show the
    // unit's byte index, up to 2 * count - 1.
    const double maximum = group == BoardGroup::Pic18 ? 0x1FFF : static_cast<double>(2 * count - 1);
    const link::Outcome out = link::runDeviceExchange(
        app, exchange,
        {.args = args, .units = units, .progress = [&](std::size_t unit) {
             const std::size_t value = group == BoardGroup::Pic18
                                           ? unit / std::max<std::size_t>(panels, 1) * 8
                                           : 2 * unit;
             Module1::msgProgressBar(app, "ON", 0, maximum, static_cast<double>(value));
         }});
    link::progressOff(app);
    if (!out.ok()) {
        reportFailure(app, group, out, count, panels);
        return "NG";
    }
    Module1::msgCmt(app, "プログラムメモリのプログラミングに成功しました。", "");
    return "OK";
}

} // namespace corvex::Mod_MCU
