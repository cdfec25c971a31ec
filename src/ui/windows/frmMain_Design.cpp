// Design values of the main window's controls: captions, places, colours, fonts, tool tips.
#include "ui/windows/frmMain.h"

namespace corvex::ui {

using namespace forms;

namespace {

const char* const gothic = "ＭＳ ゴシック";
const char* const pGothic = "ＭＳ Ｐゴシック";
const Color buttonBlue = RGB(192, 192, 255);
const Color paleOrange = RGB(255, 224, 192);
const Color paleYellow = RGB(255, 255, 192);
const Color grey = RGB(224, 224, 224);

void caption(Control& c, const std::string& text, int left, int top, int width, int height) {
    c.Caption = text;
    c.Move(left, top, width, height);
}

void dropDownList(ComboBox& c, int left, int top, int width, int height) {
    c.Style = vbComboDropdownList;
    c.Move(left, top, width, height);
}

void textBox(TextBox& c, const std::string& text, int maxLength, int left, int top, int width,
             int height) {
    c.Text = text;
    c.MaxLength = maxLength;
    c.Move(left, top, width, height);
}

// A text box that shows a value the user cannot change.
void readOnlyBox(TextBox& c, const std::string& text, int left, int top, int width, int height) {
    textBox(c, text, 0, left, top, width, height);
    c.Enabled = false;
    c.Locked = true;
}

// A label that shows a value: bordered, centred.
void valueLabel(Label& c, const std::string& text, Color back) {
    c.Caption = text;
    c.BackColor = back;
    c.BorderStyle = 1;
    c.Alignment = vbCenter;
}

} // namespace

void frmMain::design() {
    Caption = "Corvex Writer";
    BorderStyle = 1;
    MaxButton = false;
    Move(100, 100, designWidth, 7860);
    designTopRow();
    designDeviceArea();
    designInformationTabs();
    designConfigurationTabs();
    designViewsAndStatus();
    designHiddenControls();
    designMenus();
}

void frmMain::designTopRow() {
    struct Button {
        CommandButton& button;
        const char* caption;
        int left, top, width, height;
        const char* picture; // shown above the caption
        bool operation;      // bold "ＭＳ Ｐゴシック"
    };
    const Button buttons[] = {
        {Cmd_open, "Hex ﾛｰﾄﾞ ", 140, 90, 800, 735, "open", false},
        {Cmd_save, "Hex 保存", 965, 90, 800, 735, "save", false},
        {Command_com, "通信", 1790, 90, 800, 735, "com", false},
        {Command_program, "プログラム(&P)", 6960, 120, 2460, 600, "", true},
        {Cmd_Extend_Program, "拡張機能", 9480, 120, 1005, 600, "", true},
        {Command_read, "リード(&R)", 6960, 765, 1890, 375, "", true},
        {Command_Verify, "ベリファイ(&V)", 8880, 765, 1620, 375, "", true},
        {Command_blank, "ブランクチェック(&B)", 6960, 1200, 3525, 375, "", true},
    };
    for (const Button& b : buttons) {
        caption(b.button, b.caption, b.left, b.top, b.width, b.height);
        b.button.Style = vbButtonGraphical;
        b.button.BackColor = buttonBlue;
        b.button.Picture = b.picture;
        if (b.operation) {
            b.button.FontName = pGothic;
            b.button.FontBold = true;
        }
    }
    Command_com.ToolTipText = "通信ポートの設定を行います。";
}

void frmMain::designDeviceArea() {
    caption(Label8, "デバイス選択 ：", 135, 945, 1230, 195);
    dropDownList(Combo_device, 120, 1200, 2400, 360);
    Combo_device.ToolTipText = "使用ﾃﾞﾊﾞｲｽを選択します";
    Combo_device.BackColor = paleOrange;
    Combo_device.FontName = gothic;
    Combo_device.FontSize = 12;
    Combo_device.FontBold = true;
    caption(Label2, "ﾁｪｯｸｻﾑ ：", 135, 1620, 1140, 195);
    caption(LblCheckSUM, "----", 945, 1620, 465, 225);
    caption(Label3, "ｺｰﾄﾞﾒﾓﾘｻｲｽﾞ", 165, 1935, 1425, 210);
    caption(Label_pm_size, "= ? word", 1260, 1935, 1140, 210);
    caption(Label4, "EEPROMﾒﾓﾘｻｲｽﾞ", 165, 4635, 1500, 180);
    caption(Label_ed_size, "= ? byte", 1575, 4635, 1365, 255);

    Frame2.Move(2700, 585, 1095, 1140);
    Frame2.ToolTipText = "リード操作を行うとシリコン情報を表示します";
    for (Control* c : std::initializer_list<Control*>{&Label_IDword, &Text_ID, &Lbl_div,
                                                      &Lbl_ID_Dev, &Lbl_rev, &Lbl_ID_Rev})
        c->setContainer(Frame2);
    caption(Label_IDword, "ＩＤワード", 60, 150, 975, 195);
    textBox(Text_ID, "", 4, 60, 345, 975, 255);
    Text_ID.BackColor = vbWhite;
    Text_ID.Alignment = vbCenter;
    Text_ID.IMEMode = vbIMEModeDisable;
    Text_ID.FontName = gothic;
    caption(Lbl_div, "Dev：", 60, 645, 420, 195);
    caption(Lbl_ID_Dev, "", 480, 630, 555, 225);
    valueLabel(Lbl_ID_Dev, "", grey);
    caption(Lbl_rev, "Rev：", 60, 885, 420, 195);
    caption(Lbl_ID_Rev, "", 480, 870, 555, 225);
    valueLabel(Lbl_ID_Rev, "", grey);

    caption(Chk_12F_CalibData_Select, "ＰＩＣ内部のｷｬﾘﾌﾞﾚｰｼｮﾝﾃﾞｰﾀを使用する。", 2760, 1750, 3390,
            195);
    caption(Cmd_BeforeModule, "？", 10125, 6885, 375, 240);
    Cmd_BeforeModule.ToolTipText = "前回セットされていたファームウエアモジュールの型番。";
}

void frmMain::designInformationTabs() {
    auto& tabs = SSTab_MCU_Information;
    tabs.Move(2640, 120, 4215, 2085);
    tabs.Tabs = 10;
    tabs.TabsPerRow = 5;
    const char* const captions[] = {"12C/F,16F",   "16C715", "PIC18", "PIC16", "12F683",
                                    " 10F/12F50X", "    ",   "    ",  "    ",  "    "};
    for (int t = 0; t < 10; ++t)
        tabs.TabCaption(t) = captions[t];

    // Tab 0: calibration word and band gap of the 12- and 14-bit calibrated parts.
    for (Control* c :
         std::initializer_list<Control*>{&Label_CalibInfo, &Lbl_Calib_ReadWrite_Data, &Label_Calib,
                                         &Text_Calib_Data, &Label_BG, &Text_BG})
        c->setContainer(tabs, 0);
    caption(Label_CalibInfo, "OSCCAL情報", 1260, 735, 1200, 195);
    readOnlyBox(Lbl_Calib_ReadWrite_Data, "--", 2520, 705, 1560, 270);
    caption(Label_Calib, "OSCCALデータ(16進数)", 1260, 1080, 1920, 195);
    textBox(Text_Calib_Data, "FF", 2, 3240, 1050, 495, 270);
    caption(Label_BG, "BGデータ(範囲：０～３)", 1260, 1425, 1920, 195);
    textBox(Text_BG, "3", 1, 3240, 1395, 495, 270);

    // Tab 1: parity display of the 16C715.
    Check_Parity_Disp.setContainer(tabs, 1);
    caption(Check_Parity_Disp, "パリティ表示：", 1260, 765, 1800, 255);

    // Tab 2: device ID words of PIC18 parts.
    for (Control* c : std::initializer_list<Control*>{&Label_dvid1, &Label_DEV_id, &Label_DEV_rev})
        c->setContainer(tabs, 2);
    caption(Label_dvid1, "DEVID2：      　　 DEVID1：", 1260, 765, 2760, 195);
    caption(Label_DEV_id, "", 1260, 1050, 1260, 255);
    valueLabel(Label_DEV_id, "--", vbButtonFace);
    caption(Label_DEV_rev, "", 2640, 1050, 1260, 255);
    valueLabel(Label_DEV_rev, "--", vbButtonFace);

    // Tab 3: the four ID words and the calibration editors of the 14-bit flash parts.
    TextBox* const ids[] = {&Text_ID1, &Text_ID2, &Text_ID3, &Text_ID4};
    for (int i = 0; i < 4; ++i) {
        Label& label = Label10.add(i);
        label.setContainer(tabs, 3);
        caption(label, "ID" + std::to_string(i + 1), 1260, 735 + i * 330, 360, 195);
        ids[i]->setContainer(tabs, 3);
        textBox(*ids[i], "", 4, 1620, 705 + i * 330, 600, 270);
    }
    ComboBox* const calibrations[] = {&Combo_FCAL, &Combo_POR, &Combo_BOR};
    const char* const calibrationNames[] = {"FCAL", "POR", "BOR"};
    for (int i = 0; i < 3; ++i) {
        Label& label = Label11.add(i);
        label.setContainer(tabs, 3);
        caption(label, calibrationNames[i], 2340, 750 + i * 375, 540, 195);
        calibrations[i]->setContainer(tabs, 3);
        dropDownList(*calibrations[i], 2895, 705 + i * 375, 1230, 300);
    }
    SSTab91X.setContainer(tabs, 3);
    SSTab91X.Move(2010, 540, 1980, 1050);
    SSTab91X.Visible = false;
    SSTab91X.Tabs = 6;
    SSTab91X.TabsPerRow = 3;
    const char* const innerCaptions[] = {"FCAL", "POR", "BOR", "---", "WUR", "LVD"};
    ComboBox* const inner[] = {&Combo_FCAL_91X, &Combo_POR_91X, &Combo_BOR_91X,
                               nullptr,         &Combo_WUR_63X, &Combo_LVD_91X};
    for (int t = 0; t < 6; ++t) {
        SSTab91X.TabCaption(t) = innerCaptions[t];
        if (inner[t] == nullptr)
            continue;
        inner[t]->setContainer(SSTab91X, t);
        dropDownList(*inner[t], 120, 690, 1740, 300);
    }

    // Tab 4: calibration editors of the PIC12F683.
    struct Row {
        Label& label;
        ComboBox& combo;
        const char* caption;
    };
    const Row rows683[] = {{Lbl_FCAL, Cmb_FCAL_Calib, "FCALデータ"},
                           {Lbl_POR, Cmb_POR_Calib, "PORデータ"},
                           {Lbl_BOD, Cmb_BOD_Calib, "BODデータ"}};
    for (int i = 0; i < 3; ++i) {
        rows683[i].label.setContainer(tabs, 4);
        caption(rows683[i].label, rows683[i].caption, 1260, 750 + i * 375, 1080, 195);
        rows683[i].combo.setContainer(tabs, 4);
        dropDownList(rows683[i].combo, 2400, 705 + i * 375, 1680, 300);
    }

    // Tab 5: OSCCAL value of the 12-bit parts and its backup.
    for (Control* c :
         std::initializer_list<Control*>{&Label1, &Text_OSCCAL_Info, &Label6, &Text_OSCCAL_Data,
                                         &Label7, &Label9, &Text_BackUpOSC_Data, &Chk_UseFileData})
        c->setContainer(tabs, 5);
    // Four rows, above the band of Chk_12F_CalibData_Select that lies over the tab's foot.
    caption(Label1, "OSCCAL情報", 1260, 720, 1200, 195);
    readOnlyBox(Text_OSCCAL_Info, "", 2520, 690, 1560, 255);
    caption(Label6, "OSCCALデータ(16進数)   0x", 1260, 975, 2175, 195);
    textBox(Text_OSCCAL_Data, "", 3, 3450, 945, 630, 255);
    caption(Label7, "BACKUP OSC CAL", 1260, 1230, 1500, 195);
    caption(Label9, "0x", 3150, 1230, 255, 195);
    textBox(Text_BackUpOSC_Data, "", 0, 3450, 1200, 630, 255);
    Text_BackUpOSC_Data.Enabled = false;
    caption(Chk_UseFileData, "ＬＯＡＤしたファイルのデータを使用する。", 1260, 1455, 2820, 180);
}

void frmMain::designConfigurationTabs() {
    auto& tabs = SSTab_Config;
    tabs.Move(6930, 1665, 3570, 4650);
    tabs.Tabs = 7;
    tabs.TabsPerRow = 4;
    for (int n = 1; n <= 7; ++n) {
        tabs.TabCaption(n - 1) = " CFG" + std::to_string(n) + " ";
        FlexGrid& grid = HFGrid.add(n);
        grid.setContainer(tabs, n - 1);
        grid.Move(75, 705, 3420, 3870);
        grid.Rows = 14;
        grid.Cols = 2;
        grid.RowHeightMin = 280;
    }
    CmbInit.setContainer(tabs, 0);
    dropDownList(CmbInit, 75, 705, 2400, 300);
    CmbInit.BackColor = paleYellow;
    CmbInit.Visible = false;
    TxtInit.setContainer(tabs, 0);
    textBox(TxtInit, "", 2, 75, 1035, 600, 285);
    TxtInit.BackColor = paleYellow;
    TxtInit.Visible = false;
}

void frmMain::designViewsAndStatus() {
    Label_back.Move(0, 0, 165, 7155);
    Label_back.Enabled = false;
    Label_back.BorderStyle = 1;

    RichTxtPgmMem.Move(135, 2235, 6690, 2340);
    rText_EepromMem.Move(135, 4920, 6690, 1410);
    for (RichTextBox* view : {&RichTxtPgmMem, &rText_EepromMem}) {
        view->FontName = gothic;
        view->FontSize = 9;
    }

    caption(Frame5, "メッセージ", 135, 6300, 6675, 825);
    for (Control* c : std::initializer_list<Control*>{&LabelCmt, &P_Bar, &Lbl_Persent})
        c->setContainer(Frame5);
    caption(LabelCmt, "", 90, 180, 6510, 540);
    P_Bar.Move(90, 450, 6480, 135);
    P_Bar.Visible = false;
    caption(Lbl_Persent, "", 5940, 180, 600, 195);
    Lbl_Persent.Alignment = vbRightJustify;

    caption(Lbl_PcVersion, "", 6930, 6345, 3570, 240);
    valueLabel(Lbl_PcVersion, "", paleOrange);
    Lbl_PcVersion.ToolTipText = "PC側ソフトのバージョン";
    caption(Label_Ver, "", 6930, 6615, 3570, 240);
    valueLabel(Label_Ver, "", paleOrange);
    Label_Ver.ToolTipText = "設定ファイルのバージョン";
    caption(Label_FirmwareVersion, "", 6930, 6885, 3165, 225);
    valueLabel(Label_FirmwareVersion, "", vbButtonFace);
    Label_FirmwareVersion.ToolTipText = "ファームウエアの型番とバージョン";
}

void frmMain::designHiddenControls() {
    caption(Command1, "read", 10560, 2400, 975, 375);
    caption(Command2, "write", 10560, 2820, 975, 375);
    caption(Command3, "EEPROM Data 修正", 10560, 3240, 1695, 375);
    caption(Text_Config1, "", 10560, 3660, 975, 255);
    caption(Text_Config2, "", 10560, 3960, 975, 255);
    caption(Label5, "Config.Word :", 10560, 4260, 1215, 195);
    caption(Label_Debug, "Label_Debug", 10560, 4500, 1215, 195);
    for (Label* l : {&Text_Config1, &Text_Config2})
        l->BorderStyle = 1;
    for (Control* c : std::initializer_list<Control*>{
             &Command1, &Command2, &Command3, &Text_Config1, &Text_Config2, &Label5, &Label_Debug})
        c->Visible = false;

    for (int i = 0; i <= 21; ++i)
        textBox(Text1.add(i), "Text1", 0, 10800 + (i / 11) * 1080, 120 + (i % 11) * 300, 975, 270);
    for (int i = 0; i <= 14; ++i) {
        const std::string name = i < 8 ? "ID " + std::to_string(i) : "CF" + std::to_string(i - 7);
        caption(Label12.add(i), name, 13020, 150 + i * 300, 495, 195);
    }
    caption(Command4, "SHOW CONFIG", 10800, 3540, 1320, 375);
    textBox(Text2, "", 0, 10800, 4020, 1320, 270);
    textBox(Text3, "", 0, 10800, 4380, 1320, 270);
    textBox(Text4, "", 0, 10800, 4740, 1320, 270);
}

} // namespace corvex::ui
