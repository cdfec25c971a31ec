#pragma once
// The main window: its controls, its design table (frmMain_Design.cpp) and menu table
// (frmMain_Menus.cpp), and its handlers. A handler is a method named after the control and
// the event (Command_program_Click), declared here, defined in the operations
// (ui/ops/frmMain_<topic>.cpp) and connected by a row of the event table (frmMain_Events.cpp).
//
// Controls are declared back to front: a later control lies above an earlier one in the same
// container. Positions are in twips within the container.

#include "forms/CheckBox.h"
#include "forms/ComboBox.h"
#include "forms/CommandButton.h"
#include "forms/CommonDialog.h"
#include "forms/ControlArray.h"
#include "forms/FlexGrid.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/Menu.h"
#include "forms/ProgressBar.h"
#include "forms/RichTextBox.h"
#include "forms/TabControl.h"
#include "forms/TextBox.h"

namespace corvex {
class App;
}

namespace corvex::ui {

class frmMain final : public forms::Form {
public:
    explicit frmMain(App& app);

    // The fixed width of the window, set at every load.
    static constexpr int designWidth = 10710;

    // Background band behind everything.
    forms::Label Label_back{*this, "Label_back"};

    // Top row: file buttons and operation buttons.
    forms::CommandButton Cmd_open{*this, "Cmd_open"};
    forms::CommandButton Cmd_save{*this, "Cmd_save"};
    forms::CommandButton Command_com{*this, "Command_com"};
    forms::CommandButton Command_program{*this, "Command_program"};
    forms::CommandButton Cmd_Extend_Program{*this, "Cmd_Extend_Program"};
    forms::CommandButton Command_read{*this, "Command_read"};
    forms::CommandButton Command_Verify{*this, "Command_Verify"};
    forms::CommandButton Command_blank{*this, "Command_blank"};

