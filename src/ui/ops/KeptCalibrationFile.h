#pragma once
// The kept calibration values of the selected device in the work folder: looked up before
// an erase that finds the chip's calibration erased, saved before an erase that takes the
// chip's values, and forgotten once a run has written and verified them. A missing work
// folder keeps nothing; a folder that cannot be written is reported by the caller.

#include "core/model/KeptCalibration.h"

#include <string>

namespace corvex {
class App;
}

namespace corvex::ui {

// The kept file of the selected device; empty without a work folder.
std::string keptCalibrationPath(App& app);

struct KeptCalibrationLookup {
    enum class Status {
        None,    // nothing kept for the device
        Kept,    // kept holds the values
        Damaged, // a file is there but cannot be used (damaged, for another device, unreadable)
    };
    Status status = Status::None;
    KeptCalibration kept{};
};

KeptCalibrationLookup lookUpKeptCalibration(App& app);

enum class KeptCalibrationSave {
    Saved,
    NoWorkFolder, // the program has no work folder (nothing is kept anywhere)
    Failed,       // the file could not be written
};

// Saves the chip's values with the date and time.
KeptCalibrationSave saveKeptCalibration(App& app, const CalibrationValues& values);

// Removes the device's kept file, if any.
void forgetKeptCalibration(App& app);

} // namespace corvex::ui
