#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "link/ops/BlankCheckRows.h"
#include "link/ops/BlankChecks.h"
#include "link/ops/DeviceExchange.h"
#include "link/ops/ReadTexts.h"

#include <chrono>

namespace corvex::Mod_MCU {

namespace {

// The EEPROM check follows the mode letter with its own discard, so what the mode letter
// stirred up is dropped.
constexpr link::Opening kEepromOpening{.discardBefore = false, .discardAfterMode = true};
constexpr link::Bound kEepromBound = link::Bound::total(std::chrono::seconds(10));

// The 14-bit EEPROM: the location count (argument 0, 2 bytes); a zero-or-high byte and the
// data byte per location, released 16 bytes at a time, then the end mark.
constexpr link::Exchange words14Row(std::string_view letters) {
    return {
        .opening = kEepromOpening,
        .letters = letters,
        .fields = {link::Field::arg(0, 2)},
        .reply = link::ReplyForm::Bytes,
        .length = link::Count::of(0, 2, 1),
        .ack = link::AckPolicy::newMultiple(16),
        .bound = kEepromBound,
        .endMark = true,
    };
}

// The PIC18 EEPROM from address 0: the location count (3 bytes); one byte per location and the
// end mark, in one go.
constexpr link::Exchange pic18Row(std::string_view letters) {
    return {
        .opening = kEepromOpening,
        .letters = letters,
        .fields = {link::Field::fixed(0x000001, 3), link::Field::arg(0, 3)},
        .reply = link::ReplyForm::Bytes,
        .length = link::Count::of(0, 1, 1),
        .bound = kEepromBound,
        .endMark = true,
    };
}

constexpr link::Exchange kModeLetterOnly{.opening = {.discardBefore = false}};

constexpr std::string_view kDataMissing =
    "ＥＥＰＲＯＭデータメモリブランクチェック失敗。　　読み出しデータ不足。";

} // namespace

link::StepResult Blank_EE(App& app) {
    const auto& values = app.device.values;
    if (values.EEPROM_BYTE == 0)
        return "--";
    Module1::msgCmt(app, "ブランクチェック中..........ＥＥＰＲＯＭメモリ", "");
    const link::EepromBlankRow* row =
        link::rowOf<link::EepromBlankRow>(link::kEepromBlankRows, pgmtype::keyOf(values.PGM_TYPE));
    if (!row) {
        link::runDeviceExchange(app, kModeLetterOnly);
        return std::nullopt;
    }
    const auto locations = static_cast<std::uint32_t>(values.EEPROM_BYTE);
    const bool words14 = row->form == link::EepromBlankForm::Words14;
    auto& run = app.run;
    if (words14) {
        run.boardAnds.EE_And_Hi = 0x3F;
        run.boardAnds.EE_And_Lo = 0xFF;
    }
    const link::Outcome reply = link::runDeviceExchange(
        app, words14 ? words14Row(row->letters) : pic18Row(row->letters), {.args = {locations}});
    if (reply.why == link::Why::NoEndMark) {
        if (words14) {
            Module1::msgCmt(app,
                            "ＥＥＰＲＯＭデータメモリブランクチェック失敗。　　終了コードを受信で"
                            "きませんでした。",
                            "");
            return "ER";
        }
        run.boardAnds.EE_And_Lo = 0xFF;
        Module1::msgCmt(app, link::kEepromReadNoEndMark, "");
        return "NG";
    }
    if (!reply.ok()) {
        Module1::msgCmt(app, kDataMissing, "");
        return "ER";
    }
    if (words14) {
        for (std::uint32_t i = 0; i < locations; ++i) {
            run.boardAnds.EE_And_Hi &= reply.bytes[2 * i];
            run.boardAnds.EE_And_Lo &= reply.bytes[2 * i + 1];
        }
    } else {
        run.boardAnds.EE_And_Lo = 0xFF;
        for (std::uint32_t i = 0; i < locations; ++i)
            run.boardAnds.EE_And_Lo &= reply.bytes[i];
    }
    return run.boardAnds.EE_And_Lo == 0xFF ? "OK" : "NG";
}

} // namespace corvex::Mod_MCU
