#include "ui/ops/OwnCalibrationBeforeErase.h"

#include "app/App.h"
#include "run/CalibrationBeforeErase.h"
#include "ui/ops/CalibrationPanel.h"

namespace corvex::ui {

namespace {

// The high byte of RETLW k: a calibration word the chip still holds has it.
constexpr std::uint8_t kRetlw = 0x34;

// The band-gap bits of an erased configuration word: both set.
constexpr std::uint8_t kErasedBandGap = 3;

// The configuration word (bytes 14 and 15 of the block read) as an erase leaves it: the band-gap
// bits then tell nothing of the chip's own.
bool configurationErased(const std::vector<std::uint8_t>& block) {
    return block.size() >= 16 && block[14] == 0x3F && block[15] == 0xFF;
}

CalibrationValues valuesOf(std::uint16_t word, std::uint8_t bandGap) {
    return {{"OSCCAL", word, 4}, {"BG", bandGap, 0}};
}

} // namespace

CalibrationValues ownCalibrationValues(const KeptAcrossErase& kept) {
    return valuesOf(static_cast<std::uint16_t>(kept.Calib_Word_Hi << 8 | kept.Calib_Word_Lo),
                    kept.BG_Bits);
}

bool ownCalibrationBeforeErase(App& app, std::string_view operation) {
    RunState& run = app.run;
    const bool chipValues = app.frmMain().Chk_12F_CalibData_Select.Value() == forms::vbChecked;
    const bool intact = run.kept.Calib_Word_Hi == kRetlw;
    const bool bandGapErased = configurationErased(run.kept.CFG_Work);
    const std::optional<CalibrationEntry> typed = typedCalibration(app, true);
    const CalibrationValues chip = ownCalibrationValues(run.kept);
    CalibrationValues held;
    if (intact)
        held.push_back(chip[0]);
    if (!bandGapErased)
        held.push_back(chip[1]);
    const run::CalibrationChoice choice = run::calibrationBeforeErase(
        app, {
                 .chip = chip,
                 .intact = intact,
                 .erased = chipValues && !intact,
                 .ownValues = chipValues,
                 .erasedForms = bandGapErased ? CalibrationValues{{"BG", kErasedBandGap, 0}}
                                              : CalibrationValues{},
                 .held = held,
                 .typed = typed ? std::optional(valuesOf(
                                      static_cast<std::uint16_t>(kRetlw << 8 | typed->calibration),
                                      typed->bandGap))
                                : std::nullopt,
                 .operation = operation,
             });
    using Source = run::CalibrationChoice::Source;
    if (choice.source == Source::Kept || choice.source == Source::Typed) {
        run.kept.Calib_Word_Hi = static_cast<std::uint8_t>(choice.values[0].value >> 8);
        run.kept.Calib_Word_Lo = static_cast<std::uint8_t>(choice.values[0].value);
        run.kept.BG_Bits = static_cast<std::uint8_t>(choice.values[1].value & 0x03);
    }
    return choice.source != Source::Stop;
}

} // namespace corvex::ui
