// The EEPROM editor on a 14-bit device with 256 bytes of EEPROM (and a PIC18 one): the grid,
// the four linked editors, the character rules, OK and Cancel.

#include "ui/windows/frmEepromDataModify.h"
#include "ui/ops/EepromEditorOpen.h"

#include "support/WorkFolderApp.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

struct EepromEditor : ::testing::Test {
    test::WorkFolderApp work;
    App& app = *work.app;
    ui::frmEepromDataModify& editor = app.frmEepromDataModify();
    forms::FlexGrid& grid = editor.MSFGrid1;

    EepromEditor() {
        work.selectDevice("FLASH4", "PIC16F877A", 8192, 256);
        auto& ee = app.buffers.EE_Buffer;
        ee[10] = 0x3F; // location 5: high byte, data byte 'A'
        ee[11] = 0x41;
        // Location 16 to 19 in the second row: a blank, a delete, a double quote and a comma.
        for (auto [k, b] : {std::pair{16, 0x20}, {17, 0x7F}, {18, 0x22}, {19, 0x2C}})
            ee[static_cast<std::size_t>(2 * k + 1)] = static_cast<std::uint8_t>(b);
    }

    // A click on a cell, as the grid raises it: the cell becomes current, then Click.
    void click(int row, int col) {
        grid.Row = row;
        grid.Col = col;
        grid.press();
    }
    std::string address() { return editor.sbStatusBar.Panels(3).Text(); }
    std::string shown() {
        std::string bits;
        for (int k = 7; k >= 0; --k)
            bits += editor.ChkBin[k].Value() == forms::vbChecked ? '1' : '0';
        return editor.Text_modify_hex.Text() + " " + editor.Text_modify_dec.Text() + " " +
               editor.Text_modify_asc.Text() + " " + bits;
    }
};

} // namespace

TEST_F(EepromEditor, OpeningFillsTheGridAndSelectsAddressZero) {
    editor.Show();
    EXPECT_EQ(grid.Rows(), 17);
    EXPECT_EQ(grid.Cols(), 18);
    EXPECT_EQ(grid.TextMatrix(0, 0), "　Adr.");
    EXPECT_EQ(grid.TextMatrix(0, 1), "0x00");
    EXPECT_EQ(grid.TextMatrix(0, 16), "0x0F");
    EXPECT_EQ(grid.TextMatrix(0, 17), "ASCII");
    EXPECT_EQ(grid.TextMatrix(2, 0), "0x000010");
    EXPECT_EQ(grid.TextMatrix(1, 6), "0x41");
    EXPECT_EQ(grid.TextMatrix(16, 16), "0xFF");
    EXPECT_EQ(grid.ColWidth(17), 2000);
    EXPECT_EQ(editor.sbStatusBar.Panels(1).Text(), "ＥＥＰＲＯＭデータ表示終了");
    EXPECT_EQ(address(), "ADDRESS:0");
    EXPECT_EQ(shown(), "FF 255 ･ 11111111");
    EXPECT_TRUE(grid.Visible());
    EXPECT_EQ(editor.MousePointer(), forms::vbDefault);
    // Typing replaces the selected byte's digits.
    ASSERT_FALSE(work.host->focus.empty());
    EXPECT_EQ(work.host->focus.back(), "frmEepromDataModify.Text_modify_hex");
    EXPECT_EQ(editor.Text_modify_hex.SelLength(), 2);
    // The dump goes to temp.txt too, one line a row.
    const std::string dump = work.workFile("temp.txt");
    EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 16);
    EXPECT_TRUE(dump.starts_with("0x000000\t0xFF\t"));
}

TEST_F(EepromEditor, ClicksSelectTheByteAndTheCharacterColumnItsRowsLast) {
    editor.Show();
    click(2, 1);
    EXPECT_EQ(address(), "ADDRESS:16");
    EXPECT_EQ(shown(), "20 32   00100000");
    click(1, 17);
    EXPECT_EQ(grid.Col(), 16);
    EXPECT_EQ(address(), "ADDRESS:15");
    click(1, 6);
    EXPECT_EQ(shown(), "41 65 A 01000001");
}

