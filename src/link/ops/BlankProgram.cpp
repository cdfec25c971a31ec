/*
 * Runs the program-memory blank check for the chip's algorithm key. Blank_PGM looks up the key's
 * row in kProgramBlankRows, derives the word count from PGM_SIZE_WORD and the row's countOffset,
 * and picks an exchange by the row's form. The board replies with the AND of the words it scanned,
 * which is stored in run.boardAnds and compared with the row's blank value. For calibrated 12-bit
 * parts, calibratedBlank runs three exchanges in a fixed order: the second and third skip the mode
 * letter and rely on the first having opened the mode.
 */
#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "link/ops/BlankCheckRows.h"
#include "link/ops/BlankChecks.h"
#include "link/ops/DeviceExchange.h"

#include <chrono>

namespace corvex::Mod_MCU {

namespace {

using link::ProgramBlankForm;

// The board walks the whole program memory before it answers.
constexpr link::Bound kScan = link::Bound::total(std::chrono::seconds(10));

// Sends the letters and the word count as a 2-byte field, then expects a fixed number of reply
// bytes. By default the mode letter opens the exchange and the end mark is checked.
constexpr link::Exchange andRow(std::string_view letters, std::size_t length,
                                link::Opening opening = {}, bool endMark = true) {
    return {
        .opening = opening,
        .letters = letters,
        .fields = {link::Field::arg(0, 2)},
        .reply = link::ReplyForm::Bytes,
        .length = link::Count::fixed(length),
        .bound = kScan,
        .endMark = endMark,
    };
}

// The further exchanges of the calibrated 12-bit parts go on without a mode letter and keep
// what is waiting; their end marks are not examined.
constexpr link::Opening kContinue{.discardBefore = false, .modeLetter = false};

// The PIC18 frame: the mode letter, stale input dropped, then program memory from address 0.
constexpr link::Exchange pic18Row(std::string_view letters) {
    return {
        .opening = {.discardAfterMode = true},
        .letters = letters,
        .fields = {link::Field::fixed(0x000001, 3), link::Field::arg(0, 3)},
        .reply = link::ReplyForm::Bytes,
        .length = link::Count::fixed(3),
        .bound = kScan,
        .endMark = true,
    };
}

// Used when no row serves the key: no letters follow the opening, so no scan is asked for.
constexpr link::Exchange kModeLetterOnly{};

// Reads two bytes as a big-endian word; for example, bytes 0x3F and 0xFF give 0x3FFF.
std::uint16_t wordAt(const std::vector<std::uint8_t>& bytes, std::size_t index) {
    return static_cast<std::uint16_t>(link::byteAt(bytes, index) << 8 |
                                      link::byteAt(bytes, index + 1));
}

// Every failed exchange in this file reports the missing end mark and yields "ER".
std::string failed(App& app) {
    Module1::msgCmt(
        app, "プログラムメモリブランクチェック失敗。　　終了コードを受信できませんでした。", "");
    return "ER";
}

// The words below the calibration word must be erased, and the words up to the last ID word
// must AND to the calibration word alone.
std::string calibratedBlank(App& app, const link::ProgramBlankRow& row, std::uint32_t words) {
    auto& run = app.run;
    const link::Outcome below =
        link::runDeviceExchange(app, andRow(row.letters, 3), {.args = {words}});
    if (!below.ok())
        return failed(app);
    run.boardAnds.PGM_And_Hi = below.bytes[0];
    run.boardAnds.PGM_And_Lo = below.bytes[1];
    // When the lower words are not blank, the check stops here with "NG", and the two later
    // exchanges are never sent.
    if (wordAt(below.bytes, 0) != row.blank)
        return "NG";
    // The count is one higher, so the calibration word joins the AND. The lower words passed the
    // blank check, so the result is kept as the calibration word.
    const link::Outcome withCalibration = link::runDeviceExchange(
        app, andRow(row.letters, 3, kContinue, false), {.args = {words + 1}});
    if (!withCalibration.ok())
        return failed(app);
    run.kept.Calib_Word_Hi = withCalibration.bytes[0];
    run.kept.Calib_Word_Lo = withCalibration.bytes[1];
    // Four more words reach the last ID word, and this AND must equal the calibration word alone.
    const link::Outcome withId = link::runDeviceExchange(
        app, andRow(row.letters, 3, kContinue, false), {.args = {words + 5}});
    if (!withId.ok())
        return failed(app);
    // For example, a kept Hi of 0x34 and Lo of 0x80 require the AND to be 0x3480.
    return wordAt(withId.bytes, 0) == (run.kept.Calib_Word_Hi << 8 | run.kept.Calib_Word_Lo) ? "OK"
                                                                                             : "NG";
}

} // namespace

link::StepResult Blank_PGM(App& app) {
    Module1::msgCmt(app, "ブランクチェック中..........プログラムメモリー", "");
    const auto& values = app.device.values;
    const link::ProgramBlankRow* row = link::rowOf<link::ProgramBlankRow>(
        link::kProgramBlankRows, pgmtype::keyOf(values.PGM_TYPE));
    if (!row) {
        link::runDeviceExchange(app, kModeLetterOnly);
        return std::nullopt;
    }
    const auto words = static_cast<std::uint32_t>(values.PGM_SIZE_WORD + row->countOffset);
    auto& run = app.run;
    switch (row->form) {
    case ProgramBlankForm::CalibrationLast:
        return calibratedBlank(app, *row, words);
    case ProgramBlankForm::ConfigurationFirst: {
        const link::Outcome reply =
            link::runDeviceExchange(app, andRow(row->letters, 5), {.args = {words}});
        // The reply gives the configuration AND low byte first, then the program AND high byte
        // first. byteAt is used because these are stored before ok() is checked, even when the
        // reply is short.
        run.boardAnds.CFG_And_Lo = link::byteAt(reply.bytes, 0);
        run.boardAnds.CFG_And_Hi = link::byteAt(reply.bytes, 1);
        run.boardAnds.PGM_And_Hi = link::byteAt(reply.bytes, 2);
        run.boardAnds.PGM_And_Lo = link::byteAt(reply.bytes, 3);
        if (!reply.ok())
            return failed(app);
        // The program word starts at byte 2, after the two configuration bytes.
        return wordAt(reply.bytes, 2) == row->blank ? "OK" : "NG";
    }
    case ProgramBlankForm::And:
    case ProgramBlankForm::Pic18And: {
        const link::Exchange exchange =
            row->form == ProgramBlankForm::And ? andRow(row->letters, 3) : pic18Row(row->letters);
        const link::Outcome reply = link::runDeviceExchange(app, exchange, {.args = {words}});
        if (!reply.ok())
            return failed(app);
        return wordAt(reply.bytes, 0) == row->blank ? "OK" : "NG";
    }
    }
    // Reached only for a form value that none of the cases lists.
    return std::nullopt;
}

} // namespace corvex::Mod_MCU
