// The configuration-bit grids on the main window: the empty grids, the refresh from the
// configuration words, the drop-down editor over a cell, a choice and its word, and the
// program's own moves of the current cell that must start nothing.

#include "PanelFixture.h"

#include <cmath>

using namespace corvex;

namespace {

class ConfigGrid : public test::PanelTest {
protected:
    forms::FlexGrid& grid(int n) { return window.HFGrid[n]; }
    // A user's click on cell (row, col): the current cell moves, then the grid's Click.
    void click(int n, int row, int col) {
        grid(n).Row = row;
        grid(n).Col = col;
        grid(n).press();
    }
    std::int32_t word(int n) { return app.device.values.config.CFG_Value[n]; }
};

} // namespace

TEST_F(ConfigGrid, HeaderBuildEmptiesEveryGrid) {
    grid(3).TextMatrix(2, 1) = "OLD";
    window.CmbInit.AddItem("X");
    window.CmbInit.Visible = true;
    Mod_HFGrid::HFGrid_Reset(app);
    for (int n = 1; n <= 7; ++n) {
        auto& g = grid(n);
        EXPECT_EQ(g.TextMatrix(0, 0), "ｺﾝﾌｨｸﾞ" + std::to_string(n));
        EXPECT_EQ(g.TextMatrix(0, 1), "FFFF");
        EXPECT_EQ(g.TextMatrix(2, 1), "");
        EXPECT_EQ(g.ColWidth(0), std::lround(0.3 * g.Width()));
        EXPECT_EQ(g.ColWidth(1), std::lround(0.7 * g.Width()));
        EXPECT_EQ(g.RowHeightMin(), 280);
        EXPECT_EQ(g.Row(), 13);
        EXPECT_EQ(g.Col(), 1);
        EXPECT_TRUE(g.Visible());
    }
    EXPECT_FALSE(window.CmbInit.Visible());
    EXPECT_EQ(window.CmbInit.ListCount(), 0);
    EXPECT_FALSE(window.TxtInit.Visible());
    EXPECT_EQ(status(), ""); // the moves of the current cell opened nothing
}

TEST_F(ConfigGrid, RefreshShowsTheSettingsTheWordsHold) {
    select("PIC16F684");
    EXPECT_EQ(grid(1).TextMatrix(0, 1), "0x3FFF");
    EXPECT_EQ(grid(1).TextMatrix(1, 0), "FOSC");
    EXPECT_EQ(grid(1).TextMatrix(1, 1), ""); // 7: no FOSC setting of this list
    EXPECT_EQ(grid(1).TextMatrix(2, 1), "ON");
    EXPECT_EQ(grid(1).TextMatrix(3, 1), "OFF");
    EXPECT_EQ(grid(2).TextMatrix(1, 1), "OFF");
    EXPECT_FALSE(app.device.values.config.CP_Set_Flag);

    auto& config = app.device.values.config;
    config.CFG_Value[1] = 0x0FB1; // normalised: the option bits 0x3000 come back
    Mod_HFGrid::HFGrid_Refresh(app);
    EXPECT_EQ(word(1), 0x3FB1);
    EXPECT_EQ(grid(1).TextMatrix(0, 1), "0x3FB1");
    EXPECT_EQ(grid(1).TextMatrix(1, 1), "XT");
    EXPECT_EQ(grid(1).TextMatrix(2, 1), "OFF");
    EXPECT_EQ(grid(1).TextMatrix(3, 1), "ON");
    EXPECT_TRUE(config.CP_Set_Flag);

    // Words read from a chip stay as read; an option without a matching setting keeps the
    // text it showed.
    config.CFG_Read_Flag = true;
    config.CFG_Value[1] = 0x0FF7;
    Mod_HFGrid::HFGrid_Refresh(app);
    EXPECT_EQ(word(1), 0x0FF7);
    EXPECT_EQ(grid(1).TextMatrix(1, 1), "XT");
    EXPECT_EQ(grid(1).TextMatrix(3, 1), "OFF");
    EXPECT_FALSE(config.CP_Set_Flag);
    for (int n = 1; n <= 7; ++n) {
        EXPECT_TRUE(grid(n).Visible());
        EXPECT_EQ(grid(n).Row(), 13);
    }
}

