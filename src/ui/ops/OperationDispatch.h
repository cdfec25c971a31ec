#pragma once
// Which family procedures an operation command runs for a device name: the device table gives
// the device's module (and the variant of the module's row it takes), and one data table gives
// each module's row: per command, the steps of its cell. A cell calls the procedures of the
// row's module (or of another module where the row says so) in order, with the few extra steps
// some rows have (the calibration switch before an erase, a status text, a pause, a port
// release). A device without a module, an empty cell, a module that is not built or a slot the
// module leaves empty means the command's own path.

#include "core/model/RunState.h"
#include "families/FamilyModule.h"
#include "run/MainCommandClosing.h"
#include "run/OperationCommand.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace corvex {
class App;
}

namespace corvex::ui {

struct CellStep {
    enum class Kind {
        Call,              // the module's procedure in `slot`
        CalibrationSelect, // Chk_12F_CalibData_Select of frmMain checked
        Status,            // `text` on the status line
        PauseAndYield,     // 1000 ms, then one yield to the message loop
        ReleasePort,       // Mod_MCU::Com_Release
        ForgetConfigRead,  // CFG_Read_Flag cleared: the grid no longer shows the words as read
    };
    // What a call step's failure (anything but "OK" in `result`) does to its cell.
    enum class Failure {
        Unread, // the result is not looked at
        Stops,  // the cell ends at the step
        // The cell runs on and fails: the status steps after it are left out and the status
        // line ends with the text of the first such step that failed, in its colour (an erase
        // that takes the code protection, either read of a program-memory read); a later one's
        // text is shown again below it.
        Decides,
        // The cell runs on; when a step that decides the cell failed, the step's text is shown
        // again below the status line at the cell's end. The deciding step's erase takes the
        // step's area too, so once it succeeds the step's failure is moot.
        Covered,
    };
    Kind kind = Kind::Call;
    families::Procedure families::FamilyModule::*slot = nullptr;
    std::string_view module = {}; // Call: another module's procedure; empty: the row's module
    std::string StepResults::*result = nullptr; // Call: the run-state result it leaves
    Failure failure = Failure::Unread;
    std::string_view text = {}; // Status
};

using Cell = std::span<const CellStep>;

struct DispatchRow {
    std::string_view module;
    std::string_view variant; // "" for the module's own row, else the device table's variant
    std::array<Cell, run::kOperationCommands> cells;
};

// The table, for tests.
std::span<const DispatchRow> dispatchRows();

// The row of a device name: the row of its module and variant in the device table; nullptr
// for a device without a module (or without a row for it).
const DispatchRow* dispatchRowOf(std::string_view device);

enum class DispatchOutcome {
    OwnPath, // no case for this device and command: the command's own path runs
    Done,    // the cell ran to its end; the procedures did the command's work
    Stopped, // a step that stops or decides the cell failed
};

// How the module of device's row enables the controls again when a frame closes one of its
// main-window runs: the main window's way for a device without a row or a built module.
run::ControlsBack controlsBackOf(std::string_view device);

// The main-window command whose whole run (a module's Blank_All, Verify_All, Program_All or
// Read_All) the cell of command runs for device, as some area buttons of the extended window
// do; nullopt when it runs none.
std::optional<run::OperationCommand> wholeRunIn(std::string_view device,
                                                run::OperationCommand command);

// Runs the cell of command for device when every procedure it names is among modules (the
// built modules in the program).
DispatchOutcome dispatch(App& app, std::string_view device, run::OperationCommand command,
                         std::span<const families::FamilyModule* const> modules);
DispatchOutcome dispatch(App& app, std::string_view device, run::OperationCommand command);

} // namespace corvex::ui
