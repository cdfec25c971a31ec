#pragma once
// What subsystem "device description" keeps for the whole run: the device list read at
// start-up and the selected device's description (one member of App).

#include "device/model/DeviceDescription.h"
#include "device/model/DeviceFileCache.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corvex {

// The device panel's own flags.
struct DevicePanelState {
    // Text_ID and the four word boxes are in step (linked devices, four digits in Text_ID).
    bool ID_Link_Flag = false;
    // The program itself is moving a grid's current cell or filling the drop-down editor:
    // the grid's and the editor's events are not the user's and start nothing.
    bool gridMoving = false;
};

struct DeviceState {
    // Start-up read: the listed device names in file order and the file's version text.
    std::vector<std::string> Device_List;
    std::string Ini_Version;
    // device6.ini as last read: the start-up read and each selection take its index, which
    // follows the file when it changes on disk.
    DeviceFileCache file;
    // 0: the last read went well; 1: the start-up read failed; -1: the last section read
    // failed, Ini_Error_Msg says why.
    std::int16_t Ini_Error = 0;
    std::string Ini_Error_Msg;

    // The selected device's name exactly as listed; "" while none is selected.
    std::string Device_Name;
    // The selected device's section, comment table and grid option names.
    DeviceSectionTable Device_Section;
    std::vector<CmtRow> CMT_Table;
    std::array<std::vector<std::string>, ConfigWordCount + 1> Grid_Options;
    DeviceValues values;

    DevicePanelState panel;

    // Set by the first device selection that reaches the firmware check: from then on the
    // check also speaks without a board.
    bool Device_Selected_Once = false;

    // While set, device selection does not ask the power-up question (start-up holds it until
    // the device it ends with is known; PowerUpQuestion.h).
    bool powerUpQuestionHeld = false;
};

} // namespace corvex
