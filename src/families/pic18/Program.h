#pragma once
// The programming run of the PIC18 engine behind the program button: device check, blank check
// with the overwrite question, chip erase, program memory and EEPROM written and verified, the
// ID and configuration bytes written and verified, the counted summary and the log line; the
// controls locked and the port released around it.

#include "app/App.h"
#include "families/pic18/Profile.h"

#include <functional>

#include <string>
#include <string_view>

namespace corvex::families::pic18 {

// run.steps.PGM_Result, run.steps.EE_Result and run.steps.CFG_Result hold the verifications'
// results ("OK" for an area whose verification did not run); run.counters.Pgm_Count counts the runs
// that got past the chip erase, run.counters.Pass_Count and run.counters.Error_Count those whose
// summary passed or failed. The log line carries this run's outcome: the summary, or the status
// line where the run stopped. A profile without data EEPROM leaves out its blank check (the area
// counts as blank), its writing and verification. The chip erase comes after the consent to
// overwrite, with the data EEPROM erases the sheet asks for before it; a failed erase ends the run.
void Program_All(App& app, const Profile& profile);

// Where the starts of the engine's programming runs differ.
struct RunStart {
    // The blank checks, each leaving its result in the run's step results.
    std::function<void()> blankCheck;
    // The status text when the program-memory blank check got no whole answer.
    std::string_view programNoAnswer;
    // The chip erase: its result.
    std::function<std::string()> erase;
    // The run says that the erase succeeded.
    bool announcesErased = false;
};

// The start of every PIC18 programming run, up to its steps: the device check; unless the
// menu skips it, the blank check with the overwrite question for a written chip; the chip
// erase with its texts; the run counted in run.counters.Pgm_Count. False when the run stops
// there, the status line saying why.
bool erasedForProgramming(App& app, const Profile& profile, const RunStart& start);

// What every PIC18 programming run does around its steps: the hourglass, the start time, the
// controls locked, the views redrawn (the EEPROM view when showsEeprom), the three results set
// to "OK"; then run, which returns false when the run stopped before its summary (the log line
// then takes the status line as it stands); then the log line. The frame that started the run
// releases the port, gives the controls back and puts the focus on the program button.
void programmingFrame(App& app, bool showsEeprom, const std::function<bool()>& run);

// The summary of a run that reached its end: it passes when every area verified; the box
// after a failure has a line for each area the profile's chips have.
void summarise(App& app, const Profile& profile);

} // namespace corvex::families::pic18
