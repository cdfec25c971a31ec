#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "link/ops/BlankCheckRows.h"
#include "link/ops/BlankChecks.h"
#include "link/ops/DeviceExchange.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace corvex::Mod_MCU {

namespace {

using link::ConfigBlankForm;
using pgmtype::Key;

constexpr auto kDataBound = link::Bound::total(std::chrono::seconds(10));

// The 12-bit configuration word: one word from the start of the walk.
constexpr link::Exchange word12Row(std::string_view letters) {
    return {
        .letters = letters,
        .fields = {link::Field::fixed(0x00), link::Field::fixed(0x01)},
        .reply = link::ReplyForm::Bytes,
        .length = link::Count::fixed(3),
        .endMark = true,
    };
}

// 14-bit configuration memory from its first word: words (8 or 16), released as ack says.
constexpr link::Exchange blockRow(std::string_view letters, std::uint8_t words,
                                  link::AckPolicy ack) {
    return {
        .letters = letters,
        .fields = {link::Field::fixed(0x00), link::Field::fixed(words)},
        .reply = link::ReplyForm::Bytes,
        .length = link::Count::fixed(2u * words + 1),
        .ack = ack,
        .bound = kDataBound,
        .endMark = true,
    };
}

// The PIC18 ID bytes (from 0x200000) and configuration bytes (from 0x300000), with an "@" on
// every look that finds a multiple of 8 bytes. The second read follows the first without a
// mode letter; neither end mark is examined.
constexpr link::Exchange pic18Row(std::string_view letters, std::uint32_t address,
                                  std::uint32_t count, link::Opening opening) {
    return {
        .opening = opening,
        .letters = letters,
        .fields = {link::Field::fixed(address + 1, 3), link::Field::fixed(count, 3)},
        .reply = link::ReplyForm::Bytes,
        .length = link::Count::fixed(count + 1),
        .ack = link::AckPolicy::everyPollAtMultiple(8, true),
        .bound = kDataBound,
    };
}
constexpr link::Opening kContinue{.discardBefore = false, .modeLetter = false};

constexpr link::Exchange kModeLetterOnly{};

// The oscillator bits of these parts may be programmed on an erased chip.
constexpr std::array<std::string_view, 4> kOscillatorBitsFree{"PIC16C54", "PIC16C55", "PIC16C56",
                                                              "PIC16C57"};

constexpr std::string_view kNoEndMark =
    "コンフィギュレーションワードブランクチェック失敗。　　終了コードを受信できませんでした。";

std::string protectionOf(App& app, std::uint16_t word) {
    const auto cp = app.device.values.CP;
    if ((word & cp) == cp)
        return "--";
    Module1::msgCmt(app, "このデバイスはコードプロテクトされています。", "");
    return "CP";
}

link::ConfigCheck word12(App& app, const link::ConfigBlankRow& row) {
    const link::Outcome reply = link::runDeviceExchange(app, word12Row(row.letters));
    if (!reply.ok()) {
        Module1::msgCmt(app, kNoEndMark, "");
        return {.protection = "", .result = "ER"};
    }
    const std::uint8_t high = reply.bytes[0];
    std::uint8_t low = reply.bytes[1];
    const std::string protection = protectionOf(app, static_cast<std::uint16_t>(high << 8 | low));
    app.run.boardAnds.CFG_And_Hi = high;
    app.run.boardAnds.CFG_And_Lo = low;
    std::uint16_t blank = 0x0FFF;
    if (std::ranges::find(kOscillatorBitsFree, app.device.Device_Name) !=
        kOscillatorBitsFree.end()) {
        blank = 0x0FFC;
        low &= 0xFC;
    }
    return {protection, (high << 8 | low) == blank ? "OK" : "NG"};
}

link::ConfigCheck block14(App& app, const link::ConfigBlankRow& row) {
    const bool sixteen = row.form == ConfigBlankForm::Block16;
    const link::Outcome reply = link::runDeviceExchange(
        app, sixteen ? blockRow(row.letters, 16, link::AckPolicy::newMultiple(16))
                     : blockRow(row.letters, 8, link::AckPolicy::before()));
    if (!reply.ok()) {
        if (sixteen && reply.why != link::Why::NoEndMark) {
            Module1::msgCmt(app,
                            "コンフィギュレーションワードブランクチェック読み出し失敗。　　読み出"
                            "しデータ不足。",
                            "");
            return {.protection = "", .result = "NG"};
        }
        Module1::msgCmt(app, kNoEndMark, "");
        return {.protection = "", .result = "ER"};
    }
    std::vector<std::uint8_t> bytes = reply.bytes;
    const std::string protection =
        protectionOf(app, static_cast<std::uint16_t>(bytes[14] << 8 | bytes[15]));
    // Configuration bits 13 and 12 of these parts hold the bandgap calibration.
    if (pgmtype::keyOf(app.device.values.PGM_TYPE) == Key::k12F6)
        bytes[14] |= 0x30;
    std::int32_t high = 0x3F;
    std::int32_t low = 0xFF;
    const auto andIn = [&](std::size_t offset) {
        high &= bytes[offset];
        low &= bytes[offset + 1];
    };
    for (std::size_t offset : {0, 2, 4, 6, 14})
        andIn(offset);
    if (sixteen)
        andIn(16);
    app.run.boardAnds.CFG_And_Hi = high;
    app.run.boardAnds.CFG_And_Lo = low;
    const std::int32_t both = high << 8 | low;
    return {protection,
            both == app.device.values.config.CFG_Mask[1] || both == 0x3FFF ? "OK" : "NG"};
}

// The PIC18 check leaves the code-protect state to the configuration verification.
std::string pic18(App& app, const link::ConfigBlankRow& row) {
    const link::Outcome id = link::runDeviceExchange(app, pic18Row(row.letters, 0x200000, 8, {}));
    if (!id.ok()) {
        Module1::msgCmt(app, kNoEndMark, "");
        return "ER";
    }
    auto& run = app.run;
    run.boardAnds.CFG_And_Lo = 0xFF;
    for (std::size_t i = 0; i < 8; ++i)
        run.boardAnds.CFG_And_Lo &= id.bytes[i];
    std::string result = run.boardAnds.CFG_And_Lo == 0xFF ? "OK" : "NG";
    const link::Outcome configuration =
        link::runDeviceExchange(app, pic18Row(row.letters, 0x300000, 0x100, kContinue));
    if (!configuration.ok()) {
        Module1::msgCmt(app, kNoEndMark, "");
        return "ER";
    }
    const auto& config = app.device.values.config;
    for (std::size_t n = 1; n <= 7; ++n) {
        const auto word = configuration.bytes[2 * n - 1] << 8 | configuration.bytes[2 * n - 2];
        if (word != (config.CFG_Mask[n] & 0xFFFF) || config.CFG_Option[n] != 0)
            result = "NG";
    }
    return result;
}

} // namespace

link::ConfigCheck Blank_CFG(App& app) {
    Module1::msgCmt(app, "ブランクチェック中..........コンフィグ・ＩＤワード", "");
    const link::ConfigBlankRow* row = link::rowOf<link::ConfigBlankRow>(
        link::kConfigBlankRows, pgmtype::keyOf(app.device.values.PGM_TYPE));
    if (!row) {
        link::runDeviceExchange(app, kModeLetterOnly);
        return {};
    }
    switch (row->form) {
    case ConfigBlankForm::Word12:
        return word12(app, *row);
    case ConfigBlankForm::Block8:
    case ConfigBlankForm::Block16:
        return block14(app, *row);
    case ConfigBlankForm::Pic18:
        return {.protection = "", .result = pic18(app, *row)};
    }
    return {};
}

} // namespace corvex::Mod_MCU
