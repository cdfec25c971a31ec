// The event table of the main window's device panel: the configuration grids and their
// drop-down editor, the ID editors, the calibration editors and the OSCCAL box.
#include "ui/windows/frmMain.h"

#include "forms/EventRow.h"

namespace corvex::ui {

// Called by connectEvents after the main table. Its rows cover the configuration grids, the ID and
// calibration editors and a few focus events. HFGrid is named without an index, although seven
// grids share that name. Text_ID1 to Text_ID4 each get their own Change, Click and LostFocus rows.
// Among the calibration combo boxes, the rows here connect only the PIC16-tab ones and those
// inside SSTab91X.
void frmMain::connectPanelEvents() {
    // Local const table of the panel's rows; besides the editors it covers SSTab91X and
    // SSTab_Config clicks and the two buffer views' GotFocus.
    const forms::EventRow<frmMain> events[] = {
        CORVEX_EVENT(frmMain, HFGrid, Click),
        CORVEX_EVENT(frmMain, HFGrid, RowColChange),
        CORVEX_EVENT(frmMain, HFGrid, KeyDown),
        CORVEX_EVENT(frmMain, CmbInit, Click),
        CORVEX_EVENT(frmMain, CmbInit, KeyDown),
        CORVEX_EVENT(frmMain, SSTab_Config, Click),
        CORVEX_EVENT(frmMain, Combo_device, GotFocus),
        CORVEX_EVENT(frmMain, RichTxtPgmMem, GotFocus),
        CORVEX_EVENT(frmMain, rText_EepromMem, GotFocus),
        CORVEX_EVENT(frmMain, Text_ID, Change),
        CORVEX_EVENT(frmMain, Text_ID, Click),
        CORVEX_EVENT(frmMain, Text_ID, KeyPress),
        CORVEX_EVENT(frmMain, Text_ID, LostFocus),
        CORVEX_EVENT(frmMain, Text_ID1, Change),
        CORVEX_EVENT(frmMain, Text_ID2, Change),
        CORVEX_EVENT(frmMain, Text_ID3, Change),
        CORVEX_EVENT(frmMain, Text_ID4, Change),
        CORVEX_EVENT(frmMain, Text_ID1, Click),
        CORVEX_EVENT(frmMain, Text_ID2, Click),
        CORVEX_EVENT(frmMain, Text_ID3, Click),
        CORVEX_EVENT(frmMain, Text_ID4, Click),
        CORVEX_EVENT(frmMain, Text_ID1, LostFocus),
        CORVEX_EVENT(frmMain, Text_ID2, LostFocus),
        CORVEX_EVENT(frmMain, Text_ID3, LostFocus),
        CORVEX_EVENT(frmMain, Text_ID4, LostFocus),
        CORVEX_EVENT(frmMain, Chk_12F_CalibData_Select, Click),
        CORVEX_EVENT(frmMain, Chk_12F_CalibData_Select, GotFocus),
        CORVEX_EVENT(frmMain, Chk_UseFileData, Click),
        CORVEX_EVENT(frmMain, Chk_UseFileData, GotFocus),
        CORVEX_EVENT(frmMain, Check_Parity_Disp, Click),
        CORVEX_EVENT(frmMain, Combo_FCAL, GotFocus),
        CORVEX_EVENT(frmMain, Combo_BOR, GotFocus),
        CORVEX_EVENT(frmMain, Combo_POR, GotFocus),
        CORVEX_EVENT(frmMain, Combo_FCAL_91X, GotFocus),
        CORVEX_EVENT(frmMain, Combo_BOR_91X, GotFocus),
        CORVEX_EVENT(frmMain, Combo_POR_91X, GotFocus),
        CORVEX_EVENT(frmMain, Combo_LVD_91X, GotFocus),
        CORVEX_EVENT(frmMain, Combo_WUR_63X, GotFocus),
        CORVEX_EVENT(frmMain, SSTab91X, Click),
        CORVEX_EVENT(frmMain, Text_OSCCAL_Data, Change),
        CORVEX_EVENT(frmMain, Text_OSCCAL_Data, GotFocus),
    };
    // Connects the panel table; unlike connectEvents, nothing is chained after it.
    forms::connectEvents(*this, events);
}

} // namespace corvex::ui
