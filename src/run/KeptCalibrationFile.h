#pragma once
// The kept calibration values of the selected device in the work folder, one entry per chip:
// looked up before an erase that finds a chip's calibration erased, an entry added before an
// erase that takes an intact chip's values, and that entry removed once the chip holds them
// again (its run has written and verified them, its erase has written them back and read them
// back). A missing work folder keeps nothing; a folder that cannot be written is reported by
// the caller.

#include "core/model/KeptCalibration.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvex {
class App;
}

namespace corvex::run {

// The kept file of the selected device; empty without a work folder.
std::string keptCalibrationPath(App& app);

struct KeptCalibrationLookup {
    enum class Status {
        None,    // nothing kept for the device
        Kept,    // entries holds the chips' values, at least one entry, oldest first
        Damaged, // a file is there but cannot be used (damaged, for another device, unreadable)
    };
    Status status = Status::None;
    std::vector<KeptCalibration> entries{};
};

KeptCalibrationLookup lookUpKeptCalibration(App& app);

enum class KeptCalibrationSave {
    Saved,
    NoWorkFolder, // the program has no work folder (nothing is kept anywhere)
    Failed,       // the file could not be written
};

// Keeps a chip's values with the date and time, after the entries of the other chips; an entry
// that holds the same values already stands for the chip (a chip is known by its values only),
// and a damaged file, which holds nothing that can be used, is replaced.
KeptCalibrationSave saveKeptCalibration(App& app, const CalibrationValues& values);

// Removes the entry of the chip the run took care of (RunState's Kept_Calibration_Entry), once
// its run has written and verified the chip's calibration; the other chips' entries stay, and
// the file goes with its last entry.
void forgetKeptCalibration(App& app);

// After an erase that wrote the chip's values back: when the run answers for an entry
// (RunState's Kept_Calibration_Entry), the run gives it up, readBack reads the values from the
// chip (nullopt: the read failed; it may change the run's state freely), and when they are the
// entry's values the chip holds them again and the entry is removed. False when they cannot be
// read or differ: the entry stays in the file for the chip's next run. True, with nothing
// read, when the run answers for no entry.
bool forgetKeptCalibrationIfHeld(App& app,
                                 const std::function<std::optional<CalibrationValues>()>& readBack);

} // namespace corvex::run
