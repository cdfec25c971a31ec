// The main window as it is designed and as it loads and unloads.
#include "support/TempDir.h"
#include "support/TestApp.h"

#include "forms/Menu.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corvex::ui {
namespace {

using forms::Control;

// Each test gets its own TestApp, so settings and windows never carry over between tests. main()
// fetches the window from the app. The tests that write settings before their first main() call
// show that the stored place is read when the window loads, and UnloadStoresThePlace shows the
// same after a call that follows Unload. Settings must therefore be written before that call.
class MainWindow : public ::testing::Test {
protected:
    test::TestApp t;
    frmMain& main() { return t.app.frmMain(); }
};

// One row of the design table. Index -1 marks a control looked up by name alone. Indexed groups
// such as Label10 use 0 and up.
struct Placed {
    const char* name;
    int index;
    const char* caption; // the caption, or the text of a text box
    // Compared for exact equality, so any move in the window's design must be copied into the
    // table.
    int left, top, width, height;
};

// The controls with a given place, as the window's design lays them out.
const Placed placedControls[] = {
    {"Cmd_open", -1, "Hex ﾛｰﾄﾞ ", 140, 90, 800, 735},
    {"Cmd_save", -1, "Hex 保存", 965, 90, 800, 735},
    {"Command_com", -1, "通信", 1790, 90, 800, 735},
    {"Command_program", -1, "プログラム(&P)", 6960, 120, 2460, 600},
    {"Cmd_Extend_Program", -1, "拡張機能", 9480, 120, 1005, 600},
    {"Command_read", -1, "リード(&R)", 6960, 765, 1890, 375},
    {"Command_Verify", -1, "ベリファイ(&V)", 8880, 765, 1620, 375},
    {"Command_blank", -1, "ブランクチェック(&B)", 6960, 1200, 3525, 375},
    {"Label8", -1, "デバイス選択 ：", 135, 945, 1230, 195},
    {"Combo_device", -1, "", 120, 1200, 2400, 360},
    {"Label2", -1, "ﾁｪｯｸｻﾑ ：", 135, 1620, 1140, 195},
    {"LblCheckSUM", -1, "----", 945, 1620, 465, 225},
    {"Label3", -1, "ｺｰﾄﾞﾒﾓﾘｻｲｽﾞ", 165, 1935, 1425, 210},
    {"Label_pm_size", -1, "= ? word", 1260, 1935, 1140, 210},
    {"Label4", -1, "EEPROMﾒﾓﾘｻｲｽﾞ", 165, 4635, 1500, 180},
    {"Label_ed_size", -1, "= ? byte", 1575, 4635, 1365, 255},
    {"Frame2", -1, "", 2700, 585, 1095, 1140},
    {"Chk_12F_CalibData_Select", -1, "ＰＩＣ内部のｷｬﾘﾌﾞﾚｰｼｮﾝﾃﾞｰﾀを使用する。", 2760, 1750, 3390,
     195},
    {"Cmd_BeforeModule", -1, "？", 10125, 6885, 375, 240},
    {"SSTab_MCU_Information", -1, "", 2640, 120, 4215, 2085},
    {"SSTab91X", -1, "", 2280, 465, 1860, 1050},
    {"SSTab_Config", -1, "", 6930, 1665, 3570, 4650},
    {"RichTxtPgmMem", -1, "", 135, 2235, 6690, 2340},
    {"rText_EepromMem", -1, "", 135, 4920, 6690, 1380},
    {"Frame5", -1, "メッセージ", 135, 6300, 6675, 825},
    {"LabelCmt", -1, "", 90, 180, 6510, 540},
    {"P_Bar", -1, "", 90, 450, 6480, 135},
    {"Lbl_Persent", -1, "", 5940, 180, 600, 195},
    {"Lbl_PcVersion", -1, nullptr, 6930, 6345, 3570, 240},
    {"Label_Ver", -1, "", 6930, 6615, 3570, 240},
    {"Label_FirmwareVersion", -1, "", 6930, 6885, 3165, 225},
};

// ASSERT inside the loop means a control that find cannot resolve ends the whole test, and the
// rows after it go unchecked. SCOPED_TRACE names the row in every failure.
TEST_F(MainWindow, EachControlHasItsCaptionAndPlace) {
    for (const Placed& p : placedControls) {
        SCOPED_TRACE(p.name);
        Control* c = main().find(p.name, p.index);
        ASSERT_NE(c, nullptr);
        // A null caption skips the text check but still checks the place. Lbl_PcVersion is such a
        // row: after load its caption holds the version text, as
        // LoadsAtTheDefaultPlaceWithoutSettings shows.
        if (p.caption != nullptr) {
            // Text boxes and combo boxes are compared on Text, every other kind on Caption. So
            // Combo_device must show an empty text, while Frame5 must carry its caption.
            const bool textKind =
                c->kind() == forms::Kind::TextBox || c->kind() == forms::Kind::ComboBox;
            EXPECT_EQ(textKind ? c->Text() : c->Caption(), p.caption);
        }
        EXPECT_EQ(c->Left(), p.left);
        EXPECT_EQ(c->Top(), p.top);
        EXPECT_EQ(c->Width(), p.width);
        EXPECT_EQ(c->Height(), p.height);
    }
}

// Says where a contained control sits: its parent by name and the zero-based tab of that parent.
// Parents without tabs, such as Frame2 and Frame5, use -1. A null caption again skips the text
// check.
struct Inside {
    const char* name;
    int index;
    const char* container;
    int tab;
    const char* caption; // caption, or text of a text box
};

// Nesting goes two deep. SSTab91X itself lies on tab 3 of SSTab_MCU_Information and holds its own
// combos on tabs 0, 1, 2, 4 and 5, none on tab 3. HFGrid element n sits on SSTab_Config tab n - 1.
// LabelCmt, P_Bar and Lbl_Persent also appear in placedControls, with offsets such as 90, 180 that
// lie far above Frame5's top of 6300. Those offsets therefore count from the frame.
const Inside containedControls[] = {
    {"Label_IDword", -1, "Frame2", -1, "ＩＤワード"},
    {"Text_ID", -1, "Frame2", -1, ""},
    {"Lbl_div", -1, "Frame2", -1, "Dev："},
    {"Lbl_ID_Dev", -1, "Frame2", -1, ""},
    {"Lbl_rev", -1, "Frame2", -1, "Rev："},
    {"Lbl_ID_Rev", -1, "Frame2", -1, ""},
    {"Label_CalibInfo", -1, "SSTab_MCU_Information", 0, "OSCCAL情報"},
    {"Lbl_Calib_ReadWrite_Data", -1, "SSTab_MCU_Information", 0, "--"},
    {"Label_Calib", -1, "SSTab_MCU_Information", 0, "OSCCALデータ(16進数)"},
    {"Text_Calib_Data", -1, "SSTab_MCU_Information", 0, "FF"},
    {"Label_BG", -1, "SSTab_MCU_Information", 0, "BGデータ(範囲：０～３)"},
    {"Text_BG", -1, "SSTab_MCU_Information", 0, "3"},
    {"Check_Parity_Disp", -1, "SSTab_MCU_Information", 1, "パリティ表示："},
    {"Label_dvid1", -1, "SSTab_MCU_Information", 2, "DEVID2：      　　 DEVID1："},
    {"Label_DEV_id", -1, "SSTab_MCU_Information", 2, "--"},
    {"Label_DEV_rev", -1, "SSTab_MCU_Information", 2, "--"},
    {"Label10", 0, "SSTab_MCU_Information", 3, "ID1"},
    {"Label10", 1, "SSTab_MCU_Information", 3, "ID2"},
    {"Label10", 2, "SSTab_MCU_Information", 3, "ID3"},
    {"Label10", 3, "SSTab_MCU_Information", 3, "ID4"},
    {"Text_ID1", -1, "SSTab_MCU_Information", 3, ""},
    {"Text_ID2", -1, "SSTab_MCU_Information", 3, ""},
    {"Text_ID3", -1, "SSTab_MCU_Information", 3, ""},
    {"Text_ID4", -1, "SSTab_MCU_Information", 3, ""},
    {"Label11", 0, "SSTab_MCU_Information", 3, "FCAL"},
    {"Label11", 1, "SSTab_MCU_Information", 3, "POR"},
    {"Label11", 2, "SSTab_MCU_Information", 3, "BOR"},
    {"Combo_FCAL", -1, "SSTab_MCU_Information", 3, ""},
    {"Combo_POR", -1, "SSTab_MCU_Information", 3, ""},
    {"Combo_BOR", -1, "SSTab_MCU_Information", 3, ""},
    {"SSTab91X", -1, "SSTab_MCU_Information", 3, nullptr},
    {"Combo_FCAL_91X", -1, "SSTab91X", 0, ""},
    {"Combo_POR_91X", -1, "SSTab91X", 1, ""},
    {"Combo_BOR_91X", -1, "SSTab91X", 2, ""},
    {"Combo_WUR_63X", -1, "SSTab91X", 4, ""},
    {"Combo_LVD_91X", -1, "SSTab91X", 5, ""},
    {"Lbl_FCAL", -1, "SSTab_MCU_Information", 4, "FCALデータ"},
    {"Lbl_POR", -1, "SSTab_MCU_Information", 4, "PORデータ"},
    {"Lbl_BOD", -1, "SSTab_MCU_Information", 4, "BODデータ"},
    {"Cmb_FCAL_Calib", -1, "SSTab_MCU_Information", 4, ""},
    {"Cmb_POR_Calib", -1, "SSTab_MCU_Information", 4, ""},
    {"Cmb_BOD_Calib", -1, "SSTab_MCU_Information", 4, ""},
    {"Label1", -1, "SSTab_MCU_Information", 5, "OSCCAL情報"},
    {"Text_OSCCAL_Info", -1, "SSTab_MCU_Information", 5, ""},
    {"Label6", -1, "SSTab_MCU_Information", 5, "OSCCALデータ(16進数)   0x"},
    {"Text_OSCCAL_Data", -1, "SSTab_MCU_Information", 5, ""},
    {"Label7", -1, "SSTab_MCU_Information", 5, "BACKUP OSC CAL"},
    {"Label9", -1, "SSTab_MCU_Information", 5, "0x"},
    {"Text_BackUpOSC_Data", -1, "SSTab_MCU_Information", 5, ""},
    {"Chk_UseFileData", -1, "SSTab_MCU_Information", 5, "ＬＯＡＤしたファイルのデータを使用する。"},
    {"HFGrid", 1, "SSTab_Config", 0, nullptr},
    {"HFGrid", 2, "SSTab_Config", 1, nullptr},
    {"HFGrid", 3, "SSTab_Config", 2, nullptr},
    {"HFGrid", 4, "SSTab_Config", 3, nullptr},
    {"HFGrid", 5, "SSTab_Config", 4, nullptr},
    {"HFGrid", 6, "SSTab_Config", 5, nullptr},
    {"HFGrid", 7, "SSTab_Config", 6, nullptr},
    {"CmbInit", -1, "SSTab_Config", 0, ""},
    {"TxtInit", -1, "SSTab_Config", 0, ""},
    {"LabelCmt", -1, "Frame5", -1, ""},
    {"P_Bar", -1, "Frame5", -1, nullptr},
    {"Lbl_Persent", -1, "Frame5", -1, ""},
};

// The trace shows name and index, e.g. "Label10(2)" or "Text_ID(-1)", because several rows share a
// name. A missing control, or one without a container, stops the test at that row.
TEST_F(MainWindow, ControlsSitInTheirContainers) {
    for (const Inside& i : containedControls) {
        SCOPED_TRACE(std::string(i.name) + "(" + std::to_string(i.index) + ")");
        Control* c = main().find(i.name, i.index);
        ASSERT_NE(c, nullptr);
        ASSERT_NE(c->Container(), nullptr);
        EXPECT_EQ(c->Container()->Name(), i.container);
        // containerTab must give -1 for a control inside a frame, matching the table's convention.
        EXPECT_EQ(c->containerTab(), i.tab);
        if (i.caption != nullptr) {
            const bool textKind =
                c->kind() == forms::Kind::TextBox || c->kind() == forms::Kind::ComboBox;
            EXPECT_EQ(textKind ? c->Text() : c->Caption(), i.caption);
        }
    }
}

// Covers the eight buttons of the top area, which all use the graphical style with the back colour
// (192, 192, 255). Only the three small buttons at the left carry a picture. Only the five command
// buttons on the right use the bold font.
TEST_F(MainWindow, TopRowButtonsAreGraphicalAndBlue) {
    auto& m = main();
    for (auto* b : {&m.Cmd_open, &m.Cmd_save, &m.Command_com, &m.Command_program,
                    &m.Cmd_Extend_Program, &m.Command_read, &m.Command_Verify, &m.Command_blank}) {
        SCOPED_TRACE(b->Name());
        EXPECT_EQ(b->Style(), forms::vbButtonGraphical);
        EXPECT_EQ(b->BackColor(), forms::RGB(192, 192, 255));
    }
    for (auto* b : {&m.Cmd_open, &m.Cmd_save, &m.Command_com})
        EXPECT_FALSE(b->Picture().empty());
    for (auto* b : {&m.Command_program, &m.Cmd_Extend_Program, &m.Command_read, &m.Command_Verify,
                    &m.Command_blank}) {
        EXPECT_EQ(b->FontName(), "ＭＳ Ｐゴシック");
        EXPECT_TRUE(b->FontBold());
    }
    EXPECT_EQ(m.Command_com.ToolTipText(), "通信ポートの設定を行います。");
}

TEST_F(MainWindow, DeviceListAndEditorsHaveTheirLook) {
    auto& m = main();
    // A dropdown-list combo lets the device be picked from the list only, not typed.
    EXPECT_EQ(m.Combo_device.Style(), forms::vbComboDropdownList);
    EXPECT_EQ(m.Combo_device.BackColor(), forms::RGB(255, 224, 192));
    EXPECT_EQ(m.Combo_device.FontName(), "ＭＳ ゴシック");
    EXPECT_EQ(m.Combo_device.FontSize(), 12);
    EXPECT_TRUE(m.Combo_device.FontBold());
    EXPECT_EQ(m.Combo_device.ToolTipText(), "使用ﾃﾞﾊﾞｲｽを選択します");
    EXPECT_EQ(m.Frame2.ToolTipText(), "リード操作を行うとシリコン情報を表示します");
    // Text_ID takes at most 4 characters, centred, with the IME turned off.
    EXPECT_EQ(m.Text_ID.MaxLength(), 4);
    EXPECT_EQ(m.Text_ID.Alignment(), forms::vbCenter);
    EXPECT_EQ(m.Text_ID.BackColor(), forms::vbWhite);
    EXPECT_EQ(m.Text_ID.IMEMode(), forms::vbIMEModeDisable);
    EXPECT_EQ(m.Lbl_ID_Dev.BackColor(), forms::RGB(224, 224, 224));
    EXPECT_EQ(m.Lbl_ID_Rev.BorderStyle(), 1);
    // Length limits: calibration data 2 characters, BG value 1, OSCCAL data 3.
    EXPECT_EQ(m.Text_Calib_Data.MaxLength(), 2);
    EXPECT_EQ(m.Text_BG.MaxLength(), 1);
    EXPECT_EQ(m.Text_OSCCAL_Data.MaxLength(), 3);
    // These value displays are disabled. Two of them are also checked as Locked further down.
    EXPECT_FALSE(m.Lbl_Calib_ReadWrite_Data.Enabled());
    EXPECT_FALSE(m.Text_OSCCAL_Info.Enabled());
    EXPECT_FALSE(m.Text_BackUpOSC_Data.Enabled());
    for (auto* t : {&m.Text_ID1, &m.Text_ID2, &m.Text_ID3, &m.Text_ID4})
        EXPECT_EQ(t->MaxLength(), 4);
    for (auto* c : {&m.CmbInit})
        EXPECT_EQ(c->BackColor(), forms::RGB(255, 255, 192));
    EXPECT_EQ(m.TxtInit.BackColor(), forms::RGB(255, 255, 192));
    EXPECT_EQ(m.TxtInit.MaxLength(), 2);
    // CmbInit and TxtInit start hidden, as do SSTab91X and the progress bar.
    EXPECT_FALSE(m.CmbInit.Visible());
    EXPECT_FALSE(m.TxtInit.Visible());
    EXPECT_FALSE(m.SSTab91X.Visible());
    EXPECT_FALSE(m.P_Bar.Visible());
    EXPECT_EQ(m.Lbl_Persent.Alignment(), forms::vbRightJustify);
    // Shown with the progress bar only, so that it never covers the end of a status line.
    EXPECT_FALSE(m.Lbl_Persent.Visible());
    EXPECT_EQ(m.RichTxtPgmMem.FontName(), "ＭＳ ゴシック");
    EXPECT_EQ(m.rText_EepromMem.FontSize(), 9);
    EXPECT_EQ(m.Lbl_PcVersion.ToolTipText(), "PC側ソフトのバージョン");
    EXPECT_EQ(m.Label_Ver.ToolTipText(), "設定ファイルのバージョン");
    EXPECT_EQ(m.Label_FirmwareVersion.ToolTipText(), "ファームウエアの型番とバージョン");
    EXPECT_EQ(m.Cmd_BeforeModule.ToolTipText(),
              "前回セットされていたファームウエアモジュールの型番。");
    EXPECT_FALSE(m.Label_back.Enabled());
    EXPECT_TRUE(m.Lbl_Calib_ReadWrite_Data.Locked());
    EXPECT_TRUE(m.Text_OSCCAL_Info.Locked());
    EXPECT_EQ(m.Cmd_BeforeModule.Style(), forms::vbButtonStandard);

    // Labels that show a value: back colour, border, alignment.
    struct Look {
        forms::Label& label;
        forms::Color back;
        int border;
        int alignment;
    };
    // LblCheckSUM is the only row without a border.
    const Look looks[] = {
        {m.Lbl_ID_Dev, forms::RGB(224, 224, 224), 1, forms::vbCenter},
        {m.Lbl_ID_Rev, forms::RGB(224, 224, 224), 1, forms::vbCenter},
        {m.Label_DEV_id, forms::vbButtonFace, 1, forms::vbCenter},
        {m.Label_DEV_rev, forms::vbButtonFace, 1, forms::vbCenter},
        {m.Lbl_PcVersion, forms::RGB(255, 224, 192), 1, forms::vbCenter},
        {m.Label_Ver, forms::RGB(255, 224, 192), 1, forms::vbCenter},
        {m.Label_FirmwareVersion, forms::vbButtonFace, 1, forms::vbCenter},
        {m.Text_Config1, forms::vbButtonFace, 1, forms::vbLeftJustify},
        {m.Text_Config2, forms::vbButtonFace, 1, forms::vbLeftJustify},
        {m.Label_back, forms::vbButtonFace, 1, forms::vbLeftJustify},
        {m.LblCheckSUM, forms::vbButtonFace, 0, forms::vbLeftJustify},
    };
    for (const Look& l : looks) {
        SCOPED_TRACE(l.label.Name());
        EXPECT_EQ(l.label.BackColor(), l.back);
        EXPECT_EQ(l.label.BorderStyle(), l.border);
        EXPECT_EQ(l.label.Alignment(), l.alignment);
    }
}

// SSTab_MCU_Information has 10 tabs at 5 per row, so they form two rows. Its last four captions
// are four spaces each and must match exactly. SSTab91X has 6 tabs in two rows of 3.
TEST_F(MainWindow, TabsHaveTheirCaptions) {
    auto& m = main();
    const char* const info[] = {"12C/F,16F",   "16C715", "PIC18", "PIC16", "12F683",
                                " 10F/12F50X", "    ",   "    ",  "    ",  "    "};
    // Asserting the count first keeps the loop from asking for a caption past the last tab.
    ASSERT_EQ(m.SSTab_MCU_Information.Tabs(), 10);
    EXPECT_EQ(m.SSTab_MCU_Information.TabsPerRow(), 5);
    for (int t = 0; t < 10; ++t)
        EXPECT_EQ(m.SSTab_MCU_Information.TabCaption(t), info[t]);
    const char* const inner[] = {"FCAL", "POR", "BOR", "---", "WUR", "LVD"};
    ASSERT_EQ(m.SSTab91X.Tabs(), 6);
    EXPECT_EQ(m.SSTab91X.TabsPerRow(), 3);
    for (int t = 0; t < 6; ++t)
        EXPECT_EQ(m.SSTab91X.TabCaption(t), inner[t]);
    // Only the first and last of the seven config tabs are named here.
    ASSERT_EQ(m.SSTab_Config.Tabs(), 7);
    EXPECT_EQ(m.SSTab_Config.TabCaption(0), " CFG1 ");
    EXPECT_EQ(m.SSTab_Config.TabCaption(6), " CFG7 ");
    // HFGrid is an indexed group running 1 to 7, one grid per config tab. Only element 3 has its
    // size checked: 14 rows, 2 columns and a minimum row height of 280.
    EXPECT_EQ(m.HFGrid.LBound(), 1);
    EXPECT_EQ(m.HFGrid.UBound(), 7);
    EXPECT_EQ(m.HFGrid[3].Rows(), 14);
    EXPECT_EQ(m.HFGrid[3].Cols(), 2);
    EXPECT_EQ(m.HFGrid[3].RowHeightMin(), 280);
}

// One line per menu entry: depth, name, caption, visible, enabled, checked.
std::vector<std::string> menuLines(frmMain& m) {
    std::vector<std::string> lines;
    // Each line is two spaces per depth, then the name, a space and the caption, then " hidden", "
    // disabled" and " checked" in that order where they apply. An empty caption leaves the
    // separating space, so a hidden entry with no caption reads "  nmuDevice1  hidden" with two
    // spaces.
    auto line = [&](forms::MenuItem& item, int depth) {
        lines.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + item.Name() + " " +
                        item.Caption() + (item.Visible() ? "" : " hidden") +
                        (item.Enabled() ? "" : " disabled") + (item.Checked() ? " checked" : ""));
    };
    // Walks only the top entries and their direct items, so a deeper submenu would not show up in
    // the lines.
    for (auto* top : m.menuBar()) {
        line(*top, 0);
        for (auto* entry : top->items())
            line(*entry, 1);
    }
    return lines;
}

