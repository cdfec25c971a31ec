/*
 * Checks the chip's program memory and data EEPROM against PGM_Buffer and EE_Buffer. The board
 * streams each memory back and the code compares it word by word or byte by byte. Verify_PGM and
 * Verify_EE pick a reader by board group. Each reader runs its exchange (one per 8 KiB block on
 * PIC18), turns progress off, reports a short or unterminated reply on the status line, then
 * compares. Program differences go to ProgramDifferences, which can stop the scan when full, and
 * run.stream.Rx_Position follows the last compared word.
 */
#include "link/ops/MemoryVerify.h"

#include "core/model/BufferChecksum.h"
#include "core/model/HexDigits.h"
#include "core/ops/StatusLine.h"
#include "link/ops/BoardLetters.h"
#include "link/ops/DeviceExchange.h"
#include "link/ops/MemoryVerifyExchanges.h"
#include "link/ops/ReadTexts.h"
#include "link/ops/ReplyProgress.h"
#include "link/ops/VerifyDifferences.h"
#include "link/ops/VerifyTexts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace corvex::Mod_MCU {

namespace {

using pgmtype::BoardGroup;

constexpr std::string_view kBlockNoEndMark =
    "プログラムメモリ ベリファイ失敗。　　終了コードを受信できませんでした。";

// A reply that did not come whole: the board stopped sending or the port went away.
bool cameShort(const link::Outcome& reply) {
    // BadCall counts as short too, so it gets the short-reply text. NoEndMark and every other
    // reason return false.
    return reply.why == link::Why::TimedOut || reply.why == link::Why::PortLost ||
           reply.why == link::Why::BadCall;
}

std::uint32_t wordAt(const std::vector<std::uint8_t>& bytes, std::size_t i) {
    // Joins two bytes high byte first: 0x3F then 0xFF gives 0x3FFF.
    return static_cast<std::uint32_t>(link::byteAt(bytes, i)) << 8 | link::byteAt(bytes, i + 1);
}

// Words of the reply from reply index first to last (inclusive, steps of 2) against the buffer
// word at reply index - shift; address = (index - shift) / 2. "OK" when all match, else "NG".
std::string compareWords(App& app, const std::vector<std::uint8_t>& reply, std::size_t first,
                         std::size_t last, std::size_t shift) {
    const auto& buffer = app.buffers.PGM_Buffer;
    link::ProgramDifferences differences(app);
    std::string result = "OK";
    // The second bound keeps each buffer word wholly inside PGM_Buffer, so a reply longer than the
    // buffer is compared only as far as the buffer goes.
    for (std::size_t i = first; i <= last && i - shift + 1 < buffer.size(); i += 2) {
        const std::uint32_t read = wordAt(reply, i);
        const std::uint32_t expected = wordAt(buffer, i - shift);
        if (read != expected) {
            result = "NG";
            differences.add(static_cast<std::uint32_t>((i - shift) / 2), expected, read);
        }
        // A full difference list stops the scan before Rx_Position moves to this word.
        if (differences.full())
            break;
        app.run.stream.Rx_Position = static_cast<std::int32_t>(i);
    }
    return result;
}

std::string verifyProgram12(App& app, std::string_view letters) {
    // A negative word count becomes 0. The reply holds one leading word, size program words and
    // four ID words, so it has size + 5 words of 2 bytes plus the end mark. For example, 512 words
    // give 517 words and 1035 bytes.
    const auto size = static_cast<std::size_t>(std::max(app.device.values.PGM_SIZE_WORD, 0));
    const std::size_t words = size + 5;
    const std::size_t length = 2 * words + 1;
    const link::Outcome reply =
        link::runDeviceExchange(app, link::withLetters(link::kVerifyWords12, letters),
                                {.args = {static_cast<std::uint32_t>(words)},
                                 .progress = link::replyProgress(app, length)});
    link::progressOff(app);
    if (!reply.ok()) {
        Module1::msgCmt(
            app, cameShort(reply) ? link::kProgramVerifyShort : link::kProgramReadNoEndMark, "");
        return "NG";
    }
    // The ID words follow program memory in the reply: they are compared with the image's.
    auto& buffer = app.buffers.PGM_Buffer;
    const auto& image = app.buffers.CFG_Image;
    // The eight ID bytes are copied only when they fit after program memory. For 512 words they
    // land at buffer bytes 1024..1031, which are addresses 512..515.
    if (2 * size + 8 <= buffer.size())
        std::copy_n(image.begin(), 8, buffer.begin() + static_cast<std::ptrdiff_t>(2 * size));
    // Shift 2 skips the leading reply word. For 517 words, reply bytes 2..1033 are compared with
    // buffer bytes 0..1031.
    return compareWords(app, reply.bytes, 2, 2 * words - 2, 2);
}

std::string verifyProgram14(App& app, std::string_view letters, bool calibrated) {
    const WordCount count = PGM_Size_Split(app.device.values.PGM_SIZE_WORD);
    const auto words = static_cast<std::size_t>(std::max(count.Word_Count, 0));
    const std::size_t length = 2 * words + 1;
    const link::Outcome reply =
        link::runDeviceExchange(app, link::withLetters(link::kVerifyWords14, letters),
                                {.args = {static_cast<std::uint32_t>(count.Word_Count_Hi),
                                          static_cast<std::uint32_t>(count.Word_Count_Lo),
                                          static_cast<std::uint32_t>(words)},
                                 .progress = link::replyProgress(app, length)});
    link::progressOff(app);
    // Only a short reply or zero words stop here. A reply that came whole without its end mark is
    // still compared and its differences listed, then returns NG below.
    if (cameShort(reply) || words == 0) {
        Module1::msgCmt(app, link::kProgramVerifyShort, "");
        return "NG";
    }
    // The last word of a calibrated chip is its calibration word: reported, not compared.
    const std::size_t compared = calibrated ? words - 1 : words;
    if (calibrated) {
        std::string text;
        // The calibration word is the reply's last two bytes, written as four hex digits. For 1024
        // words these are bytes 2046 and 2047.
        appendHexByte(text, link::byteAt(reply.bytes, 2 * words - 2));
        appendHexByte(text, link::byteAt(reply.bytes, 2 * words - 1));
        app.run.report.Calib_Read_Text = text;
    }
    const std::string result =
        compared > 0 ? compareWords(app, reply.bytes, 0, 2 * compared - 2, 0) : "OK";
    return reply.why == link::Why::NoEndMark ? "NG" : result;
}

// Blocks of program memory: (words + 1) / 4096, a half rounded to the even neighbour.
std::size_t pic18Blocks(std::int32_t words) {
    // For example, 16384 words give 16385 / 4096 ≈ 4.0002, so 4 blocks. 6143 words give exactly
    // 1.5, which rounds to 2. A negative count gives 0.
    return static_cast<std::size_t>(std::max(0.0, std::nearbyint((words + 1) / 4096.0)));
}

std::string verifyProgram18(App& app, std::string_view letters) {
    const std::int32_t words = app.device.values.PGM_SIZE_WORD;
    const std::size_t blocks = pic18Blocks(words);
    // Sixteen blocks hold the largest chip; a larger description gets the room it names.
    std::vector<std::uint8_t> image(std::max<std::size_t>(16, blocks) * link::kPic18Block);
    const link::Exchange row = link::withLetters(link::kVerifyBlock18, letters);
    for (std::size_t k = 0; k < blocks; ++k) {
        const std::size_t base = k * link::kPic18Block;
        const link::Outcome reply = link::runDeviceExchange(
            app, row,
            {.args = {static_cast<std::uint32_t>(base + 1)},
             .progress = link::replyProgress(app, blocks * link::kPic18Block, base)});
        // A failed block ends the verification at once, with progress turned off first. Blocks
        // already read are not compared.
        if (!reply.ok()) {
            Module1::msgCmt(app, cameShort(reply) ? link::kProgramVerifyShort : kBlockNoEndMark,
                            "");
            link::progressOff(app);
            return "NG";
        }
        // Each byte pair is swapped, so in the comparison below the reply's first byte of a pair
        // is compared, as the high byte, with the buffer's second byte.
        for (std::size_t j = 0; j < link::kPic18Block; j += 2) {
            image[base + j] = reply.bytes[j + 1];
            image[base + j + 1] = reply.bytes[j];
        }
    }
    link::progressOff(app);
    const auto& buffer = app.buffers.PGM_Buffer;
    link::ProgramDifferences differences(app);
    // The end leaves out the last program word and never passes the image or the buffer. With
    // 16384 words the end is 32766, so words 0..16382 are compared. A count under 2 is taken as 2.
    const std::size_t end = std::min<std::size_t>(
        {2 * static_cast<std::size_t>(std::max(words, 2)) - 2, image.size(), buffer.size()});
    std::string result = "OK";
    for (std::size_t i = 0; i + 1 < end; i += 2) {
        const std::uint32_t read = image[i + 1] << 8 | image[i];
        const std::uint32_t expected = buffer[i + 1] << 8 | buffer[i];
        if (read != expected) {
            result = "NG";
            differences.add(static_cast<std::uint32_t>(i / 2), expected, read);
        }
        if (differences.full())
            break;
        app.run.stream.Rx_Position = static_cast<std::int32_t>(i);
    }
    return result;
}

void eepromLine(App& app, std::size_t address, std::uint8_t expected, std::uint8_t read) {
    app.frmMain().rText_EepromMem.SelText =
        link::differenceLine(static_cast<std::uint32_t>(address), expected, read, 2);
}

std::string verifyEeprom14(App& app, std::string_view letters) {
    const auto& v = app.device.values;
    // Each location takes two reply bytes, so locations are capped at EeBytes / 2. The arguments
    // still send the uncapped EEPROM_BYTE.
    const std::size_t locations =
        std::min<std::size_t>(static_cast<std::size_t>(v.EEPROM_BYTE), PcBuffers::EeBytes / 2);
    const std::size_t length = 2 * locations + 1;
    const link::Outcome reply =
        link::runDeviceExchange(app, link::withLetters(link::kVerifyEeprom14, letters),
                                {.args = {static_cast<std::uint32_t>(v.EE_Size_Hi),
                                          static_cast<std::uint32_t>(v.EE_Size_Lo),
                                          static_cast<std::uint32_t>(v.EEPROM_BYTE)},
                                 .progress = link::replyProgress(app, length)});
    link::progressOff(app);
    // Only a short reply stops before comparing. Differences are listed even when the end mark is
    // missing, and any differences give NG before the end mark is checked.
    if (cameShort(reply)) {
        Module1::msgCmt(app, link::kEepromVerifyShort, "");
        return "NG";
    }
    if (link::listEepromDifferences(app, reply.bytes, locations))
        return "NG";
    if (reply.ok())
        return "OK";
    Module1::msgCmt(app, link::kEepromVerifyNoEndMark, "");
    return "NG";
}

std::string verifyEeprom18(App& app, std::string_view letters) {
    // EEPROM_BYTE is positive here because Verify_EE returns "--" otherwise. The reply has one
    // byte per location plus the end mark.
    const auto bytes = static_cast<std::size_t>(app.device.values.EEPROM_BYTE);
    const link::Outcome reply =
        link::runDeviceExchange(app, link::withLetters(link::kVerifyEeprom18, letters),
                                {.args = {static_cast<std::uint32_t>(bytes)},
                                 .progress = link::replyProgress(app, bytes + 1)});
    link::progressOff(app);
    if (!reply.ok()) {
        Module1::msgCmt(
            app, cameShort(reply) ? link::kEepromVerifyShort : link::kEepromVerifyNoEndMark, "");
        return "NG";
    }
    std::string result = "OK";
    const auto& buffer = app.buffers.EE_Buffer;
    // Runs over the shorter of the device size and EE_Buffer and lists every differing byte, with
    // no limit on the count.
    for (std::size_t i = 0; i < std::min(bytes, buffer.size()); ++i)
        if (reply.bytes[i] != buffer[i]) {
            result = "NG";
            eepromLine(app, i, buffer[i], reply.bytes[i]);
        }
    return result;
}

} // namespace

