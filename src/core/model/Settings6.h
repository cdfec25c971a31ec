#pragma once
// The values of the settings section "Settings6" as the program uses them, one member per key,
// named as the key. Each starts at the default a first run sees; SettingsKeys.h reads them
// from and writes them to the settings store.

#include <cstdint>
#include <string>

namespace corvex {

struct Settings6 {
    std::int16_t ComNo = 0; // COM port of the board; 0: none chosen yet
    std::string Com;        // the firmware updater's port list text (written, never read)
    std::string Speed = "?";
    std::string FirmModule;     // first 10 characters of the board's identity reply
    std::int32_t deviceNew = 0; // list position of the chosen device
    std::string deviceName;     // its name, which finds it again when the list has changed
    bool SkipMode = false;      // skip the blank check when programming
    bool mnuComMode1 = false;   // communication mode 1: RTS line off
    bool mnuBoardInfomation = true;
    // Window positions and the main window's height, twips.
    float MainLeft = 100, MainTop = 100, MainHeight = 7860;
    float BoardLeft = 0, BoardTop = 0;
    float ExtPgmLeft = 100, ExtPgmTop = 100;
    float EepromDataModifyLeft = 0, EepromDataModifyTop = 0;
    float SPSLeft = 100, SPSTop = 100;
    // Folder of the last file opened; then the recent entries, newest first: folder, four
    // blanks, device name.
    std::string OPEN_DIR0, OPEN_DIR1, OPEN_DIR2, OPEN_DIR3, OPEN_DIR4, OPEN_DIR5;
    // Device list positions of the recent entries, decimal text (empty when none).
    std::string OPEN_Device1, OPEN_Device2, OPEN_Device3, OPEN_Device4, OPEN_Device5;
    std::string SAVE_DIR, SAVE_DIR_asm;
    std::string AsmFilePath, AsmFilePathWithFileName;
    std::string AsmOption = "/q";
    std::string AsmAfter = "lst";
    bool EditerA = true;          // open files with the text editor
    bool EditerB = false;         // open files with the program associated with them
    std::int16_t CCSC_option = 0; // 1: a device tag in a HEX file selects the device
    std::int16_t Display_option = 0;
};

} // namespace corvex
