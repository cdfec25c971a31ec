#pragma once
// Calibration values read from chips and kept in the work folder until a run has written
// and verified them again, so that a run cut off between its erase and the write of the
// calibration does not lose them for good. One small text file per device name, one entry per
// chip, in the order they were saved:
//
//   DEVICE=PIC12F675
//   SAVED=2026/01/05 9:03:07
//   OSCCAL=3480
//   BG=2
//   CHECK=5A1C
//   DEVICE=PIC12F675
//   SAVED=2026/01/06 14:10:52
//   ...
//
// A value is a name and up to four hexadecimal digits. An entry's CHECK is the CRC-16 (CCITT,
// start 0xFFFF) of every byte of the entry before that line: a file cut short, edited by hand
// or damaged on the disk reads as damaged, never as a value. A file of one entry is the file
// the program has always written for one chip.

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

// The text of one entry, and of a file of entries.
std::string keptCalibrationText(const KeptCalibration& kept);
std::string keptCalibrationText(const std::vector<KeptCalibration>& entries);

// What a file says: the kept entries, or why it holds none that can be used.
struct KeptCalibrationRead {
    enum class Status {
        Kept,    // entries holds what was kept for the device, at least one entry
        Damaged, // the text is not a whole, unchanged file for the device
    };
    Status status = Status::Damaged;
    std::vector<KeptCalibration> entries;
};

// Reads a file's text for device; the entries and their values keep their file order. Only the
// names and values are taken from the file: the display form comes from the caller's own values.
KeptCalibrationRead readKeptCalibration(std::string_view text, std::string_view device);

// Whether kept holds each of values under its name, whatever their order and form; and whether
// an entry holds exactly these values.
bool holdsValues(const CalibrationValues& kept, const CalibrationValues& values);
bool sameValues(const CalibrationValues& kept, const CalibrationValues& values);

// A value as the messages show it: "OSCCAL = 0x3480", "BG = 2"; the values joined by "　".
std::string calibrationValueText(const CalibrationValue& value);
std::string calibrationValuesText(const CalibrationValues& values);

// The kept values under the names of wanted, in wanted's order and display form; nullopt when
// one of the names was not kept.
std::optional<CalibrationValues> keptValuesFor(const KeptCalibration& kept,
                                               const CalibrationValues& wanted);

} // namespace corvex
