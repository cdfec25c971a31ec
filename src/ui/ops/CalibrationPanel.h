#pragma once
// The calibration value and band-gap bits that a programming run takes from the device panel
// when it does not keep the chip's own: checked before the run touches the chip.

#include <cstdint>
#include <optional>

namespace corvex {
class App;
}

namespace corvex::ui {

struct CalibrationEntry {
    std::uint8_t calibration = 0; // Text_Calib_Data: one or two hexadecimal digits
    std::uint8_t bandGap = 0;     // Text_BG: a decimal number 0 to 3
};

// The panel's values while Chk_12F_CalibData_Select is clear (zero while it is checked: the
// chip's values are used then); the band gap only when bandGap is set. nullopt after telling
// the user which box holds what cannot be used.
std::optional<CalibrationEntry> calibrationEntry(App& app, bool bandGap);

// The panel's values whatever the box says, without a word to the user; nullopt when a box
// holds no usable value.
std::optional<CalibrationEntry> typedCalibration(App& app, bool bandGap);

} // namespace corvex::ui
