#include "link/ops/MemoryRead.h"

#include "core/model/HexDigits.h"
#include "core/ops/BufferClear.h"
#include "core/ops/BufferViews.h"
#include "core/ops/SelectedDevice.h"
#include "core/ops/StatusLine.h"
#include "link/ops/BoardLetters.h"
#include "link/ops/DeviceExchange.h"
#include "link/ops/MemoryReadRows.h"
#include "link/ops/MemoryVerifyExchanges.h"
#include "link/ops/ReadTexts.h"
#include "link/ops/ReplyProgress.h"

#include <algorithm>

namespace corvex::link {

namespace {

constexpr std::size_t kBlockBytes = 0x2000;

} // namespace

std::vector<ReadBlock> pic18ReadBlocks(std::size_t words) {
    const std::size_t bytes = std::min(2 * words, PcBuffers::PgmBytes);
    std::vector<ReadBlock> blocks;
    for (std::size_t first = 0; first < bytes; first += kBlockBytes)
        blocks.push_back({first, std::min(kBlockBytes, bytes - first)});
    return blocks;
}

} // namespace corvex::link

namespace corvex::Mod_MCU {

namespace {

using pgmtype::BoardGroup;

constexpr std::string_view kPgmNoEndMark =
    "プログラムメモリ読み出しブランクチェック失敗。　　終了コードを受信できませんでした。";

// The status of a read that did not go well: the end mark missing, or too few bytes (a
// silent board, a lost port).
std::string_view failureText(const link::Outcome& reply, std::string_view noEndMark,
                             std::string_view dataShort) {
    return reply.why == link::Why::NoEndMark ? noEndMark : dataShort;
}

// The chip's calibration word as the last program word: kept, put into CALIB with the
// group's instruction and shown.
void takeCalibration(App& app, std::uint8_t hi, std::uint8_t lo, std::string_view prefix) {
    app.run.kept.Calib_Word_Hi = hi;
    app.run.kept.Calib_Word_Lo = lo;
    std::string digits;
    appendHexByte(digits, lo);
    app.device.values.CALIB = std::string(prefix) + digits;
    app.frmMain().Text_Calib_Data.Text = digits;
}

// Words [0, count) of reply from byte `from` on into PGM_Buffer; the first `anded` of them
// ANDed into PGM_And_Hi/Lo.
void storeWords(App& app, const std::vector<std::uint8_t>& reply, std::size_t from,
                std::size_t count, std::size_t anded) {
    auto& buffer = app.buffers.PGM_Buffer;
    app.run.boardAnds.PGM_And_Hi = app.run.boardAnds.PGM_And_Lo = 0xFF;
    for (std::size_t w = 0; w < count; ++w) {
        const std::uint8_t hi = reply[from + 2 * w];
        const std::uint8_t lo = reply[from + 2 * w + 1];
        buffer[2 * w] = hi;
        buffer[2 * w + 1] = lo;
        if (w < anded) {
            app.run.boardAnds.PGM_And_Hi &= hi;
            app.run.boardAnds.PGM_And_Lo &= lo;
        }
    }
}

// The 12- and 14-bit reads. The 12-bit reply starts with the configuration word and ends with
// the four ID words; the 14-bit reply is the program words alone.
std::string readWords(App& app, std::string_view letters, bool twelveBit) {
    const std::size_t words = std::min(programWords(bufferDevice(app)), PcBuffers::PgmBytes / 2);
    const std::size_t replyWords = twelveBit ? words + 5 : words;
    if (words == 0 || replyWords > 0xFFFF) {
        Module1::msgCmt(app, link::kProgramReadShort, "");
        return "NG";
    }
    const auto count = static_cast<std::uint32_t>(replyWords);
    const link::Outcome reply = link::runDeviceExchange(
        app, link::withLetters(link::kVerifyWords12, letters),
        {.args = {count}, .progress = link::replyProgress(app, 2 * replyWords + 1)});
    link::progressOff(app);
    if (!reply.ok() || reply.bytes.size() < 2 * replyWords + 1) {
        Module1::msgCmt(app,
                        failureText(reply, twelveBit ? link::kProgramReadNoEndMark : kPgmNoEndMark,
                                    link::kProgramReadShort),
                        "");
        return "NG";
    }
    const std::vector<std::uint8_t>& r = reply.bytes;
    const std::size_t first = twelveBit ? 2 : 0; // program word 0
    const bool calibrated = !app.device.values.CALIB.empty();
    if (calibrated)
        takeCalibration(app, r[first + 2 * words - 2], r[first + 2 * words - 1],
                        twelveBit ? "movlw 0x" : "retlw 0x");
    storeWords(app, r, first, words, calibrated ? words - 1 : words);
    if (twelveBit) {
        Module1::CFG_BufferClear(app);
        auto& image = app.buffers.CFG_Image;
        const std::size_t ids = first + 2 * words;
        app.run.boardAnds.ID_And_Hi = app.run.boardAnds.ID_And_Lo = 0xFF;
        std::string idText;
        for (std::size_t j = 0; j < 8; ++j) {
            image[j] = r[ids + j];
            (j % 2 == 0 ? app.run.boardAnds.ID_And_Hi : app.run.boardAnds.ID_And_Lo) &= r[ids + j];
            if (j % 2 == 1)
                idText.push_back(hexDigitChar(r[ids + j]));
        }
        image[14] = r[0];
        image[15] = r[1];
        app.run.boardAnds.CFG_And_Hi = r[0];
        app.run.boardAnds.CFG_And_Lo = r[1];
        app.buffers.ID_Text = idText;
        app.frmMain().Text_ID.Text = idText;
    }
    Module1::PGM_Display(app);
    if (twelveBit)
        Module1::CFG_ID_Display(app);
    return "OK";
}

// PIC18 program memory block by block; the board sends each word low byte first, the buffer
// holds it high byte first.
std::string readPic18(App& app) {
    const auto blocks = link::pic18ReadBlocks(programWords(bufferDevice(app)));
    const std::size_t total = blocks.empty() ? 0 : blocks.back().first + blocks.back().length;
    app.run.boardAnds.PGM_And_Hi = app.run.boardAnds.PGM_And_Lo = 0xFF;
    link::openDeviceExchange(app, "");
    for (const link::ReadBlock& block : blocks) {
        const auto address = static_cast<std::uint32_t>(block.first + 1);
        const auto length = static_cast<std::uint32_t>(block.length);
        const link::Outcome reply = link::runDeviceExchange(
            app, link::kPic18BlockRead,
            {.args = {address, length}, .progress = link::replyProgress(app, total, block.first)});
        if (!reply.ok() || reply.bytes.size() < block.length + 1) {
            Module1::msgCmt(app, failureText(reply, kPgmNoEndMark, link::kProgramReadShort), "");
            link::progressOff(app);
            return "NG";
        }
        auto& buffer = app.buffers.PGM_Buffer;
        const auto data = std::span(reply.bytes).first(block.length);
        storePic18Program(buffer, block.first, data);
        for (std::size_t k = 0; k < data.size(); ++k)
            (k % 2 == 0 ? app.run.boardAnds.PGM_And_Hi : app.run.boardAnds.PGM_And_Lo) &= data[k];
    }
    link::progressOff(app);
    Module1::PGM_Display(app);
    return "OK";
}

std::string readEeprom14(App& app, std::string_view letters) {
    const std::size_t locations =
        std::min(eepromLocations(bufferDevice(app)), PcBuffers::EeBytes / 2);
    app.run.boardAnds.EE_And_Hi = 0x3F;
    app.run.boardAnds.EE_And_Lo = 0xFF;
    const auto count = static_cast<std::uint32_t>(locations);
    app.device.values.EE_Size_Hi = static_cast<std::int16_t>(count >> 8);
    app.device.values.EE_Size_Lo = static_cast<std::int16_t>(count & 0xFF);
    const link::Outcome reply = link::runDeviceExchange(
        app, link::eepromRead(letters),
        {.args = {count}, .progress = link::replyProgress(app, 2 * count + 1)});
    link::progressOff(app);
    if (!reply.ok() || reply.bytes.size() < 2 * locations + 1) {
        Module1::msgCmt(app, failureText(reply, link::kEepromReadNoEndMark, link::kEepromReadShort),
                        "");
        return "NG";
    }
    for (std::size_t i = 0; i < 2 * locations; i += 2) {
        app.buffers.EE_Buffer[i] = reply.bytes[i];
        app.buffers.EE_Buffer[i + 1] = reply.bytes[i + 1];
        app.run.boardAnds.EE_And_Hi &= reply.bytes[i];
        app.run.boardAnds.EE_And_Lo &= reply.bytes[i + 1];
    }
    Module1::EEPROM_Display(app);
    return "OK";
}

std::string readEeprom18(App& app) {
    const std::size_t bytes = std::min(eepromLocations(bufferDevice(app)), PcBuffers::EeBytes);
    app.run.boardAnds.EE_And_Hi = app.run.boardAnds.EE_And_Lo = 0xFF;
    const auto count = static_cast<std::uint32_t>(bytes);
    const link::Outcome reply =
        link::runDeviceExchange(app, link::withLetters(link::kVerifyEeprom18, "Xrsd"),
                                {.args = {count}, .progress = link::replyProgress(app, count + 1)});
    link::progressOff(app);
    if (!reply.ok() || reply.bytes.size() < bytes + 1) {
        Module1::msgCmt(app, failureText(reply, link::kEepromReadNoEndMark, link::kEepromReadShort),
                        "");
        return "NG";
    }
    for (std::size_t i = 0; i < bytes; ++i) {
        app.buffers.EE_Buffer[i] = reply.bytes[i];
        app.run.boardAnds.EE_And_Lo &= reply.bytes[i];
    }
    Module1::EEPROM_Display_Adr(app);
    return "OK";
}

} // namespace

link::StepResult Read_PGM(App& app) {
    const std::string& type = app.device.values.PGM_TYPE;
    const link::BoardLetters letters = link::lettersOf(pgmtype::keyOf(type));
    const BoardGroup group = pgmtype::traitsOf(type).group;
    if (letters.readProgram.empty() || group == BoardGroup::None) {
        link::openDeviceExchange(app, "");
        return std::nullopt;
    }
    if (group == BoardGroup::Pic18)
        return readPic18(app);
    return readWords(app, letters.readProgram, group == BoardGroup::Baseline12);
}

link::StepResult Read_EE(App& app) {
    const std::string& type = app.device.values.PGM_TYPE;
    const pgmtype::Key key = pgmtype::keyOf(type);
    if (key == pgmtype::Key::k10F2) {
        Module1::msgCmt(app, "10F2xx,12F50xは、ＥＥＰＲＯＭデータメモリを内蔵していません。", "");
        return "--";
    }
    if (app.device.values.EEPROM_BYTE == 0) {
        Module1::msgCmt(app, "ＯＴＰ版は、ＥＥＰＲＯＭデータメモリを内蔵していません。", "");
        return "--";
    }
    const link::BoardLetters letters = link::lettersOf(key);
    if (letters.readEeprom.empty() || pgmtype::traitsOf(type).group == BoardGroup::None) {
        link::openDeviceExchange(app, "", {.discardBefore = false});
        return std::nullopt;
    }
    if (pgmtype::traitsOf(type).group == BoardGroup::Pic18)
        return readEeprom18(app);
    return readEeprom14(app, letters.readEeprom);
}

} // namespace corvex::Mod_MCU
