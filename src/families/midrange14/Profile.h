#pragma once
// What one module of the 14-bit flash template is: the data that sets it apart from the other
// modules of the template. The procedures are one implementation that reads these values;
// a module is its profile and nothing else.

#include "families/midrange14/CalibrationSelectors.h"
#include "families/midrange14/DeviceIdCheck.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace corvex::families::midrange14 {

// The POR and BOR fields of a device of the module.
struct DeviceCalibration {
    std::string_view device;
    PorBor layout;
};

// Letters that a device of the module takes instead of the module's own.
struct DeviceLetters {
    std::string_view device;
    std::string_view letters;
};

struct Profile {
    std::string_view name; // the module name, e.g. "PIC16F6XX"
    // The devices the module serves and their device fields.
    std::span<const DeviceIdField> deviceIds;
    // The letters of the configuration-space write.
    std::string_view writeConfigLetters;
    // The letters of the program-memory write, and those of the devices that take others.
    std::string_view writeProgramLetters;
    std::span<const DeviceLetters> writeProgramByDevice;
    // The erase code of the chip erase that takes the calibration words with it (the chip
    // erase keeps them with the program-memory code when the chip's own calibration is used).
    std::uint8_t calibrationEraseCode;
    // Calibration words after the configuration word: 1, or 2 with WUR and LVD.
    std::size_t calibrationWords;
    // POR and BOR fields by device name, and those of any other name.
    std::span<const DeviceCalibration> calibrationLayouts;
    PorBor otherDevices;
    // Bits 5-0 of calibration word 1 when the device has no POR and BOR fields.
    std::uint16_t calibrationFill;

    // The layout for the device named device.
    constexpr PorBor layoutOf(std::string_view device) const {
        for (const DeviceCalibration& entry : calibrationLayouts)
            if (entry.device == device)
                return entry.layout;
        return otherDevices;
    }
    // The program-memory write letters of the device named device.
    constexpr std::string_view programLettersOf(std::string_view device) const {
        for (const DeviceLetters& entry : writeProgramByDevice)
            if (entry.device == device)
                return entry.letters;
        return writeProgramLetters;
    }
    // The words of configuration space the module reads: ID, reserved, device ID,
    // configuration word and calibration.
    constexpr std::size_t configWords() const { return 8 + calibrationWords; }
};

} // namespace corvex::families::midrange14
