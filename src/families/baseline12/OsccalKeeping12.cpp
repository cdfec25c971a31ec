#include "families/baseline12/OsccalKeeping12.h"

#include "app/App.h"
#include "core/model/HexDigits.h"
#include "core/ops/StatusLine.h"
#include "device/model/Core12Disasm.h"
#include "families/baseline12/BlankChecks12.h"
#include "families/baseline12/Link12.h"

#include <algorithm>
#include <optional>

namespace corvex::baseline12 {

namespace {

// One calibration word of the chip; "ERR" in its box when the read fails.
std::optional<Word12> calibrationRead(App& app, std::uint32_t position, forms::TextBox& box,
                                      std::string& result) {
    const std::optional<Word12> word = readWord(app, singleWord("br"), position);
    if (!word) {
        result = "ERROR";
        box.Text = "ERR";
    }
    return word;
}

void calibrationWrite(App& app, std::uint32_t position, std::uint8_t hi, std::uint8_t lo,
                      std::string& result) {
    const link::Outcome reply =
        run12(app, kWordWrite, {.args = {position, static_cast<std::uint32_t>(hi << 8 | lo)}});
    result = reply.ok() ? "CALIB" : "ERROR";
    Module1::msgCmt(app,
                    result == "CALIB" ? "キャリブレーションデータの書込み成功"
                                      : "キャリブレーションデータの書込み失敗",
                    "");
}

std::string_view characterAt(std::string_view text, std::size_t i) {
    return i < text.size() ? text.substr(i, 1) : std::string_view();
}

} // namespace

void OSCCAL_Select(App& app, std::string& result) {
    auto& main = app.frmMain();
    const std::optional<Word12> chip =
        calibrationRead(app, osccalPosition(app), main.Text_OSCCAL_Data, result);
    if (!chip)
        return;
    RunState& run = app.run;
    run.Calib_Word_Hi = chip->hi;
    run.Calib_Word_Lo = chip->lo;
    if (main.Chk_12F_CalibData_Select.Value() == forms::vbChecked) {
        main.Text_OSCCAL_Data.Text = threeDigits(chip->value());
        return;
    }
    if (main.Chk_UseFileData.Value() != forms::vbChecked) {
        const std::string text = main.Text_OSCCAL_Data.Text();
        const std::uint16_t word =
            text.empty()
                ? 0
                : Hex3_To_Word(characterAt(text, 0), characterAt(text, 1), characterAt(text, 2));
        run.Calib_Word_Hi = static_cast<std::uint8_t>(word >> 8);
        run.Calib_Word_Lo = static_cast<std::uint8_t>(word);
        return;
    }
    const std::size_t last = 2 * std::size_t{programSize(app)} - 2;
    run.Calib_Word_Hi = app.buffers.PGM_Buffer[last];
    run.Calib_Word_Lo = app.buffers.PGM_Buffer[last + 1];
}

void Read_Backup_OSCCAL(App& app, std::string& result) {
    auto& main = app.frmMain();
    const std::optional<Word12> word =
        calibrationRead(app, backupPosition(app), main.Text_BackUpOSC_Data, result);
    if (!word)
        return;
    app.run.BackupOSC_Word_Hi = word->hi;
    app.run.BackupOSC_Word_Lo = word->lo;
    main.Text_BackUpOSC_Data.Text = threeDigits(word->value());
}

void Write_OSCCAL(App& app, std::string& result) {
    calibrationWrite(app, osccalPosition(app), app.run.Calib_Word_Hi, app.run.Calib_Word_Lo,
                     result);
}

void Write_Backup_OSCCAL(App& app, std::string& result) {
    calibrationWrite(app, backupPosition(app), app.run.BackupOSC_Word_Hi, app.run.BackupOSC_Word_Lo,
                     result);
}

std::uint16_t Hex3_To_Word(std::string_view d1, std::string_view d2, std::string_view d3) {
    return static_cast<std::uint16_t>(PIC10F200::Hex_Char_To_Value(d1) * 256 +
                                      PIC10F200::Hex_Char_To_Value(d2) * 16 +
                                      PIC10F200::Hex_Char_To_Value(d3));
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

} // namespace corvex::baseline12