TEST_F(EepromEditor, KeyMovesBringTheEditorsToTheByteTheyWillChange) {
    editor.Show();
    grid.Row = 2; // a key moves the current cell: no click
    grid.Col = 2;
    EXPECT_EQ(address(), "ADDRESS:17");
    EXPECT_EQ(editor.Text_modify_hex.Text(), "7F");
    editor.Text_modify_dec.Text = "66";
    EXPECT_EQ(editor.EE_Edit_Buffer[17], 66);
    EXPECT_EQ(editor.EE_Edit_Buffer[0], 0xFF);
    // The character column is no byte: the key move ends on the row's last byte.
    grid.Col = 17;
    EXPECT_EQ(grid.Col(), 16);
    EXPECT_EQ(address(), "ADDRESS:31");
}

std::string dots(int n) {
    std::string text;
    for (int k = 0; k < n; ++k)
        text += "･";
    return text;
}

TEST_F(EepromEditor, KeyMovesBeyondTheShownRowsScrollTheGrid) {
    work.selectDevice("18F_00", "PIC18F8722", 65536, 1024);
    editor.Show();
    ASSERT_EQ(grid.Rows(), 65);
    ASSERT_FALSE(grid.RowIsVisible(40));
    grid.Row = 40;
    EXPECT_TRUE(grid.RowIsVisible(40));
    EXPECT_EQ(address(), "ADDRESS:624");
    grid.Row = 2;
    EXPECT_EQ(grid.TopRow(), 2);
}

TEST_F(EepromEditor, TheCharacterRulesOfFillSelectionAndEdit) {
    editor.Show();
    // Filled: the blank, the double quote and the comma as dots, the delete as itself.
    EXPECT_EQ(grid.TextMatrix(2, 17), "･\x7F" + dots(14));
    click(2, 1);
    EXPECT_EQ(editor.Text_modify_asc.Text(), " ");
    click(2, 2);
    EXPECT_EQ(editor.Text_modify_asc.Text(), "･");
    // An edit rewrites the row's characters by the edit rule.
    click(2, 5);
    editor.Text_modify_hex.Text = "B1";
    EXPECT_EQ(editor.Text_modify_asc.Text(), "ｱ");
    EXPECT_EQ(grid.TextMatrix(2, 5), "0xB1");
    EXPECT_EQ(grid.TextMatrix(2, 17), " \x7F\",ｱ" + dots(11));
    editor.Text_modify_hex.Text = "7F";
    EXPECT_EQ(editor.Text_modify_asc.Text(), "\x7F");
}

TEST_F(EepromEditor, EachEditorStoresTheByteAndTheOthersFollow) {
    editor.Show();
    click(1, 6); // address 5
    enum Box { Dec, Hex };
    struct {
        Box box;
        const char* typed;
        const char* shown; // hex dec character bits
        std::uint8_t stored;
    } cases[] = {
        {Dec, "300", "FF 255 ･ 11111111", 0xFF},
        {Dec, "65", "41 65 A 01000001", 0x41},
        {Dec, "", "FF 255 ･ 11111111", 0xFF}, // the box becomes 255 as well
        {Dec, "66", "42 66 B 01000010", 0x42},
        {Dec, "-5", "42 -5 B 01000010", 0x42}, // nothing stored, the box keeps the text
        {Hex, "G", "G 0 ･ 00000000", 0x00},    // the box keeps what was typed
        {Hex, "1G", "1G 16 ･ 00010000", 0x10},
        {Hex, "ab", "ab 171 ｫ 10101011", 0xAB},
    };
    for (const auto& c : cases) {
        (c.box == Dec ? editor.Text_modify_dec : editor.Text_modify_hex).Text = c.typed;
        EXPECT_EQ(shown(), c.shown) << c.typed;
        EXPECT_EQ(editor.EE_Edit_Buffer[5], c.stored) << c.typed;
    }
    EXPECT_EQ(grid.TextMatrix(1, 6), "0xAB");
    editor.ChkBin[6].Value = forms::vbChecked;
    EXPECT_EQ(editor.EE_Edit_Buffer[5], 0xEB);
    EXPECT_EQ(shown(), "EB 235 ･ 11101011");
    EXPECT_EQ(grid.TextMatrix(1, 6), "0xEB");
}

