// The main window's event table: each event connected to the handler of the same name.
#include "ui/windows/frmMain.h"

#include "forms/EventRow.h"

namespace corvex::ui {

// Connects the window's own Load and Unload events and its top-row, label and menu events from one
// table. It then has connectPanelEvents add the device-panel table, so the two tables together
// give the window's full set of connections. Controls or menu entries with no row in either table
// get no handler. Examples are separators, the hidden nmuDevice entries, TxtInit and the 12F683
// combo boxes.
void frmMain::connectEvents() {
    // Each row pairs a member of frmMain with one event. A member can appear more than once, as
    // Command_com does for Click and GotFocus, and Label_FirmwareVersion does for Click and
    // DblClick. The names version, confirm, exit and nmuindex are menu entries from the menus
    // file, not controls.
    const forms::EventRow<frmMain> events[] = {
        CORVEX_EVENT(frmMain, Form, Load),
        CORVEX_EVENT(frmMain, Form, Unload),
        CORVEX_EVENT(frmMain, Combo_device, Click),
        CORVEX_EVENT(frmMain, Command_blank, Click),
        CORVEX_EVENT(frmMain, Command_Verify, Click),
        CORVEX_EVENT(frmMain, Command_program, Click),
        CORVEX_EVENT(frmMain, Command_read, Click),
        CORVEX_EVENT(frmMain, Cmd_Extend_Program, Click),
        CORVEX_EVENT(frmMain, Cmd_open, Click),
        CORVEX_EVENT(frmMain, Cmd_save, Click),
        CORVEX_EVENT(frmMain, mnuFileOpen, Click),
        CORVEX_EVENT(frmMain, mnuFileSave, Click),
        CORVEX_EVENT(frmMain, nmuFile1, Click),
        CORVEX_EVENT(frmMain, nmuFile2, Click),
        CORVEX_EVENT(frmMain, nmuFile3, Click),
        CORVEX_EVENT(frmMain, nmuFile4, Click),
        CORVEX_EVENT(frmMain, nmuFile5, Click),
        CORVEX_EVENT(frmMain, nmuHistryClear, Click),
        CORVEX_EVENT(frmMain, mnuRELOAD, Click),
        CORVEX_EVENT(frmMain, mnuPcBufferMemoryClear, Click),
        CORVEX_EVENT(frmMain, mnuPcBufferMemory_0, Click),
        CORVEX_EVENT(frmMain, nmuMemStatus, Click),
        CORVEX_EVENT(frmMain, mnuSerialPgmSetting, Click),
        CORVEX_EVENT(frmMain, mnuFirmwareUpdate, Click),
        CORVEX_EVENT(frmMain, version, Click),
        CORVEX_EVENT(frmMain, nmuindex, Click),
        CORVEX_EVENT(frmMain, mnuBoardAmend, Click),
        CORVEX_EVENT(frmMain, mnuHelp, Click),
        CORVEX_EVENT(frmMain, confirm, Click),
        CORVEX_EVENT(frmMain, Command_com, Click),
        CORVEX_EVENT(frmMain, Command_com, GotFocus),
        CORVEX_EVENT(frmMain, Label_FirmwareVersion, Click),
        CORVEX_EVENT(frmMain, Label_FirmwareVersion, DblClick),
        CORVEX_EVENT(frmMain, Cmd_BeforeModule, Click),
        CORVEX_EVENT(frmMain, Label_Ver, Click),
        CORVEX_EVENT(frmMain, Lbl_PcVersion, Click),
        CORVEX_EVENT(frmMain, LblCheckSUM, Click),
        CORVEX_EVENT(frmMain, mnuBlankSkip, Click),
        CORVEX_EVENT(frmMain, mnuComMode1, Click),
        CORVEX_EVENT(frmMain, mnuBoardInfomation, Click),
        CORVEX_EVENT(frmMain, mnuLock, Click),
        CORVEX_EVENT(frmMain, mnuPowerOptuion, Click),
        CORVEX_EVENT(frmMain, mnuVppCheck, Click),
        CORVEX_EVENT(frmMain, mnuLogFileOpen, Click),
        CORVEX_EVENT(frmMain, exit, Click),
        CORVEX_EVENT(frmMain, mnuMPASMsetting, Click),
        CORVEX_EVENT(frmMain, mnuSourceOpen, Click),
        CORVEX_EVENT(frmMain, mnuASMwithRELOAD, Click),
        CORVEX_EVENT(frmMain, mnuAsmReloadProgram, Click),
        CORVEX_EVENT(frmMain, mnuEditer, Click),
        CORVEX_EVENT(frmMain, mnuSerch, Click),
    };
    // Passes the whole local table to forms::connectEvents in one call; the table is const and is
    // rebuilt on each call.
    forms::connectEvents(*this, events);
    // The device-panel events are connected last, after the rows above.
    connectPanelEvents();
}

} // namespace corvex::ui
