#pragma once
// Calibration values read from a chip and kept in the work folder until a run has written
// and verified them again, so that a run cut off between its erase and the write of the
// calibration does not lose them for good. One small text file per device name:
//
//   DEVICE=PIC12F675
//   SAVED=2026/01/05 9:03:07
//   OSCCAL=3480
//   BG=2
//   CHECK=5A1C
//
// A value is a name and up to four hexadecimal digits. CHECK is the CRC-16 (CCITT, start
// 0xFFFF) of every byte before that line: a file cut short, edited by hand or damaged on the
// disk reads as damaged, never as a value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvex {

// One calibration value: its name in the file and in the messages, its value, and how the
// messages show it: as hexDigits upper-case hexadecimal digits after "0x", or, with 0 digits,
// as a decimal number.
struct CalibrationValue {
    std::string name;
    std::uint16_t value = 0;
    int hexDigits = 4;

    bool operator==(const CalibrationValue&) const = default;
};

using CalibrationValues = std::vector<CalibrationValue>;

struct KeptCalibration {
    std::string device;
    std::string savedAt; // the general date of the save
    CalibrationValues values;
};

// The file's name for a device: "CALIB_" and the name, each character outside letters,
// digits, "-" and "_" written "_", then ".txt".
std::string keptCalibrationFileName(std::string_view device);

// The file's text.
std::string keptCalibrationText(const KeptCalibration& kept);

// What a file says: the kept values, or why it holds none that can be used.
struct KeptCalibrationRead {
    enum class Status {
        Kept,    // values holds what was kept for the device
        Damaged, // the text is not a whole, unchanged file for the device
    };
    Status status = Status::Damaged;
    KeptCalibration kept;
};

// Reads a file's text for device; the values keep their file order. Only the names and values
// are taken from the file: the display form comes from the caller's own values.
KeptCalibrationRead readKeptCalibration(std::string_view text, std::string_view device);

// A value as the messages show it: "OSCCAL = 0x3480", "BG = 2"; the values joined by "　".
std::string calibrationValueText(const CalibrationValue& value);
std::string calibrationValuesText(const CalibrationValues& values);

// The kept values under the names of wanted, in wanted's order and display form; nullopt when
// one of the names was not kept.
std::optional<CalibrationValues> keptValuesFor(const KeptCalibration& kept,
                                               const CalibrationValues& wanted);

} // namespace corvex