TEST_F(EepromEditor, OkPutsTheDataBytesBackAndRedrawsTheView) {
    editor.Show();
    click(1, 6);
    editor.Text_modify_hex.Text = "5A";
    editor.Left = 1500;
    editor.OKButton.press();
    EXPECT_FALSE(editor.Loaded());
    EXPECT_EQ(app.buffers.EE_Buffer[11], 0x5A);
    EXPECT_EQ(app.buffers.EE_Buffer[10], 0x3F); // the high byte stays
    EXPECT_TRUE(app.frmMain().rText_EepromMem.Text().starts_with("0000:FF FF FF FF FF 5A "));
    EXPECT_EQ(work.settings->read("EepromDataModifyLeft", ""), "1500");
    // The next opening starts from the buffer and the stored place.
    editor.Show();
    EXPECT_EQ(editor.Left(), 1500);
    EXPECT_EQ(grid.TextMatrix(1, 6), "0x5A");
}

TEST_F(EepromEditor, CancelAndTheCloseBoxDropTheEdits) {
    const auto before = app.buffers.EE_Buffer;
    app.frmMain().rText_EepromMem.Text = "view";
    for (bool closeBox : {false, true}) {
        editor.Show();
        click(1, 1);
        editor.Text_modify_dec.Text = "1";
        if (closeBox)
            editor.close();
        else
            editor.CancelButton.press();
        EXPECT_FALSE(editor.Loaded());
        EXPECT_EQ(app.buffers.EE_Buffer, before);
        EXPECT_EQ(app.frmMain().rText_EepromMem.Text(), "view");
    }
    editor.Show();
    EXPECT_EQ(grid.TextMatrix(1, 1), "0xFF");
}

TEST_F(EepromEditor, PicEighteenDevicesHaveOneByteALocationWhateverTheirName) {
    work.selectDevice("18F_00", "PIC18LF13K50", 4096, 256);
    app.buffers.EE_Buffer[0] = 0x12;
    app.buffers.EE_Buffer[1] = 0x34;
    editor.Show();
    EXPECT_EQ(grid.TextMatrix(1, 1), "0x12");
    EXPECT_EQ(grid.TextMatrix(1, 2), "0x34");
    click(1, 2);
    editor.Text_modify_hex.Text = "56";
    editor.OKButton.press();
    EXPECT_EQ(app.buffers.EE_Buffer[1], 0x56);
    EXPECT_EQ(app.buffers.EE_Buffer[0], 0x12);
    EXPECT_TRUE(app.frmMain().rText_EepromMem.Text().starts_with("0000:12 56 "));
}

TEST_F(EepromEditor, OpensModallyOnlyForADeviceWithEeprom) {
    app.buffers.LastAddressOfUserDataForPIC18_Byte = 0;
    work.host->onModal("frmEepromDataModify", [&](forms::Form&) {
        click(1, 2);
        editor.Text_modify_hex.Text = "00";
        editor.OKButton.press();
    });
    ui::openEepromEditor(app);
    EXPECT_EQ(work.host->shownModal, std::vector<std::string>{"frmEepromDataModify"});
    EXPECT_EQ(app.buffers.EE_Buffer[3], 0x00);
    EXPECT_EQ(app.buffers.LastAddressOfUserDataForPIC18_Byte, 256);

    work.selectDevice("FLASH2", "PIC16F73", 4096, 0);
    ui::openEepromEditor(app);
    EXPECT_EQ(work.host->shownModal.size(), 1u);
}