link::StepResult Verify_PGM(App& app) {
    const std::string& type = app.device.values.PGM_TYPE;
    const std::string_view letters = link::lettersOf(pgmtype::keyOf(type)).readProgram;
    switch (pgmtype::traitsOf(type).group) {
    case BoardGroup::Baseline12:
        return verifyProgram12(app, letters);
    case BoardGroup::Calibrated14:
        return verifyProgram14(app, letters, true);
    case BoardGroup::Midrange14:
    case BoardGroup::Midrange14NoEeprom:
        return verifyProgram14(app, letters, false);
    case BoardGroup::Pic18:
        // PIC18 block rows carry no mode letter of their own, so the exchange is opened once here
        // before all the blocks.
        link::openDeviceExchange(app, "");
        return verifyProgram18(app, letters);
    case BoardGroup::None:
        break;
    }
    link::openDeviceExchange(app, "");
    return std::nullopt;
}

std::string Verify_EE(App& app) {
    const auto& v = app.device.values;
    if (v.EEPROM_BYTE <= 0) {
        Module1::msgCmt(app, link::kNoEepromOnChip, "");
        return "--";
    }
    const std::string_view letters = link::lettersOf(pgmtype::keyOf(v.PGM_TYPE)).readEeprom;
    // A key without EEPROM read letters opens the exchange without dropping pending input and
    // returns an empty result.
    if (letters.empty()) {
        link::openDeviceExchange(app, "", {.discardBefore = false});
        return "";
    }
    if (pgmtype::traitsOf(v.PGM_TYPE).group == BoardGroup::Pic18)
        return verifyEeprom18(app, letters);
    return verifyEeprom14(app, letters);
}

} // namespace corvex::Mod_MCU
