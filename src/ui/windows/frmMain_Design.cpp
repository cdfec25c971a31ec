// The main window's design: one row per control, in the order its designer lists them (top
// row, device area, information tabs, configuration tabs, buffer views and status, hidden
// and developer controls). Places are twips within the container. The stacking of the
// controls is the order of their declaration in frmMain.h.
#include "ui/windows/frmMain.h"

#include "forms/DesignRow.h"

#include <string_view>

namespace corvex::ui {

using namespace forms;

namespace {

// Face name used by four rows. Combo_device uses it at size 12 with the third field true. Text_ID
// names only the face and takes the remaining fields from DesignFont's defaults. RichTxtPgmMem and
// rText_EepromMem use it at size 9. Changing it changes all four controls together. Rows that name
// no font at all, such as the three file buttons and every label, are left to applyDesign's own
// default.
constexpr std::string_view gothic = "ＭＳ ゴシック";
// Font of the five operation buttons: Command_program, Cmd_Extend_Program, Command_read,
// Command_Verify and Command_blank. The file buttons Cmd_open, Cmd_save and Command_com name no
// font, so they do not follow changes made here. The fields are face, size 9 and a third field set
// to true, in the same order as the inline font Combo_device builds from gothic.
constexpr DesignFont operationFont = {"ＭＳ Ｐゴシック", 9, true};
// Back colour with red 192, green 192 and blue 255. It is shared by all eight top-row buttons and
// by no other row. Each of those buttons also sets vbButtonGraphical as its style. Only Cmd_open,
// Cmd_save and Command_com add a picture name.
constexpr Color buttonBlue = RGB(192, 192, 255);
// Back colour with red 255, green 224 and blue 192. It is used by Combo_device and by the two
// version labels Lbl_PcVersion and Label_Ver. Label_FirmwareVersion, directly below those labels,
// names no back colour. So it keeps the default even though it has the same border and alignment.
constexpr Color paleOrange = RGB(255, 224, 192);
// Back colour with red 255, green 255 and blue 192. Only CmbInit and TxtInit use it. These are the
// two editors that start hidden on the first configuration tab, so the colour sets them apart from
// the grid cells they are placed over.
constexpr Color paleYellow = RGB(255, 255, 192);
// Back colour of the read-only Dev and Rev value labels in Frame2, Lbl_ID_Dev and Lbl_ID_Rev. Each
// is paired with a bordered, centred caption-less box. Text_ID above them uses vbWhite instead.
constexpr Color grey = RGB(224, 224, 224);
// Rows name their container as a string. This value must equal the .name of the
// SSTab_MCU_Information row, or those rows point at no control. Their .tab counts the
// '|'-separated labels of that row's caption from 0. For example, tab 2 is "PIC18" and tab 5 is "
// 10F/12F50X". The caption has ten labels and tabsPerRow is 5, so the tabs form two rows of five.
// Labels 6 to 9 are only spaces, and no row uses them.
constexpr std::string_view info = "SSTab_MCU_Information";
// Container string of the configuration tabs; it must equal the SSTab_Config row's name. That
// caption has seven labels at tabsPerRow 4, which gives a row of four and a row of three. The
// grids follow tab = index - 1. For example, HFGrid index 7 sits on tab 6, " CFG7 ". CmbInit
// shares HFGrid(1)'s left and top, 75 and 705, so it opens over that grid's top rows.
constexpr std::string_view config = "SSTab_Config";

// clang-format off
constexpr DesignRow rows[] = {
    {.name = "frmMain", .place = {100, 100, frmMain::designWidth, 7860}, .caption = "Corvex Writer", .flags = NoMaxButton, .borderStyle = 1},

    // Top row: file buttons with pictures, operation buttons.
    {.name = "Cmd_open", .place = {140, 90, 800, 735}, .caption = "Hex ﾛｰﾄﾞ ", .backColor = buttonBlue, .style = vbButtonGraphical, .picture = "open"},
    {.name = "Cmd_save", .place = {965, 90, 800, 735}, .caption = "Hex 保存", .backColor = buttonBlue, .style = vbButtonGraphical, .picture = "save"},
    {.name = "Command_com", .place = {1790, 90, 800, 735}, .caption = "通信", .backColor = buttonBlue, .toolTip = "通信ポートの設定を行います。", .style = vbButtonGraphical, .picture = "com"},
    {.name = "Command_program", .place = {6960, 120, 2460, 600}, .caption = "プログラム(&P)", .font = operationFont, .backColor = buttonBlue, .style = vbButtonGraphical},
    {.name = "Cmd_Extend_Program", .place = {9480, 120, 1005, 600}, .caption = "拡張機能", .font = operationFont, .backColor = buttonBlue, .style = vbButtonGraphical},
    {.name = "Command_read", .place = {6960, 765, 1890, 375}, .caption = "リード(&R)", .font = operationFont, .backColor = buttonBlue, .style = vbButtonGraphical},
    {.name = "Command_Verify", .place = {8880, 765, 1620, 375}, .caption = "ベリファイ(&V)", .font = operationFont, .backColor = buttonBlue, .style = vbButtonGraphical},
    {.name = "Command_blank", .place = {6960, 1200, 3525, 375}, .caption = "ブランクチェック(&B)", .font = operationFont, .backColor = buttonBlue, .style = vbButtonGraphical},

    // Device area.
    {.name = "Label8", .place = {135, 945, 1230, 195}, .caption = "デバイス選択 ："},
    {.name = "Combo_device", .place = {120, 1200, 2400, 360}, .font = {gothic, 12, true}, .backColor = paleOrange, .toolTip = "使用ﾃﾞﾊﾞｲｽを選択します", .style = vbComboDropdownList},
    {.name = "Label2", .place = {135, 1620, 1140, 195}, .caption = "ﾁｪｯｸｻﾑ ："},
    {.name = "LblCheckSUM", .place = {945, 1620, 465, 225}, .caption = "----"},
    {.name = "Label3", .place = {165, 1935, 1425, 210}, .caption = "ｺｰﾄﾞﾒﾓﾘｻｲｽﾞ"},
    {.name = "Label_pm_size", .place = {1260, 1935, 1140, 210}, .caption = "= ? word"},
    {.name = "Label4", .place = {165, 4635, 1500, 180}, .caption = "EEPROMﾒﾓﾘｻｲｽﾞ"},
    {.name = "Label_ed_size", .place = {1575, 4635, 1365, 255}, .caption = "= ? byte"},
    {.name = "Frame2", .place = {2700, 585, 1095, 1140}, .toolTip = "リード操作を行うとシリコン情報を表示します"},
    {.name = "Chk_12F_CalibData_Select", .place = {2760, 1750, 3390, 195}, .caption = "ＰＩＣ内部のｷｬﾘﾌﾞﾚｰｼｮﾝﾃﾞｰﾀを使用する。"},
    {.name = "Cmd_BeforeModule", .place = {10125, 6885, 375, 240}, .caption = "？", .toolTip = "前回セットされていたファームウエアモジュールの型番。"},

    // ID word and silicon information, over the information tabs.
    {.name = "Label_IDword", .container = "Frame2", .place = {60, 150, 975, 195}, .caption = "ＩＤワード"},
    {.name = "Text_ID", .container = "Frame2", .place = {60, 345, 975, 255}, .font = {gothic}, .backColor = vbWhite, .flags = ImeOff, .alignment = vbCenter, .maxLength = 4},
    {.name = "Lbl_div", .container = "Frame2", .place = {60, 645, 420, 195}, .caption = "Dev："},
    {.name = "Lbl_ID_Dev", .container = "Frame2", .place = {480, 630, 555, 225}, .backColor = grey, .alignment = vbCenter, .borderStyle = 1},
    {.name = "Lbl_rev", .container = "Frame2", .place = {60, 885, 420, 195}, .caption = "Rev："},
    {.name = "Lbl_ID_Rev", .container = "Frame2", .place = {480, 870, 555, 225}, .backColor = grey, .alignment = vbCenter, .borderStyle = 1},

    // Information tabs; the last four are empty.
    {.name = "SSTab_MCU_Information", .place = {2640, 120, 4215, 2085}, .caption = "12C/F,16F|16C715|PIC18|PIC16|12F683| 10F/12F50X|    |    |    |    ", .tabsPerRow = 5},
    // "12C/F,16F": calibration word and band gap of the 12- and 14-bit calibrated parts.
    {.name = "Label_CalibInfo", .container = info, .tab = 0, .place = {1260, 735, 1200, 195}, .caption = "OSCCAL情報"},
    {.name = "Lbl_Calib_ReadWrite_Data", .container = info, .tab = 0, .place = {2520, 705, 1560, 270}, .caption = "--", .flags = Disabled | Locked},
    {.name = "Label_Calib", .container = info, .tab = 0, .place = {1260, 1080, 1920, 195}, .caption = "OSCCALデータ(16進数)"},
    {.name = "Text_Calib_Data", .container = info, .tab = 0, .place = {3240, 1050, 495, 270}, .caption = "FF", .maxLength = 2},
    {.name = "Label_BG", .container = info, .tab = 0, .place = {1260, 1425, 1920, 195}, .caption = "BGデータ(範囲：０～３)"},
    {.name = "Text_BG", .container = info, .tab = 0, .place = {3240, 1395, 495, 270}, .caption = "3", .maxLength = 1},
    // "16C715": parity display.
    {.name = "Check_Parity_Disp", .container = info, .tab = 1, .place = {1260, 765, 1800, 255}, .caption = "パリティ表示："},
    // "PIC18": device ID words.
    {.name = "Label_dvid1", .container = info, .tab = 2, .place = {1260, 765, 2760, 195}, .caption = "DEVID2：      　　 DEVID1："},
    {.name = "Label_DEV_id", .container = info, .tab = 2, .place = {1260, 1050, 1260, 255}, .caption = "--", .alignment = vbCenter, .borderStyle = 1},
    {.name = "Label_DEV_rev", .container = info, .tab = 2, .place = {2640, 1050, 1260, 255}, .caption = "--", .alignment = vbCenter, .borderStyle = 1},
    // "PIC16": the four ID words and the calibration editors of the 14-bit flash parts, all
    // above the calibration check box, which the main window lays over the tabs' bottom.
    {.name = "Label10", .index = 0, .container = info, .tab = 3, .place = {1260, 495, 360, 195}, .caption = "ID1"},
    {.name = "Text_ID1", .container = info, .tab = 3, .place = {1620, 465, 600, 270}, .maxLength = 4},
    {.name = "Label10", .index = 1, .container = info, .tab = 3, .place = {1260, 785, 360, 195}, .caption = "ID2"},
    {.name = "Text_ID2", .container = info, .tab = 3, .place = {1620, 755, 600, 270}, .maxLength = 4},
    {.name = "Label10", .index = 2, .container = info, .tab = 3, .place = {1260, 1075, 360, 195}, .caption = "ID3"},
    {.name = "Text_ID3", .container = info, .tab = 3, .place = {1620, 1045, 600, 270}, .maxLength = 4},
    {.name = "Label10", .index = 3, .container = info, .tab = 3, .place = {1260, 1365, 360, 195}, .caption = "ID4"},
    {.name = "Text_ID4", .container = info, .tab = 3, .place = {1620, 1335, 600, 270}, .maxLength = 4},
    {.name = "Label11", .index = 0, .container = info, .tab = 3, .place = {2340, 510, 540, 195}, .caption = "FCAL"},
    {.name = "Combo_FCAL", .container = info, .tab = 3, .place = {2895, 465, 1230, 300}, .style = vbComboDropdownList},
    {.name = "Label11", .index = 1, .container = info, .tab = 3, .place = {2340, 885, 540, 195}, .caption = "POR"},
    {.name = "Combo_POR", .container = info, .tab = 3, .place = {2895, 840, 1230, 300}, .style = vbComboDropdownList},
    {.name = "Label11", .index = 2, .container = info, .tab = 3, .place = {2340, 1260, 540, 195}, .caption = "BOR"},
    {.name = "Combo_BOR", .container = info, .tab = 3, .place = {2895, 1215, 1230, 300}, .style = vbComboDropdownList},
    {.name = "SSTab91X", .container = info, .tab = 3, .place = {2280, 465, 1860, 1050}, .caption = "FCAL|POR|BOR|---|WUR|LVD", .flags = Hidden, .tabsPerRow = 3},
    {.name = "Combo_FCAL_91X", .container = "SSTab91X", .tab = 0, .place = {120, 690, 1620, 300}, .style = vbComboDropdownList},
    {.name = "Combo_POR_91X", .container = "SSTab91X", .tab = 1, .place = {120, 690, 1620, 300}, .style = vbComboDropdownList},
    {.name = "Combo_BOR_91X", .container = "SSTab91X", .tab = 2, .place = {120, 690, 1620, 300}, .style = vbComboDropdownList},
    {.name = "Combo_WUR_63X", .container = "SSTab91X", .tab = 4, .place = {120, 690, 1620, 300}, .style = vbComboDropdownList},
    {.name = "Combo_LVD_91X", .container = "SSTab91X", .tab = 5, .place = {120, 690, 1620, 300}, .style = vbComboDropdownList},
    // "12F683": calibration editors of the PIC12F683, above the calibration check box.
    {.name = "Lbl_FCAL", .container = info, .tab = 4, .place = {1260, 510, 1080, 195}, .caption = "FCALデータ"},
    {.name = "Lbl_POR", .container = info, .tab = 4, .place = {1260, 885, 1080, 195}, .caption = "PORデータ"},
    {.name = "Lbl_BOD", .container = info, .tab = 4, .place = {1260, 1260, 1080, 195}, .caption = "BODデータ"},
    {.name = "Cmb_FCAL_Calib", .container = info, .tab = 4, .place = {2400, 465, 1680, 300}, .style = vbComboDropdownList},
    {.name = "Cmb_POR_Calib", .container = info, .tab = 4, .place = {2400, 840, 1680, 300}, .style = vbComboDropdownList},
    {.name = "Cmb_BOD_Calib", .container = info, .tab = 4, .place = {2400, 1215, 1680, 300}, .style = vbComboDropdownList},
    // " 10F/12F50X": OSCCAL value of the 12-bit parts and its backup.
    {.name = "Label1", .container = info, .tab = 5, .place = {1260, 720, 1200, 195}, .caption = "OSCCAL情報"},
    {.name = "Text_OSCCAL_Info", .container = info, .tab = 5, .place = {2520, 690, 1560, 255}, .flags = Disabled | Locked},
    {.name = "Label6", .container = info, .tab = 5, .place = {1260, 975, 2175, 195}, .caption = "OSCCALデータ(16進数)   0x"},
    {.name = "Text_OSCCAL_Data", .container = info, .tab = 5, .place = {3450, 945, 630, 255}, .maxLength = 3},
    {.name = "Label7", .container = info, .tab = 5, .place = {1260, 1230, 1500, 195}, .caption = "BACKUP OSC CAL"},
    {.name = "Label9", .container = info, .tab = 5, .place = {3150, 1230, 255, 195}, .caption = "0x"},
    {.name = "Text_BackUpOSC_Data", .container = info, .tab = 5, .place = {3450, 1200, 630, 255}, .flags = Disabled},
    {.name = "Chk_UseFileData", .container = info, .tab = 5, .place = {1260, 1455, 2820, 180}, .caption = "ＬＯＡＤしたファイルのデータを使用する。"},

    // Configuration tabs: grid HFGrid(n) on tab n-1, the cell editors on the first.
    {.name = "SSTab_Config", .place = {6930, 1665, 3570, 4650}, .caption = " CFG1 | CFG2 | CFG3 | CFG4 | CFG5 | CFG6 | CFG7 ", .tabsPerRow = 4},
    {.name = "HFGrid", .index = 1, .container = config, .tab = 0, .place = {75, 705, 3420, 3870}, .rows = 14, .cols = 2, .rowHeightMin = 280},
    {.name = "HFGrid", .index = 2, .container = config, .tab = 1, .place = {75, 705, 3420, 3870}, .rows = 14, .cols = 2, .rowHeightMin = 280},
    {.name = "HFGrid", .index = 3, .container = config, .tab = 2, .place = {75, 705, 3420, 3870}, .rows = 14, .cols = 2, .rowHeightMin = 280},
    {.name = "HFGrid", .index = 4, .container = config, .tab = 3, .place = {75, 705, 3420, 3870}, .rows = 14, .cols = 2, .rowHeightMin = 280},
    {.name = "HFGrid", .index = 5, .container = config, .tab = 4, .place = {75, 705, 3420, 3870}, .rows = 14, .cols = 2, .rowHeightMin = 280},
    {.name = "HFGrid", .index = 6, .container = config, .tab = 5, .place = {75, 705, 3420, 3870}, .rows = 14, .cols = 2, .rowHeightMin = 280},
    {.name = "HFGrid", .index = 7, .container = config, .tab = 6, .place = {75, 705, 3420, 3870}, .rows = 14, .cols = 2, .rowHeightMin = 280},
    {.name = "CmbInit", .container = config, .tab = 0, .place = {75, 705, 2400, 300}, .backColor = paleYellow, .flags = Hidden, .style = vbComboDropdownList},
    {.name = "TxtInit", .container = config, .tab = 0, .place = {75, 1035, 600, 285}, .backColor = paleYellow, .flags = Hidden, .maxLength = 2},

    // Buffer views and status. The EEPROM view ends where the message frame's title begins.
    {.name = "RichTxtPgmMem", .place = {135, 2235, 6690, 2340}, .font = {gothic, 9}},
    {.name = "rText_EepromMem", .place = {135, 4920, 6690, 1380}, .font = {gothic, 9}},
    {.name = "Frame5", .place = {135, 6300, 6675, 825}, .caption = "メッセージ"},
    {.name = "LabelCmt", .container = "Frame5", .place = {90, 180, 6510, 540}},
    {.name = "P_Bar", .container = "Frame5", .place = {90, 450, 6480, 135}, .flags = Hidden},
    {.name = "Lbl_Persent", .container = "Frame5", .place = {5940, 180, 600, 195}, .flags = Hidden, .alignment = vbRightJustify},
    {.name = "Lbl_PcVersion", .place = {6930, 6345, 3570, 240}, .backColor = paleOrange, .toolTip = "PC側ソフトのバージョン", .alignment = vbCenter, .borderStyle = 1},
    {.name = "Label_Ver", .place = {6930, 6615, 3570, 240}, .backColor = paleOrange, .toolTip = "設定ファイルのバージョン", .alignment = vbCenter, .borderStyle = 1},
    {.name = "Label_FirmwareVersion", .place = {6930, 6885, 3165, 225}, .toolTip = "ファームウエアの型番とバージョン", .alignment = vbCenter, .borderStyle = 1},
    {.name = "Label_back", .place = {0, 0, 165, 7155}, .flags = Disabled, .borderStyle = 1},

    // The shared open and save dialog.
    {.name = "CommonDialog1"},

    // Hidden at design; nothing shows them.
    {.name = "Command1", .place = {10560, 2400, 975, 375}, .caption = "read", .flags = Hidden},
    {.name = "Command2", .place = {10560, 2820, 975, 375}, .caption = "write", .flags = Hidden},
    {.name = "Command3", .place = {10560, 3240, 1695, 375}, .caption = "EEPROM Data 修正", .flags = Hidden},
    {.name = "Text_Config1", .place = {10560, 3660, 975, 255}, .flags = Hidden, .borderStyle = 1},
    {.name = "Text_Config2", .place = {10560, 3960, 975, 255}, .flags = Hidden, .borderStyle = 1},
    {.name = "Label5", .place = {10560, 4260, 1215, 195}, .caption = "Config.Word :", .flags = Hidden},
    {.name = "Label_Debug", .place = {10560, 4500, 1215, 195}, .caption = "Label_Debug", .flags = Hidden},

    // Developer controls at or beyond the right edge; Form_Load hides all but Text4.
    {.name = "Text1", .index = 0, .place = {10800, 120, 975, 270}, .caption = "Text1"},
    {.name = "Text1", .index = 1, .place = {10800, 420, 975, 270}, .caption = "Text1"},
    {.name = "Text1", .index = 2, .place = {10800, 720, 975, 270}, .caption = "Text1"},
    {.name = "Text1", .index = 3, .place = {10800, 1020, 975, 270}, .caption = "Text1"},
    {.name = "Text1", .index = 4, .place = {10800, 1320, 975, 270}, .caption = "Text1"},
    {.name = "Text1", .index = 5, .place = {10800, 1620, 975, 270}, .caption = "Text1"},
    {.name = "Text1", .index = 6, .place = {10800, 1920, 975, 270}, .caption = "Text1"},
    {.name = "Text1", .index = 7, .place = {10800, 2220, 975, 270}, .caption = "Text1"},
    {.name = "Text1", .index = 8, .place = {10800, 2520, 975, 270}, .caption = "Text1"},
    {.name = "Text1", .index = 9, .place = {10800, 2820, 975, 270}, .caption = "Text1"},
    {.name = "Text1", .index = 10, .place = {10800, 3120, 975, 270}, .caption = "Text1"},
    {.name = "Text1", .index = 11, .place = {11880, 120, 975, 270}, .caption = "Text1"},
    {.name = "Text1", .index = 12, .place = {11880, 420, 975, 270}, .caption = "Text1"},
    {.name = "Text1", .index = 13, .place = {11880, 720, 975, 270}, .caption = "Text1"},
    {.name = "Text1", .index = 14, .place = {11880, 1020, 975, 270}, .caption = "Text1"},
    {.name = "Text1", .index = 15, .place = {11880, 1320, 975, 270}, .caption = "Text1"},
    {.name = "Text1", .index = 16, .place = {11880, 1620, 975, 270}, .caption = "Text1"},
    {.name = "Text1", .index = 17, .place = {11880, 1920, 975, 270}, .caption = "Text1"},
    {.name = "Text1", .index = 18, .place = {11880, 2220, 975, 270}, .caption = "Text1"},
    {.name = "Text1", .index = 19, .place = {11880, 2520, 975, 270}, .caption = "Text1"},
    {.name = "Text1", .index = 20, .place = {11880, 2820, 975, 270}, .caption = "Text1"},
    {.name = "Text1", .index = 21, .place = {11880, 3120, 975, 270}, .caption = "Text1"},
    {.name = "Label12", .index = 0, .place = {13020, 150, 495, 195}, .caption = "ID 0"},
    {.name = "Label12", .index = 1, .place = {13020, 450, 495, 195}, .caption = "ID 1"},
    {.name = "Label12", .index = 2, .place = {13020, 750, 495, 195}, .caption = "ID 2"},
    {.name = "Label12", .index = 3, .place = {13020, 1050, 495, 195}, .caption = "ID 3"},
    {.name = "Label12", .index = 4, .place = {13020, 1350, 495, 195}, .caption = "ID 4"},
    {.name = "Label12", .index = 5, .place = {13020, 1650, 495, 195}, .caption = "ID 5"},
    {.name = "Label12", .index = 6, .place = {13020, 1950, 495, 195}, .caption = "ID 6"},
    {.name = "Label12", .index = 7, .place = {13020, 2250, 495, 195}, .caption = "ID 7"},
    {.name = "Label12", .index = 8, .place = {13020, 2550, 495, 195}, .caption = "CF1"},
    {.name = "Label12", .index = 9, .place = {13020, 2850, 495, 195}, .caption = "CF2"},
    {.name = "Label12", .index = 10, .place = {13020, 3150, 495, 195}, .caption = "CF3"},
    {.name = "Label12", .index = 11, .place = {13020, 3450, 495, 195}, .caption = "CF4"},
    {.name = "Label12", .index = 12, .place = {13020, 3750, 495, 195}, .caption = "CF5"},
    {.name = "Label12", .index = 13, .place = {13020, 4050, 495, 195}, .caption = "CF6"},
    {.name = "Label12", .index = 14, .place = {13020, 4350, 495, 195}, .caption = "CF7"},
    {.name = "Command4", .place = {10800, 3540, 1320, 375}, .caption = "SHOW CONFIG"},
    {.name = "Text2", .place = {10800, 4020, 1320, 270}},
    {.name = "Text3", .place = {10800, 4380, 1320, 270}},
    {.name = "Text4", .place = {10800, 4740, 1320, 270}},
};
// clang-format on

} // namespace

// Builds the whole window in three steps. First it applies the control rows above. Then it gives
// the calibration check box its ticked start state, which its row does not carry. Finally it adds
// the menu tree from designMenus. Because the tick is assigned after applyDesign, it is the last
// value the check box gets during design, and nothing in the rows sets it.
void frmMain::design() {
    // Rows are passed in array order. In this table every container row comes before the rows
    // placed in it: Frame2, both tab controls, SSTab91X and Frame5. A new row goes after its
    // container to keep that pattern. Control arrays repeat a name with distinct .index values.
    // For example, Label10 uses 0 to 3 and Text1 uses 0 to 21, while HFGrid starts at 1 and uses 1
    // to 7.
    applyDesign(*this, rows);
    // The chip's own calibration data is kept unless the user unticks the box before a run:
    // every run ticks it again at its end, and the first run after start-up starts the same
    // way, so that it cannot erase a factory calibration the user never chose to replace.
    Chk_12F_CalibData_Select.Value = forms::vbChecked;
    // Menus are applied after every control row, from the menuRows table in the menus file.
    designMenus();
}

} // namespace corvex::ui
