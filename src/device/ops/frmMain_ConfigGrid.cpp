// The main window's handlers of the configuration grids and their drop-down editor.
#include "ui/windows/frmMain.h"

#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "device/ops/ConfigGrid.h"

#include <algorithm>

namespace corvex::ui {

namespace {

// Key codes of KeyDown.
constexpr int vbKeyReturn = 13;
constexpr int vbKeyEscape = 27;
constexpr int vbKeyF2 = 113;

} // namespace

void frmMain::HFGrid_Click(int Index) {
    Mod_HFGrid::CFG_Word_Update(app_, Index);
}

void frmMain::HFGrid_RowColChange(int Index) {
    if (!app_.device.panel.gridMoving)
        Mod_HFGrid::HFGrid_Cell_Edit(app_, Index);
}

void frmMain::CmbInit_Click() {
    if (app_.device.panel.gridMoving)
        return;
    GridMoves moving(app_);
    const int Index = std::clamp(SSTab_Config.Tab() + 1, 1, ConfigWordCount);
    forms::FlexGrid& grid = HFGrid[Index];
    const bool fromKeyboard = ActiveControl() == &CmbInit;
    if (!CmbInit.Text().empty())
        grid.TextMatrix(grid.Row, 1) = CmbInit.Text();
    Mod_HFGrid::CFG_Word_Update(app_, Index);
    CmbInit.Visible = false;
    grid.Row = grid.Rows - 1;
    grid.Col = 1;
    // A choice made with the keys leaves the keys in the grid.
    if (fromKeyboard)
        grid.SetFocus();
}

void frmMain::HFGrid_KeyDown(int Index, int& keyCode, int) {
    // Enter or F2 on a setting cell takes the keys to its drop-down editor.
    if ((keyCode == vbKeyReturn || keyCode == vbKeyF2) && CmbInit.Visible() &&
        CmbInit.containerTab() == Index - 1) {
        CmbInit.SetFocus();
        keyCode = 0;
    }
}

void frmMain::CmbInit_KeyDown(int& keyCode, int) {
    // Escape closes the drop-down editor without a choice.
    if (keyCode == vbKeyEscape) {
        CmbInit.Visible = false;
        HFGrid[std::clamp(SSTab_Config.Tab() + 1, 1, ConfigWordCount)].SetFocus();
        keyCode = 0;
    }
}

void frmMain::SSTab_Config_Click(int) {
    Module1::msgCmt(app_, "", "");
    CmbInit.Visible = false;
}

void frmMain::Combo_device_GotFocus() {
    CmbInit.Visible = false;
}

void frmMain::RichTxtPgmMem_GotFocus() {
    CmbInit.Visible = false;
}

void frmMain::rText_EepromMem_GotFocus() {
    CmbInit.Visible = false;
}

} // namespace corvex::ui
