#pragma once
// What every run that erases a chip with factory calibration does with that calibration just
// before the erase, whatever the family: an intact chip's values are kept in the work folder,
// in an entry of their own beside those of other chips (until the chip holds them again), so
// that a run cut off after its erase does not lose them; a chip whose values are already erased
// (an earlier run was cut off) is not erased again with those values to be written back: the
// run stops and offers the kept entries, one after the other (a chip erased whole shows nothing
// that tells whose they are: the user knows the chip; one that still holds some of its values
// is offered the entries that agree with them), or, without them, the panel's values, and goes
// on only after the user's yes.

#include "core/model/KeptCalibration.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvex {
class App;
}

namespace corvex::run {

struct CalibrationCheck {
    // The chip's calibration values as read before the erase, as the messages name them.
    CalibrationValues chip;
    // Every one of them has the form of a calibration value: they are worth keeping.
    bool intact = true;
    // The erase takes them from the chip (else the board keeps them on the chip).
    bool taken = true;
    // The run would write erased values back: the chip's own values are to be used and are
    // not intact.
    bool erased = false;
    // The chip's own values are to be written back after the erase (else the panel's).
    bool ownValues = false;
    // The values an erase leaves, under the names of chip, for those whose form cannot say
    // whether they were erased (the band-gap bits, a 14-bit calibration word). The chip holding
    // one of them while the kept file holds another value for it is a chip whose run was cut
    // off after its erase with only some values written back: its values are erased too, and
    // the kept file is not replaced by them.
    CalibrationValues erasedForms{};
    // The chip's values whose form shows that the chip still holds them as its own (an intact
    // OSCCAL word, a calibration word that is not erased), under the names of chip. A chip that
    // holds some of its values is offered only the kept entries that agree with every one of
    // them; where none agrees, or it holds none, every entry is offered.
    CalibrationValues held{};
    // The panel's values under the names of chip; nullopt when its boxes hold none usable.
    std::optional<CalibrationValues> typed{};
    // What stops: "プログラミング" or "消去".
    std::string_view operation = "プログラミング";
};

struct CalibrationChoice {
    enum class Source {
        Chip,  // the chip's own values, as before
        Kept,  // the values kept in the work folder
        Typed, // the panel's values
        Stop,  // none: the run stops before its erase
    };
    Source source = Source::Chip;
    CalibrationValues values{};
    // A stop's status line, also shown on the status line already.
    std::string stopStatus{};
};

CalibrationChoice calibrationBeforeErase(App& app, const CalibrationCheck& check);

} // namespace corvex::run
