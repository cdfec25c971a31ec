#pragma once
// A device-family module: the procedures that the operation commands of the main window and of
// the extended window reach by device name, and the family's set-up at device selection. A
// module fills the slots it has; an empty slot is a command the family leaves to the
// command's own path. The dispatch tables of the commands say which slots each device name's
// row calls and in which order; after a slot the run state holds the step's result under its
// name.
//
// A family built on a shared engine fills its slots with the engine's procedures bound to the
// family's profile (a template on a constant profile gives a plain function pointer;
// SlotBinder.h, which also says how step results pass).

#include "run/MainCommandClosing.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace corvex {

class App;

namespace families {

using Procedure = void (*)(App& app);

struct FamilyModule {
    std::string_view name; // the module name the dispatch tables use, e.g. "PIC16F6XX"

    // Main window: blank check, verify, program, read.
    Procedure Blank_All = nullptr;
    Procedure Verify_All = nullptr;
    Procedure Program_All = nullptr;
    Procedure Read_All = nullptr;

    // Extended window: erase, write, verify and read by area.
    Procedure Chip_Erase = nullptr;
    Procedure Erase_EE = nullptr;
    Procedure Erase_PGM = nullptr;
    Procedure Erase_Block = nullptr;
    Procedure Erase_CFG = nullptr;
    Procedure Write_EE_All = nullptr;
    Procedure Write_PGM_CFG = nullptr;
    Procedure Write_EE = nullptr;
    Procedure Verify_EE = nullptr;
    Procedure Write_PGM = nullptr;
    Procedure Verify_PGM = nullptr;
    Procedure Read_PGM = nullptr;
    Procedure Read_CFG = nullptr;
    Procedure Read_EE = nullptr;

    // Device selection: the family's set-up after the panel is laid out.
    Procedure Device_Init = nullptr;

    // For a module that tells its devices by the device field of the chip's ID word, the
    // revision bits below the field: the field of a device is the device table's devid shifted
    // right by these. 0 for a module that takes the expected ID from the device list, or has
    // none.
    unsigned deviceIdShift = 0;

    // The calibration words the module's sheet keeps across an erase (0 for none).
    std::size_t calibrationWords = 0;

    // What the frame that ran one of the main-window runs above enables again when it closes
    // the run.
    run::ControlsBack controlsBack = run::ControlsBack::MainWindow;
};

} // namespace families
} // namespace corvex
