#pragma once
// The sheets of the calibration-word modules by device, and the calibration words a chip in
// the emulated socket holds where the sheet has them.

#include "families/midrange14/Profiles.h"
#include "sim/Chip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corvex::test {

inline const families::midrange14::Profile& calibrationSheetOf(const std::string& device) {
    using namespace families::midrange14;
    if (device == "QX-BRD887")
        return QXBRD887;
    return device.starts_with("PIC16F9") ? PIC16F91X : PIC16F88X;
}

inline std::vector<std::uint16_t> calibrationWordsOf(sim::Chip& chip,
                                                     const families::midrange14::Profile& sheet) {
    std::vector<std::uint16_t> words;
    for (std::size_t i = 0; i < sheet.layout.calibrationWords; ++i)
        words.push_back(
            chip.read(static_cast<std::uint32_t>(0x2000 + sheet.layout.firstCalibrationWord + i)));
    return words;
}

} // namespace corvex::test