// The whole vector is compared, so any entry added, removed or moved fails the test. Top entries
// without items, such as mnuRELOAD, stand alone with no indented lines after them. Separators have
// the caption "-".
TEST_F(MainWindow, MenuTreeIsCompleteAndInOrder) {
    const std::vector<std::string> expected = {
        "file ﾌｧｲﾙ(&F)",
        "  mnuFileOpen HEXファイルをロード(&O)",
        "  mnuFileSave 名前を付けてHEXファイルを保存(&S)",
        "  nmuB0 -",
        "  nmuFile1 ",
        "  nmuFile2 ",
        "  nmuFile3 ",
        "  nmuFile4 ",
        "  nmuFile5 ",
        "  nmuDevice1  hidden",
        "  nmuDevice2  hidden",
        "  nmuDevice3  hidden",
        "  nmuDevice4  hidden",
        "  nmuDevice5  hidden",
        "  nmuHistryClear 履歴のクリア(&C)",
        "  nmuB3 -",
        "  mnuEditer テキストエディタを起動(&E)",
        "  nmuB4 -",
        "  mnuLogFileOpen ログファイルを開く(&L)",
        "  nmuB5 -",
        "  exit 終了(&X)",
        "option ｵﾌﾟｼｮﾝ(&O)",
        "  mnuLock 連続プログラムモード（ﾌﾟﾛｸﾞﾗﾑに不必要なﾎﾞﾀﾝを無効化）",
        "  mnuBlankSkip プログラム時のブランクチェックをスキップ(Flashマイコンのみ)",
        "  nmuC -",
        "  mnuPcBufferMemoryClear ＰＣバッファメモリ - ALL\"1\"(クリア)(&P)",
        "  mnuPcBufferMemory_0 ＰＣバッファメモリ - ALL\"0\"",
        "  nmuDD -",
        "  mnuSerch 置き換え可能アドレスの検索(ディスアセンブル(１４ＢＩＴコア マイコンのみ))",
        "  nmuMemStatus プログラムメモリ使用状況表示(１４ＢＩＴコア マイコンのみ)",
        "  nmuF -",
        "  mnuSerialPgmSetting シリアルデータプログラミング hidden",
        "  nmuI - hidden",
        "  confirm COMポート設定(&C)",
        "  mnuComMode1 通信モードその１",
        "  mnuIII -",
        "  mnuBoardInfomation ボード情報ウインドウの表示 checked",
        "  mnuIIII -",
        "  mnuPowerOptuion パワーアップシーケンスオプション",
        "  mnuII -",
        "  mnuVppCheck VPP/VDD/PGC/PGDチェック",
        "mnuAsmC ｱｾﾝﾌﾞﾗ・ｺﾝﾊﾟｲﾗ(&C)",
        "  mnuSourceOpen ｱｾﾝﾌﾞﾙ・ｺﾝﾊﾟｲﾙするﾌｧｲﾙを指定(&A)",
        "  nmuC1 -",
        "  mnuMPASMsetting ｱｾﾝﾌﾞﾗ・ｺﾝﾊﾟｲﾗ設定(&S)",
        "nmuInfo ｲﾝﾌｫﾒｰｼｮﾝ(&I) hidden",
        "mnuRELOAD 【ReLoad】(&L)",
        "mnuASMwithRELOAD 【生成 ReLoad】(&A)",
        "mnuAsmReloadProgram 【生成 ReLoad 書込】(&S)",
        "nmuHelp ﾍﾙﾌﾟ(&H)",
        "  info インフォメーション(&P) hidden disabled",
        "  nmuindex デバイス インデックス(&I)",
        "  mnuBoardAmend 製作確認資料.pdf(&A)",
        "  mnuH2bar -",
        "  mnuFirmwareUpdate ファームウエアアップデート disabled",
        "  mnuH1bar -",
        "  mnuHelp ヘルプ(&H)",
        "  version バージョン情報(&V)",
        "  mnuBar09 - hidden",
        "  mnuFrmmainHight ウインドウの高さを少し伸ばす hidden",
    };
    EXPECT_EQ(menuLines(main()), expected);
}