TEST_F(ConfigGrid, ChoosingASettingRebuildsTheWord) {
    select("PIC16F684");
    window.SSTab_Config.Tab = 0;
    click(1, 2, 1); // WDTE
    auto& editor = window.CmbInit;
    EXPECT_TRUE(editor.Visible());
    EXPECT_EQ(editor.items(), (std::vector<std::string>{"OFF", "ON"}));
    EXPECT_EQ(editor.Text(), "ON");
    EXPECT_EQ(editor.Container(), &window.SSTab_Config);
    EXPECT_EQ(editor.containerTab(), 0);
    EXPECT_EQ(editor.Left(), grid(1).Left() + grid(1).ColWidth(0) - 20);
    EXPECT_EQ(editor.Top(), grid(1).Top() + grid(1).CellTop() - 20);
    EXPECT_EQ(grid(1).CellTop(), 2 * 280); // rows of at least 280
    EXPECT_EQ(editor.Width(), grid(1).ColWidth(1) + 20);
    EXPECT_EQ(status(), "ウォッチドッグタイマ ON＝有効　OFF＝無効");
    EXPECT_EQ(grid(1).Col(), 0); // the comment made column 0 current
    EXPECT_EQ(word(1), 0x3FFF);  // showing the editor chose nothing

    editor.ListIndex = 0; // OFF
    EXPECT_EQ(grid(1).TextMatrix(2, 1), "OFF");
    EXPECT_EQ(word(1), 0x3FF7);
    EXPECT_EQ(grid(1).TextMatrix(0, 1), "0x3FF7");
    EXPECT_EQ(app.buffers.CFG_Image[14], 0x3F);
    EXPECT_EQ(app.buffers.CFG_Image[15], 0xF7);
    EXPECT_EQ(window.Text_Config1.Caption(), "3FF7");
    EXPECT_FALSE(editor.Visible());
    EXPECT_EQ(grid(1).Row(), 13);
    EXPECT_EQ(grid(1).Col(), 1);
    EXPECT_EQ(status(), "ウォッチドッグタイマ ON＝有効　OFF＝無効");
}

TEST_F(ConfigGrid, TheEditorLiesOnThePageOfItsGrid) {
    select("PIC16F684");
    window.SSTab_Config.Tab = 1;
    click(2, 1, 1);
    EXPECT_EQ(window.CmbInit.containerTab(), 1);
    EXPECT_TRUE(window.CmbInit.shownOnScreen());
    window.CmbInit.ListIndex = window.CmbInit.find("HALF");
    EXPECT_EQ(word(2), 0x3FFD);
    EXPECT_EQ(grid(2).TextMatrix(0, 1), "0x3FFD");
    EXPECT_EQ(app.buffers.CFG_Image[16], 0x3F);
    EXPECT_EQ(app.buffers.CFG_Image[17], 0xFD);
    EXPECT_EQ(word(1), 0x3FFF);
}

TEST_F(ConfigGrid, NoEditorWithoutADeviceOrASetting) {
    click(1, 2, 1);
    EXPECT_FALSE(window.CmbInit.Visible());
    EXPECT_EQ(status(), "");

    select("PIC16F684");
    window.LabelCmt.Caption = "before";
    click(1, 1, 1); // FOSC shows no setting
    EXPECT_FALSE(window.CmbInit.Visible());
    EXPECT_EQ(status(), "発振器の選択 使用するクロック源に合わせて選んでください。");
    click(1, 9, 1); // below the last option: the empty comment rows clear the status line
    EXPECT_FALSE(window.CmbInit.Visible());
    EXPECT_EQ(status(), " ");
}

TEST_F(ConfigGrid, KeysReachTheEditorAndLeaveIt) {
    select("PIC16F684");
    grid(1).SetFocus();
    grid(1).Row = 3; // CP
    ASSERT_TRUE(window.CmbInit.Visible());
    int key = 13; // Enter
    grid(1).onKeyDown(key, 0);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(window.ActiveControl(), &window.CmbInit);
    window.CmbInit.ListIndex = window.CmbInit.find("ON");
    EXPECT_EQ(word(1), 0x3FBF);
    EXPECT_EQ(window.ActiveControl(), &grid(1));

    grid(1).Row = 2;
    grid(1).onKeyDown(key = 113, 0); // F2
    EXPECT_EQ(window.ActiveControl(), &window.CmbInit);
    window.CmbInit.onKeyDown(key = 27, 0); // Escape
    EXPECT_FALSE(window.CmbInit.Visible());
    EXPECT_EQ(window.ActiveControl(), &grid(1));
    EXPECT_EQ(word(1), 0x3FBF);
}

TEST_F(ConfigGrid, OtherControlsCloseTheEditor) {
    select("PIC16F684");
    auto open = [&] {
        grid(1).SetFocus();
        click(1, 2, 1);
        ASSERT_TRUE(window.CmbInit.Visible());
    };
    open();
    window.SSTab_Config.Tab = 1;
    EXPECT_FALSE(window.CmbInit.Visible());
    EXPECT_EQ(status(), " ");
    for (forms::Control* other : std::initializer_list<forms::Control*>{
             &window.Combo_device, &window.RichTxtPgmMem, &window.rText_EepromMem,
             &window.Chk_12F_CalibData_Select}) {
        window.SSTab_Config.Tab = 0;
        open();
        other->Visible = true;
        other->Enabled = true;
        window.SSTab_MCU_Information.Visible = true;
        other->SetFocus();
        EXPECT_FALSE(window.CmbInit.Visible()) << other->Name();
    }
}
