#include "core/model/HexDigits.h"
#include "core/model/Parity.h"
#include "core/ops/BufferViews.h"
#include "core/ops/StatusLine.h"
#include "link/ops/BoardLetters.h"
#include "link/ops/DeviceExchange.h"
#include "link/ops/MemoryRead.h"
#include "link/ops/MemoryReadRows.h"
#include "link/ops/ReadTexts.h"
#include "link/ops/ReplyProgress.h"

namespace corvex::Mod_MCU {

namespace {

using pgmtype::BoardGroup;
using pgmtype::Key;

// The last three hexadecimal digits of value.
std::string threeDigits(unsigned value) {
    return {hexDigitChar(value >> 8), hexDigitChar(value >> 4), hexDigitChar(value)};
}

// True, with the status line saying why, when the reply did not come whole.
bool failed(App& app, const link::Outcome& reply, std::size_t length) {
    if (reply.ok() && reply.bytes.size() >= length)
        return false;
    Module1::msgCmt(app,
                    reply.why == link::Why::NoEndMark ? link::kConfigReadNoEndMark
                                                      : link::kConfigReadShort,
                    "");
    return true;
}

// The letters of the configuration read: the "12C5" chips read their configuration word under
// the program-memory letters (the board's 12-bit program read starts with that word), where
// their configuration verification uses the configuration letters.
std::string_view configReadLetters(const link::BoardLetters& letters) {
    return letters.key == Key::k12C5 ? letters.readProgram : letters.readConfig;
}

std::string readConfigWord12(App& app, std::string_view letters) {
    const link::Outcome reply = link::runDeviceExchange(app, link::configWordRead(letters));
    if (failed(app, reply, 3))
        return "NG";
    app.buffers.CFG_Image[14] = reply.bytes[0];
    app.buffers.CFG_Image[15] = reply.bytes[1];
    Module1::CFG_ID_Display(app);
    return "OK";
}

// Words 0x2000 on: the ID words, two reserved words, the device ID, the configuration word
// (and with sixteen words the second configuration word). The reserved words and the device
// ID are kept but not ANDed.
std::string readConfigSpace(App& app, std::string_view letters, Key key) {
    const bool twoWords = key == Key::FLASH4_9;
    const std::size_t length = twoWords ? 33 : 17;
    const link::Outcome reply =
        link::runDeviceExchange(app, link::configSpaceRead(letters, twoWords ? 0x10 : 0x08));
    if (failed(app, reply, length))
        return "NG";
    const std::vector<std::uint8_t>& r = reply.bytes;
    auto& main = app.frmMain();
    main.Lbl_ID_Rev.Caption = threeDigits(r[13] & 0x1Fu);
    main.Lbl_ID_Dev.Caption = threeDigits(((r[12] & 0x3Fu) << 8 | r[13]) / 32);
    app.run.boardAnds.CFG_And_Hi = app.run.boardAnds.CFG_And_Lo = 0xFF;
    auto& image = app.buffers.CFG_Image;
    const std::size_t stored = twoWords ? 18 : 16;
    for (std::size_t i = 0; i < stored; i += 2) {
        image[i] = r[i];
        image[i + 1] = r[i + 1];
        if (i <= 6 || i >= 14) {
            app.run.boardAnds.CFG_And_Hi &= r[i];
            app.run.boardAnds.CFG_And_Lo &= r[i + 1];
        }
    }
    Module1::CFG_ID_Display(app);
    if (key == Key::k12F6)
        main.Text_BG.Text = std::to_string((image[14] & 0x30) / 16);
    if (key == Key::EPROM2) {
        for (std::size_t i = 0; i < 8; i += 2)
            image[i] = Parity_Set(image[i], image[i + 1]);
        image[14] |= 0xC0;
    }
    return "OK";
}

link::Outcome readSide(App& app, const link::Exchange& row, std::size_t count) {
    const link::Outcome reply =
        link::runDeviceExchange(app, row, {.progress = link::replyProgress(app, count + 1)});
    link::progressOff(app);
    return reply;
}

// The ID bytes, the configuration bytes and the device ID, one read after another: "NG" when
// one failed, no result when all went well.
link::StepResult readPic18Side(App& app) {
    link::openDeviceExchange(app, "");
    const link::Outcome ids = readSide(app, link::kPic18IdRead, 8);
    if (failed(app, ids, 8))
        return "NG";
    auto& main = app.frmMain();
    std::string idText;
    // The configuration side's share of the read's erased test: the ID bytes, as the blank
    // check takes them (the configuration bytes of an erased chip are not all ones).
    app.run.boardAnds.CFG_And_Hi = app.run.boardAnds.CFG_And_Lo = 0xFF;
    for (std::size_t j = 0; j < 8; ++j) {
        app.buffers.ID_Buffer[j] = ids.bytes[j];
        app.run.boardAnds.CFG_And_Lo &= ids.bytes[j];
        idText.push_back(hexDigitChar(ids.bytes[j]));
    }
    main.Text_ID.MaxLength = 8;
    main.Text_ID.Text = idText;

    const link::Outcome config = readSide(app, link::kPic18ConfigRead, 0x100);
    if (failed(app, config, 0x100))
        return "NG";
    for (std::size_t j = 0; j < 0x100; ++j)
        app.buffers.CFG_Bytes[j] = config.bytes[j];
    auto& values = app.device.values.config.CFG_Value;
    for (std::size_t n = 1; n <= 7; ++n)
        values[n] = config.bytes[2 * n - 1] << 8 | config.bytes[2 * n - 2];

    const link::Outcome devId = readSide(app, link::kPic18DeviceIdRead, 2);
    if (failed(app, devId, 2))
        return "NG";
    const unsigned low = devId.bytes[0];
    const unsigned high = devId.bytes[1];
    main.Label_DEV_id.Caption = "0x" + threeDigits((high << 8 | low) / 32);
    main.Label_DEV_rev.Caption = "0x" + threeDigits(low & 0x1F);
    return std::nullopt;
}

} // namespace

link::StepResult Read_CFG(App& app) {
    app.device.values.config.CFG_Read_Flag = true;
    const std::string& type = app.device.values.PGM_TYPE;
    const Key key = pgmtype::keyOf(type);
    const link::BoardLetters letters = link::lettersOf(key);
    const BoardGroup group = pgmtype::traitsOf(type).group;
    if (letters.readProgram.empty() || group == BoardGroup::None) {
        link::openDeviceExchange(app, "");
        return std::nullopt;
    }
    switch (group) {
    case BoardGroup::Baseline12:
        return readConfigWord12(app, configReadLetters(letters));
    case BoardGroup::Pic18:
        return readPic18Side(app);
    default:
        return readConfigSpace(app, letters.readConfig, key);
    }
}

} // namespace corvex::Mod_MCU