    // Device area.
    forms::Label Label8{*this, "Label8"};
    forms::ComboBox Combo_device{*this, "Combo_device"};
    forms::Label Label2{*this, "Label2"};
    forms::Label LblCheckSUM{*this, "LblCheckSUM"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label_pm_size{*this, "Label_pm_size"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label_ed_size{*this, "Label_ed_size"};

    // Information tab control and what its tabs hold.
    forms::TabControl SSTab_MCU_Information{*this, "SSTab_MCU_Information"};
    // Tab 0 "12C/F,16F".
    forms::Label Label_CalibInfo{*this, "Label_CalibInfo"};
    forms::TextBox Lbl_Calib_ReadWrite_Data{*this, "Lbl_Calib_ReadWrite_Data"};
    forms::Label Label_Calib{*this, "Label_Calib"};
    forms::TextBox Text_Calib_Data{*this, "Text_Calib_Data"};
    forms::Label Label_BG{*this, "Label_BG"};
    forms::TextBox Text_BG{*this, "Text_BG"};
    // Tab 1 "16C715".
    forms::CheckBox Check_Parity_Disp{*this, "Check_Parity_Disp"};
    // Tab 2 "PIC18".
    forms::Label Label_dvid1{*this, "Label_dvid1"};
    forms::Label Label_DEV_id{*this, "Label_DEV_id"};
    forms::Label Label_DEV_rev{*this, "Label_DEV_rev"};
    // Tab 3 "PIC16".
    forms::ControlArray<forms::Label> Label10{*this, "Label10"};
    forms::TextBox Text_ID1{*this, "Text_ID1"};
    forms::TextBox Text_ID2{*this, "Text_ID2"};
    forms::TextBox Text_ID3{*this, "Text_ID3"};
    forms::TextBox Text_ID4{*this, "Text_ID4"};
    forms::ControlArray<forms::Label> Label11{*this, "Label11"};
    forms::ComboBox Combo_FCAL{*this, "Combo_FCAL"};
    forms::ComboBox Combo_POR{*this, "Combo_POR"};
    forms::ComboBox Combo_BOR{*this, "Combo_BOR"};
    forms::TabControl SSTab91X{*this, "SSTab91X"};
    forms::ComboBox Combo_FCAL_91X{*this, "Combo_FCAL_91X"};
    forms::ComboBox Combo_POR_91X{*this, "Combo_POR_91X"};
    forms::ComboBox Combo_BOR_91X{*this, "Combo_BOR_91X"};
    forms::ComboBox Combo_WUR_63X{*this, "Combo_WUR_63X"};
    forms::ComboBox Combo_LVD_91X{*this, "Combo_LVD_91X"};
    // Tab 4 "12F683".
    forms::Label Lbl_FCAL{*this, "Lbl_FCAL"};
    forms::ComboBox Cmb_FCAL_Calib{*this, "Cmb_FCAL_Calib"};
    forms::Label Lbl_POR{*this, "Lbl_POR"};
    forms::ComboBox Cmb_POR_Calib{*this, "Cmb_POR_Calib"};
    forms::Label Lbl_BOD{*this, "Lbl_BOD"};
    forms::ComboBox Cmb_BOD_Calib{*this, "Cmb_BOD_Calib"};
    // Tab 5 " 10F/12F50X".
    forms::Label Label1{*this, "Label1"};
    forms::TextBox Text_OSCCAL_Info{*this, "Text_OSCCAL_Info"};
    forms::Label Label6{*this, "Label6"};
    forms::TextBox Text_OSCCAL_Data{*this, "Text_OSCCAL_Data"};
    forms::Label Label7{*this, "Label7"};
    forms::Label Label9{*this, "Label9"};
    forms::TextBox Text_BackUpOSC_Data{*this, "Text_BackUpOSC_Data"};
    forms::CheckBox Chk_UseFileData{*this, "Chk_UseFileData"};

    // ID word and silicon information, over the information tabs.
    forms::Frame Frame2{*this, "Frame2"};
    forms::Label Label_IDword{*this, "Label_IDword"};
    forms::TextBox Text_ID{*this, "Text_ID"};
    forms::Label Lbl_div{*this, "Lbl_div"};
    forms::Label Lbl_ID_Dev{*this, "Lbl_ID_Dev"};
    forms::Label Lbl_rev{*this, "Lbl_rev"};
    forms::Label Lbl_ID_Rev{*this, "Lbl_ID_Rev"};
    forms::CheckBox Chk_12F_CalibData_Select{*this, "Chk_12F_CalibData_Select"};

    // Configuration tab control: grid HFGrid(n) on tab n-1, the cell editors on tab 0.
    forms::TabControl SSTab_Config{*this, "SSTab_Config"};
    forms::ControlArray<forms::FlexGrid> HFGrid{*this, "HFGrid"};
    forms::ComboBox CmbInit{*this, "CmbInit"};
    forms::TextBox TxtInit{*this, "TxtInit"};

    // Buffer views and status.
    forms::RichTextBox RichTxtPgmMem{*this, "RichTxtPgmMem"};
    forms::RichTextBox rText_EepromMem{*this, "rText_EepromMem"};
    forms::Frame Frame5{*this, "Frame5"};
    forms::Label LabelCmt{*this, "LabelCmt"};
    forms::ProgressBar P_Bar{*this, "P_Bar"};
    forms::Label Lbl_Persent{*this, "Lbl_Persent"};
    forms::Label Lbl_PcVersion{*this, "Lbl_PcVersion"};
    forms::Label Label_Ver{*this, "Label_Ver"};
    forms::Label Label_FirmwareVersion{*this, "Label_FirmwareVersion"};
    forms::CommandButton Cmd_BeforeModule{*this, "Cmd_BeforeModule"};

    // Hidden at design; nothing shows them.
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::Label Text_Config1{*this, "Text_Config1"};
    forms::Label Text_Config2{*this, "Text_Config2"};
    forms::Label Label5{*this, "Label5"};
    forms::Label Label_Debug{*this, "Label_Debug"};

    // Developer controls at or beyond the right edge; Form_Load hides all but Text4.
    forms::ControlArray<forms::TextBox> Text1{*this, "Text1"};
    forms::ControlArray<forms::Label> Label12{*this, "Label12"};
    forms::CommandButton Command4{*this, "Command4"};
    forms::TextBox Text2{*this, "Text2"};
    forms::TextBox Text3{*this, "Text3"};
    forms::TextBox Text4{*this, "Text4"};

    // The shared open and save dialog.
    forms::CommonDialog CommonDialog1{*this, "CommonDialog1"};

    // Menu "ﾌｧｲﾙ(&F)".
    forms::MenuItem file{*this, "file"};
    forms::MenuItem mnuFileOpen{*this, "mnuFileOpen"};
    forms::MenuItem mnuFileSave{*this, "mnuFileSave"};
    forms::MenuItem nmuB0{*this, "nmuB0"};
    forms::MenuItem nmuFile1{*this, "nmuFile1"};
    forms::MenuItem nmuFile2{*this, "nmuFile2"};
    forms::MenuItem nmuFile3{*this, "nmuFile3"};
    forms::MenuItem nmuFile4{*this, "nmuFile4"};
    forms::MenuItem nmuFile5{*this, "nmuFile5"};
    forms::MenuItem nmuDevice1{*this, "nmuDevice1"};
    forms::MenuItem nmuDevice2{*this, "nmuDevice2"};
    forms::MenuItem nmuDevice3{*this, "nmuDevice3"};
    forms::MenuItem nmuDevice4{*this, "nmuDevice4"};
    forms::MenuItem nmuDevice5{*this, "nmuDevice5"};
    forms::MenuItem nmuHistryClear{*this, "nmuHistryClear"};
    forms::MenuItem nmuB3{*this, "nmuB3"};
    forms::MenuItem mnuEditer{*this, "mnuEditer"};
    forms::MenuItem nmuB4{*this, "nmuB4"};
    forms::MenuItem mnuLogFileOpen{*this, "mnuLogFileOpen"};
    forms::MenuItem nmuB5{*this, "nmuB5"};
    forms::MenuItem exit{*this, "exit"};
    // Menu "ｵﾌﾟｼｮﾝ(&O)".
    forms::MenuItem option{*this, "option"};
    forms::MenuItem mnuLock{*this, "mnuLock"};
    forms::MenuItem mnuBlankSkip{*this, "mnuBlankSkip"};
    forms::MenuItem nmuC{*this, "nmuC"};
    forms::MenuItem mnuPcBufferMemoryClear{*this, "mnuPcBufferMemoryClear"};
    forms::MenuItem mnuPcBufferMemory_0{*this, "mnuPcBufferMemory_0"};
    forms::MenuItem nmuDD{*this, "nmuDD"};
    forms::MenuItem mnuSerch{*this, "mnuSerch"};
    forms::MenuItem nmuMemStatus{*this, "nmuMemStatus"};
    forms::MenuItem nmuF{*this, "nmuF"};
    forms::MenuItem mnuSerialPgmSetting{*this, "mnuSerialPgmSetting"};
    forms::MenuItem nmuI{*this, "nmuI"};
    forms::MenuItem confirm{*this, "confirm"};
    forms::MenuItem mnuComMode1{*this, "mnuComMode1"};
    forms::MenuItem mnuIII{*this, "mnuIII"};
    forms::MenuItem mnuBoardInfomation{*this, "mnuBoardInfomation"};
    forms::MenuItem mnuIIII{*this, "mnuIIII"};
    forms::MenuItem mnuPowerOptuion{*this, "mnuPowerOptuion"};
    forms::MenuItem mnuII{*this, "mnuII"};
    forms::MenuItem mnuVppCheck{*this, "mnuVppCheck"};
    // Menu "ｱｾﾝﾌﾞﾗ・ｺﾝﾊﾟｲﾗ(&C)".
    forms::MenuItem mnuAsmC{*this, "mnuAsmC"};
    forms::MenuItem mnuSourceOpen{*this, "mnuSourceOpen"};
    forms::MenuItem nmuC1{*this, "nmuC1"};
    forms::MenuItem mnuMPASMsetting{*this, "mnuMPASMsetting"};
    // Hidden menu "ｲﾝﾌｫﾒｰｼｮﾝ(&I)" and the commands on the menu bar itself.
    forms::MenuItem nmuInfo{*this, "nmuInfo"};
    forms::MenuItem mnuRELOAD{*this, "mnuRELOAD"};
    forms::MenuItem mnuASMwithRELOAD{*this, "mnuASMwithRELOAD"};
    forms::MenuItem mnuAsmReloadProgram{*this, "mnuAsmReloadProgram"};
    // Menu "ﾍﾙﾌﾟ(&H)".
    forms::MenuItem nmuHelp{*this, "nmuHelp"};
    forms::MenuItem info{*this, "info"};
    forms::MenuItem nmuindex{*this, "nmuindex"};
    forms::MenuItem mnuBoardAmend{*this, "mnuBoardAmend"};
    forms::MenuItem mnuH2bar{*this, "mnuH2bar"};
    forms::MenuItem mnuFirmwareUpdate{*this, "mnuFirmwareUpdate"};
    forms::MenuItem mnuH1bar{*this, "mnuH1bar"};
    forms::MenuItem mnuHelp{*this, "mnuHelp"};
    forms::MenuItem version{*this, "version"};
    forms::MenuItem mnuBar09{*this, "mnuBar09"};
    forms::MenuItem mnuFrmmainHight{*this, "mnuFrmmainHight"};

    // HEX file menus, recent files and the buffer fills (core/ops/frmMain_HexFiles.cpp).
    void mnuFileOpen_Click();
    void mnuFileDirectOpen(const std::string& Folder);
    void mnuRELOAD_Click();
    void nmuFile1_Click();
    void nmuFile2_Click();
    void nmuFile3_Click();
    void nmuFile4_Click();
    void nmuFile5_Click();
    void nmuHistryClear_Click();
    void mnuFileSave_Click();
    void Cmd_open_Click();
    void Cmd_save_Click();
    void mnuPcBufferMemoryClear_Click();
    void mnuPcBufferMemory_0_Click();

    // The operation buttons (ui/ops/frmMain_Operations.cpp): blank check, verify, program and
    // read of the chip in the socket. Command_program_Click is also the program step of other
    // commands.
    void Command_blank_Click();
    void Command_Verify_Click();
    void Command_program_Click();
    void Command_read_Click();
    // Opens the extended-programming window, sized for the device (ui/ops/frmExtend_Program.cpp).
    void Cmd_Extend_Program_Click();
    // Appends the line of a programming run to the operation log (run/OperationLog.cpp).
    void LOG_data_write();

    // Opens the program-memory usage window (core/ops/frmMemStatus.cpp).
    void nmuMemStatus_Click();
    // Shows the serial-number settings (ui/ops/frmMain_SerialPgmSetting.cpp).
    void mnuSerialPgmSetting_Click();

    // Device selection: makes the device shown in Combo_device the selected one
    // (device/ops/frmMain_DeviceSelection.cpp).
    void Combo_device_Click();

    // Source tools (tools/ops/frmMain_SourceTools.cpp): the settings window, the choice of the
    // source, the build with its reload and the build followed by programming, the editor.
    void mnuMPASMsetting_Click();
    void mnuSourceOpen_Click();
    void mnuASMwithRELOAD_Click();
    void mnuAsmReloadProgram_Click();
    void mnuEditer_Click();
    void mnuSerch_Click();

    // Window events. Form_Load places the window from the settings; Form_Unload releases the
    // port, stores the place and deletes the working files. The unload of the main window ends the
    // program: main() quits when frmMain's Loaded turns false.
    void Form_Load();
    void Form_Unload(int& cancel);

    // Help menu (ui/ops/frmMain_Help.cpp): the firmware update window, modally, and the board
    // asked again after an update; the version window; the device index; the production check
    // document and the help file.
    void mnuFirmwareUpdate_Click();
    void version_Click();
    void nmuindex_Click();
    void mnuBoardAmend_Click();
    void mnuHelp_Click();

    // The port (ui/ops/frmMain_Port.cpp): the port dialog and the board search after it, the
    // search on a double click of the firmware label, the board model of the last search.
    void confirm_Click();
    void Command_com_Click();
    void Command_com_GotFocus();
    void Label_FirmwareVersion_DblClick();
    void Cmd_BeforeModule_Click();

    // Help texts of the information labels on the status line (ui/ops/frmMain_InfoLabels.cpp).
    void Label_FirmwareVersion_Click();
    void Label_Ver_Click();
    void Lbl_PcVersion_Click();
    void LblCheckSUM_Click();

    // Option menu check items and continuous programming (ui/ops/frmMain_Options.cpp).
    void mnuBlankSkip_Click();
    void mnuComMode1_Click();
    void mnuBoardInfomation_Click();
    void mnuLock_Click();

    // The board's power-up order and delay, and its voltage check (ui/ops/frmMain_Power.cpp).
    void mnuPowerOptuion_Click();
    void mnuVppCheck_Click();

    // File menu: the operation logs in the desktop's viewer, and the end of the program
    // (ui/ops/frmMain_Logs.cpp).
    void mnuLogFileOpen_Click();
    void exit_Click();

    // The caption of Lbl_PcVersion for a program version.
    static std::string versionCaption(int major, int minor, int revision);

    // The folder of the working files (temp.txt, the buffer view files ...), with a final
    // "/"; empty when the documents folder is unknown.
    std::string workFolder() const;

    // The device panel: the configuration grids and their drop-down editor
    // (device/ops/frmMain_ConfigGrid.cpp), the ID editors (frmMain_IdEditors.cpp), the
    // calibration editors and the OSCCAL box (frmMain_Calibration.cpp).
    void HFGrid_Click(int Index);
    void HFGrid_RowColChange(int Index);
    void HFGrid_KeyDown(int Index, int& keyCode, int shift);
    void CmbInit_Click();
    void CmbInit_KeyDown(int& keyCode, int shift);
    void SSTab_Config_Click(int previousTab);
    void Combo_device_GotFocus();
    void RichTxtPgmMem_GotFocus();
    void rText_EepromMem_GotFocus();
    void Text_ID_Change();
    void Text_ID_Click();
    void Text_ID_KeyPress(int& keyAscii);
    void Text_ID_LostFocus();
    void Text_ID1_Change();
    void Text_ID2_Change();
    void Text_ID3_Change();
    void Text_ID4_Change();
    void Text_ID1_Click();
    void Text_ID2_Click();
    void Text_ID3_Click();
    void Text_ID4_Click();
    void Text_ID1_LostFocus();
    void Text_ID2_LostFocus();
    void Text_ID3_LostFocus();
    void Text_ID4_LostFocus();
    void Chk_12F_CalibData_Select_Click();
    void Chk_12F_CalibData_Select_GotFocus();
    void Chk_UseFileData_Click();
    void Chk_UseFileData_GotFocus();
    void Check_Parity_Disp_Click();
    void Combo_FCAL_GotFocus();
    void Combo_BOR_GotFocus();
    void Combo_POR_GotFocus();
    void Combo_FCAL_91X_GotFocus();
    void Combo_BOR_91X_GotFocus();
    void Combo_POR_91X_GotFocus();
    void Combo_LVD_91X_GotFocus();
    void Combo_WUR_63X_GotFocus();
    void SSTab91X_Click(int previousTab);
    void Text_OSCCAL_Data_Change();
    void Text_OSCCAL_Data_GotFocus();

protected:
    void design() override;

private:
    void designMenus();
    void connectEvents();
    void connectPanelEvents();

    // The ID word box k (1 to 4) and the work of its handlers.
    forms::TextBox& idWordBox(int k);
    void idWordChange(int k);
    void idWordClick(int k);
    void idWordLostFocus(int k);
    void calibrationComboGotFocus(const forms::ComboBox& combo);
    // The board search (ui/ops/frmMain_Port.cpp), marked as a running operation so that an
    // operation button pressed while it waits for the board finds the port taken.
    void searchBoard();

    App& app_;
};

} // namespace corvex::ui