// Development-only controls start hidden. The find calls here use the default index.
TEST_F(MainWindow, HiddenAndDeveloperControls) {
    auto& m = main();
    for (const char* name : {"Command1", "Command2", "Command3", "Text_Config1", "Text_Config2",
                             "Label5", "Label_Debug", "Command4", "Text2", "Text3"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(m.find(name)->Visible());
    }
    EXPECT_EQ(m.Command1.Caption(), "read");
    EXPECT_EQ(m.Command2.Caption(), "write");
    EXPECT_EQ(m.Command3.Caption(), "EEPROM Data 修正");
    EXPECT_EQ(m.Label5.Caption(), "Config.Word :");
    EXPECT_EQ(m.Command4.Caption(), "SHOW CONFIG");
    // Text1 is a group of 22 hidden text boxes, all still holding "Text1" and all placed at 10560
    // or further right, near the 10710 default width.
    ASSERT_EQ(m.Text1.Count(), 22);
    m.Text1.each([](int, forms::TextBox& t) {
        EXPECT_FALSE(t.Visible());
        EXPECT_EQ(t.Text(), "Text1");
        EXPECT_GE(t.Left(), 10560);
    });
    // Label12 holds 15 hidden labels: 0 to 7 are "ID 0" to "ID 7", and 8 to 14 are "CF1" to "CF7".
    // Only the ends of each run are checked by caption.
    ASSERT_EQ(m.Label12.Count(), 15);
    EXPECT_EQ(m.Label12[0].Caption(), "ID 0");
    EXPECT_EQ(m.Label12[7].Caption(), "ID 7");
    EXPECT_EQ(m.Label12[8].Caption(), "CF1");
    EXPECT_EQ(m.Label12[14].Caption(), "CF7");
    m.Label12.each([](int, forms::Label& l) { EXPECT_FALSE(l.Visible()); });
    // Text4 stays visible, beyond the window's right edge.
    EXPECT_TRUE(m.Text4.Visible());
    EXPECT_GE(m.Text4.Left(), frmMain::designWidth);
}

// With no stored settings the window loads at 100, 100, 7860 high and 10710 wide. Label_back gets
// the window width less 120, i.e. 10590. Loading does not show the window.
TEST_F(MainWindow, LoadsAtTheDefaultPlaceWithoutSettings) {
    auto& m = main();
    EXPECT_TRUE(m.Loaded());
    EXPECT_EQ(m.Left(), 100);
    EXPECT_EQ(m.Top(), 100);
    EXPECT_EQ(m.Height(), 7860);
    EXPECT_EQ(m.Width(), 10710);
    EXPECT_EQ(m.Label_back.Width(), 10710 - 120);
    EXPECT_EQ(m.Caption(), "Corvex Writer");
    EXPECT_EQ(m.Lbl_PcVersion.Caption(), "tavlin6.exe : Ver 0.1.0");
    // versionCaption joins its three numbers with dots after the fixed prefix, so 6, 76, 1 gives
    // "Ver 6.76.1".
    EXPECT_EQ(frmMain::versionCaption(6, 76, 1), "tavlin6.exe : Ver 6.76.1");
    EXPECT_FALSE(m.Visible());
}

// Stored Left, Top and Height are used, and "2250.4" ends up as 2250. The stored width of 4000 is
// ignored, and the width stays 10710.
TEST_F(MainWindow, LoadsAtTheStoredPlace) {
    t.settings->write("MainLeft", "1500");
    t.settings->write("MainTop", "2250.4");
    t.settings->write("MainHeight", "9000");
    t.settings->write("MainWidth", "4000");
    auto& m = main();
    EXPECT_EQ(m.Left(), 1500);
    EXPECT_EQ(m.Top(), 2250);
    EXPECT_EQ(m.Height(), 9000);
    EXPECT_EQ(m.Width(), 10710);
}

// A non-number ("abc"), a value far beyond int range ("1e300") and a negative height ("-20") each
// give their own default: 100, 100 and 7860.
TEST_F(MainWindow, DamagedStoredPlacesGiveTheDefaults) {
    t.settings->write("MainLeft", "abc");
    t.settings->write("MainTop", "1e300");
    t.settings->write("MainHeight", "-20");
    auto& m = main();
    EXPECT_EQ(m.Left(), 100);
    EXPECT_EQ(m.Top(), 100);
    EXPECT_EQ(m.Height(), 7860);
}

// Unload writes Left, Top and Height but never Width. After the Move to 12000 wide, MainWidth
// stays absent and the next load is again 10710 wide. Unload also resets the hourglass pointer set
// here.
TEST_F(MainWindow, UnloadStoresThePlace) {
    auto& m = main();
    m.MousePointer = forms::vbHourglass;
    m.Move(300, 400, 12000, 8100);
    EXPECT_TRUE(m.Unload());
    EXPECT_EQ(t.settings->read("MainLeft", ""), "300");
    EXPECT_EQ(t.settings->read("MainTop", ""), "400");
    EXPECT_EQ(t.settings->read("MainHeight", ""), "8100");
    EXPECT_EQ(t.settings->read("MainWidth", "none"), "none");
    EXPECT_EQ(m.MousePointer(), forms::vbDefault); // the port was released
    // The next start opens at the stored place, 10710 wide.
    auto& again = main();
    EXPECT_EQ(again.Left(), 300);
    EXPECT_EQ(again.Width(), 10710);
}

// Closing while minimised stores nothing. MainLeft keeps its earlier 50 although Left was set to
// 700, and MainTop is never written.
TEST_F(MainWindow, UnloadWhileMinimisedKeepsTheStoredPlace) {
    t.settings->write("MainLeft", "50");
    auto& m = main();
    m.Left = 700;
    m.WindowState = forms::vbMinimized;
    m.close();
    EXPECT_EQ(t.settings->read("MainLeft", ""), "50");
    EXPECT_EQ(t.settings->read("MainTop", "none"), "none");
}

// The documents folder is the first of the three Folders paths, and the work folder is that path
// plus "/TAVLIN4_TEMP/". Unload deletes the five named working files there. A log file in the same
// folder, and a temp.txt one level up, both survive. The default Left of 100 is stored as well.
TEST(MainWindowFiles, UnloadDeletesTheWorkingFilesAndNothingElse) {
    test::TempDir documents;
    test::TestApp t(platform::Folders{documents.path(), "", ""});
    const char* const working[] = {"temp.txt", "pgmmemory_temp.txt", "eepmemory_temp.txt",
                                   "dis_asm.asm", "eepmemory_temp.asm"};
    for (const char* name : working)
        documents.write(std::string("TAVLIN4_TEMP/") + name, "x");
    documents.write("TAVLIN4_TEMP/LOG_NEW0.txt", "log");
    // Same name as a working file but outside the work folder, so it must survive.
    documents.write("temp.txt", "not a working file");
    auto& m = t.app.frmMain();
    EXPECT_EQ(m.workFolder(), documents.path() + "/TAVLIN4_TEMP/");
    EXPECT_TRUE(m.Unload());
    for (const char* name : working)
        EXPECT_FALSE(std::filesystem::exists(documents.file(std::string("TAVLIN4_TEMP/") + name)))
            << name;
    EXPECT_EQ(documents.read("TAVLIN4_TEMP/LOG_NEW0.txt"), "log");
    EXPECT_EQ(documents.read("temp.txt"), "not a working file");
    EXPECT_EQ(t.settings->read("MainLeft", ""), "100");
}

// The documents path does not exist, so there are no working files to delete. Unload still returns
// true and writes the moved Top of 555.
TEST(MainWindowFiles, UnloadWithoutWorkingFilesStillStoresThePlace) {
    test::TempDir documents;
    test::TestApp t(platform::Folders{documents.path() + "/missing", "", ""});
    auto& m = t.app.frmMain();
    m.Top = 555;
    EXPECT_TRUE(m.Unload());
    EXPECT_EQ(t.settings->read("MainTop", ""), "555");
}

} // namespace
} // namespace corvex::ui
