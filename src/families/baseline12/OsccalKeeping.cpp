#include "families/baseline12/OsccalKeeping.h"

#include "app/App.h"
#include "core/model/HexDigits.h"
#include "core/ops/StatusLine.h"
#include "device/model/Core12Disasm.h"
#include "families/baseline12/BlankChecks.h"
#include "families/baseline12/Exchanges.h"
#include "run/CalibrationBeforeErase.h"
#include "run/KeptCalibrationFile.h"

#include <algorithm>
#include <optional>

namespace corvex::families::baseline12 {

namespace {

// One calibration word of the chip; "ERR" in its box when the read fails.
std::optional<Word12> calibrationRead(App& app, const Profile& profile, std::uint32_t position,
                                      forms::TextBox& box) {
    const std::optional<Word12> word = readWord(app, singleWord(profile.wordReadLetters), position);
    if (!word)
        box.Text = "ERR";
    return word;
}

std::string calibrationWrite(App& app, const Profile& profile, std::uint32_t position,
                             std::uint8_t hi, std::uint8_t lo) {
    const link::Outcome reply =
        run12(app, wordWrite(profile.wordWriteLetters),
              {.args = {position, static_cast<std::uint32_t>(hi << 8 | lo)}});
    Module1::msgCmt(app,
                    reply.ok() ? "キャリブレーションデータの書込み成功"
                               : "キャリブレーションデータの書込み失敗",
                    "");
    return reply.ok() ? "CALIB" : "ERROR";
}

std::string_view characterAt(std::string_view text, std::size_t i) {
    return i < text.size() ? text.substr(i, 1) : std::string_view();
}

// The word typed in Text_OSCCAL_Data: its first three characters as hex digits, 0 when empty.
std::uint16_t typedWord(std::string_view text) {
    return text.empty()
               ? 0
               : Hex3_To_Word(characterAt(text, 0), characterAt(text, 1), characterAt(text, 2));
}

// The two words as the kept file and the messages name them.
CalibrationValues values(std::uint16_t osccal, std::uint16_t backupWord) {
    return {{"OSCCAL", osccal, 3}, {"BACKUP", backupWord, 3}};
}

} // namespace

std::optional<Word12> OSCCAL_Select(App& app, const Profile& profile) {
    auto& main = app.frmMain();
    const std::optional<Word12> chip =
        calibrationRead(app, profile, osccalPosition(app), main.Text_OSCCAL_Data);
    if (!chip)
        return chip;
    RunState& run = app.run;
    run.kept.Calib_Word_Hi = chip->hi;
    run.kept.Calib_Word_Lo = chip->lo;
    if (chipOsccalChosen(app)) {
        main.Text_OSCCAL_Data.Text = threeDigits(chip->value());
        return chip;
    }
    if (main.Chk_UseFileData.Value() != forms::vbChecked) {
        const std::uint16_t word = typedWord(main.Text_OSCCAL_Data.Text());
        run.kept.Calib_Word_Hi = static_cast<std::uint8_t>(word >> 8);
        run.kept.Calib_Word_Lo = static_cast<std::uint8_t>(word);
        return chip;
    }
    const std::size_t last = 2 * std::size_t{programSize(app)} - 2;
    run.kept.Calib_Word_Hi = app.buffers.PGM_Buffer[last];
    run.kept.Calib_Word_Lo = app.buffers.PGM_Buffer[last + 1];
    return chip;
}

std::string osccalBeforeErase(App& app, const OsccalBeforeErase& found) {
    RunState& run = app.run;
    const Word12 chip = found.chip;
    const Word12 backup{run.kept.BackupOSC_Word_Hi, run.kept.BackupOSC_Word_Lo};
    const std::uint16_t typed = typedWord(found.typedText);
    const bool typedUsable =
        typedOsccalUsable(found.typedText) &&
        isMovlw({static_cast<std::uint8_t>(typed >> 8), static_cast<std::uint8_t>(typed)});
    const CalibrationValues chipValues = values(chip.value(), backup.value());
    CalibrationValues held;
    if (isMovlw(chip))
        held.push_back(chipValues[0]);
    if (isMovlw(backup))
        held.push_back(chipValues[1]);
    const run::CalibrationChoice choice = run::calibrationBeforeErase(
        app, {
                 .chip = chipValues,
                 .intact = isMovlw(chip) && isMovlw(backup),
                 .erased = (found.chipOsccal && !isMovlw(chip)) || !isMovlw(backup),
                 .held = held,
                 .typed = typedUsable ? std::optional(values(typed, typed)) : std::nullopt,
                 .operation = found.operation,
             });
    using Source = run::CalibrationChoice::Source;
    if (choice.source == Source::Chip || choice.source == Source::Stop)
        return choice.stopStatus;
    auto& main = app.frmMain();
    const std::uint16_t osccal = choice.values[0].value;
    const std::uint16_t backupWord = choice.values[1].value;
    if (found.chipOsccal) {
        run.kept.Calib_Word_Hi = static_cast<std::uint8_t>(osccal >> 8);
        run.kept.Calib_Word_Lo = static_cast<std::uint8_t>(osccal);
        main.Text_OSCCAL_Data.Text = threeDigits(osccal);
    }
    run.kept.BackupOSC_Word_Hi = static_cast<std::uint8_t>(backupWord >> 8);
    run.kept.BackupOSC_Word_Lo = static_cast<std::uint8_t>(backupWord);
    main.Text_BackUpOSC_Data.Text = threeDigits(backupWord);
    return {};
}

bool calibrationHeldAgain(App& app, const Profile& profile) {
    return run::forgetKeptCalibrationIfHeld(app, [&]() -> std::optional<CalibrationValues> {
        const link::Exchange wordRead = singleWord(profile.wordReadLetters);
        const std::optional<Word12> osccal = readWord(app, wordRead, osccalPosition(app));
        const std::optional<Word12> backup = readWord(app, wordRead, backupPosition(app));
        if (!osccal || !backup)
            return std::nullopt;
        return values(osccal->value(), backup->value());
    });
}

std::optional<Word12> Read_Backup_OSCCAL(App& app, const Profile& profile) {
    auto& main = app.frmMain();
    const std::optional<Word12> word =
        calibrationRead(app, profile, backupPosition(app), main.Text_BackUpOSC_Data);
    if (!word)
        return word;
    app.run.kept.BackupOSC_Word_Hi = word->hi;
    app.run.kept.BackupOSC_Word_Lo = word->lo;
    main.Text_BackUpOSC_Data.Text = threeDigits(word->value());
    return word;
}

std::string Write_OSCCAL(App& app, const Profile& profile) {
    return calibrationWrite(app, profile, osccalPosition(app), app.run.kept.Calib_Word_Hi,
                            app.run.kept.Calib_Word_Lo);
}

std::string Write_Backup_OSCCAL(App& app, const Profile& profile) {
    return calibrationWrite(app, profile, backupPosition(app), app.run.kept.BackupOSC_Word_Hi,
                            app.run.kept.BackupOSC_Word_Lo);
}

bool chipOsccalChosen(App& app) {
    return app.frmMain().Chk_12F_CalibData_Select.Value() == forms::vbChecked;
}

std::uint16_t Hex3_To_Word(std::string_view d1, std::string_view d2, std::string_view d3) {
    return static_cast<std::uint16_t>(core12::Hex_Char_To_Value(d1) * 256 +
                                      core12::Hex_Char_To_Value(d2) * 16 +
                                      core12::Hex_Char_To_Value(d3));
}

bool typedOsccalUsable(std::string_view text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return hexDigitValue(c, true).has_value(); });
}

bool typedOsccalChosen(App& app) {
    auto& main = app.frmMain();
    return main.Chk_12F_CalibData_Select.Value() != forms::vbChecked &&
           main.Chk_UseFileData.Value() != forms::vbChecked;
}

} // namespace corvex::families::baseline12
