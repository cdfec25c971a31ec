/*
 * These tests drive Device_Info_Read against a small fixture file copied as device6.ini into a
 * temporary program folder. Selecting a device fills app.device (values, section rows, comment
 * table, grid options), copies config bytes into app.buffers, and updates the main window and the
 * socket picture. A selection counts as clean only if no message box appeared and Ini_Error is 0.
 * The tests cover refused, unknown and missing entries, a file in the original code page, a file
 * rewritten between selections, and CFG_Word_Update rebuilding a word from grid text.
 */
#include "device/ops/DeviceInfoRead.h"
#include "device/ops/ConfigGrid.h"

#include "app/App.h"
#include "platform/FileIo.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

class DeviceInfoRead : public ::testing::Test {
protected:
    // Each test starts from the fixture file, and some tests overwrite it before selecting.
    DeviceInfoRead() {
        program.write("device6.ini",
                      platform::readFile(std::string(CORVEX_FIXTURES) + "/device/small.ini").bytes);
    }

    // True when the selection went through without a message.
    bool select(const std::string& name) {
        app.device.Device_Name = name;
        // The box count is taken before the read, so any box the read raises makes select() return
        // false.
        const std::size_t boxes = t.host->boxes.size();
        Mod_HFGrid::Device_Info_Read(app);
        return t.host->boxes.size() == boxes && app.device.Ini_Error == 0;
    }
    const forms::TestHost::Box& lastBox() const { return t.host->boxes.back(); }
    bool gridVisible(int n) { return app.frmMain().HFGrid[n].Visible; }

    test::TempDir program;
    // program is declared before t, so the folder exists when t is built from its path.
    test::TestApp t{platform::Folders{"", program.path(), ""}};
    App& app = t.app;
};

} // namespace

TEST_F(DeviceInfoRead, SelectingFillsTheValuesAndTheBuffersThatTravelWithThem) {
    ASSERT_TRUE(select("PIC18F2550"));
    const auto& device = app.device;
    EXPECT_EQ(device.Device_Name, "PIC18F2550");
    EXPECT_EQ(device.values.PGM_SIZE_WORD, 0x4000);
    EXPECT_EQ(device.Device_Section.rows.size(), 27u);
    EXPECT_EQ(device.CMT_Table.size(), 2u);
    EXPECT_EQ(device.Grid_Options[5], std::vector<std::string>{"CP0"});
    const auto& buffers = app.buffers;
    EXPECT_EQ(buffers.LastAddressOfUserCodeForPIC18_Word, 0x4000);
    EXPECT_EQ(buffers.LastAddressOfUserDataForPIC18_Byte, 256);
    EXPECT_EQ(buffers.CFG_Bytes[2], 0x0F);
    EXPECT_EQ(buffers.CFG_Bytes[3], 0x1F);
    EXPECT_EQ(buffers.CFG_Bytes[8], 0x0F);
    EXPECT_EQ(buffers.CFG_Bytes[9], 0xC0);

    // Selecting a second device must clear what the first left behind, so the PIC18-only fields
    // read 0.
    ASSERT_TRUE(select("PIC16F84A"));
    // These bytes are the high and low halves of config word 1, 0x3FFF, which Text_Config1 shows.
    EXPECT_EQ(app.buffers.CFG_Image[14], 0x3F);
    EXPECT_EQ(app.buffers.CFG_Image[15], 0xFF);
    EXPECT_EQ(app.device.values.WRITE_BUFFER_SIZE_BYTE, 0); // nothing of the PIC18 stays
    EXPECT_EQ(app.device.values.ERASE3C0005_04_CHIP._1U, 0);
    EXPECT_EQ(app.device.values.CONFIG_Present[5], 0);
    EXPECT_EQ(app.device.values.config.CFG_Value[5], 0);
}

TEST_F(DeviceInfoRead, TheMainWindowFollowsTheDevice) {
    auto& window = app.frmMain();
    ASSERT_TRUE(select("PIC16F84A"));
    EXPECT_EQ(window.Label_pm_size.Caption(), "= 1024 word");
    EXPECT_EQ(window.Label_ed_size.Caption(), "= 64 byte");
    EXPECT_TRUE(window.rText_EepromMem.Visible());
    EXPECT_TRUE(window.Label4.Visible());
    // The program view ends above the EEPROM size captions, the EEPROM view at the message
    // frame's title.
    EXPECT_LT(window.RichTxtPgmMem.Top() + window.RichTxtPgmMem.Height(), window.Label4.Top());
    EXPECT_EQ(window.rText_EepromMem.Top() + window.rText_EepromMem.Height(), window.Frame5.Top());
    EXPECT_EQ(window.Text_Config1.Caption(), "3FFF");
    EXPECT_EQ(window.HFGrid[1].TextMatrix(1, 0), "FOSC");
    EXPECT_EQ(window.HFGrid[1].TextMatrix(3, 0), "CP");
    for (int n = 1; n <= 7; ++n)
        EXPECT_FALSE(gridVisible(n)) << n; // the grid refresh shows them

    // Text is put in the EEPROM view so the next selection can be seen clearing it.
    window.rText_EepromMem.Text = "0000 FF";
    ASSERT_TRUE(select("PIC10F200"));
    EXPECT_FALSE(window.rText_EepromMem.Visible());
    EXPECT_EQ(window.rText_EepromMem.Text(), "");
    EXPECT_FALSE(window.Label4.Visible());
    EXPECT_FALSE(window.Label_ed_size.Visible());
    // Down to the message frame, whose title stays clear.
    EXPECT_EQ(window.RichTxtPgmMem.Top() + window.RichTxtPgmMem.Height(), window.Frame5.Top());
    EXPECT_EQ(window.Text_Calib_Data.Text(), "0C");
    EXPECT_EQ(window.HFGrid[1].TextMatrix(1, 0), "MCLRE");
}

TEST_F(DeviceInfoRead, OtherCaseEndShowsTheGridsAtOnce) {
    // PGM_TYPE stays FLASH1, so reading stopped at "#End" before the later PGM_TYPE line. Ending
    // this way leaves grid 2 visible at row 13, column 1.
    program.write("device6.ini", "#BEGIN\nPIC1\nPGM_TYPE FLASH1\nPOWER_MODE VPP\nPGM_SIZE_WORD 0\n"
                                 "EEPROM_BYTE 0\nCFG2 WDTE ON 8 8\n#End\nPGM_TYPE LATER\n#END\n");
    ASSERT_TRUE(select("PIC1"));
    EXPECT_EQ(app.device.values.PGM_TYPE, "FLASH1");
    auto& grid = app.frmMain().HFGrid[2];
    EXPECT_TRUE(grid.Visible());
    EXPECT_EQ(grid.Row(), 13);
    EXPECT_EQ(grid.Col(), 1);
}

TEST_F(DeviceInfoRead, ARefusedDeviceLeavesNoDeviceSelected) {
    ASSERT_TRUE(select("PIC16F84A"));
    // CFG_Read_Flag is set before the refused read to show that the read leaves it alone.
    app.device.values.config.CFG_Read_Flag = true;
    EXPECT_FALSE(select("pic16f_lower"));
    // The title and prompt are compared exactly. The prompt joins a fixed first line,
    // Ini_Error_Msg and the file and line position with "\r".
    EXPECT_EQ(lastBox().title, "ﾌｧｲﾙ 開く失敗");
    EXPECT_EQ(lastBox().style, forms::vbCritical);
    EXPECT_EQ(lastBox().prompt,
              "設定ファイルの読み出しに失敗しました。\r　PGM_SIZE_WORD の行がありません。"
              "\r　(device6.ini 83 行目)");
    const auto& device = app.device;
    EXPECT_EQ(device.Ini_Error, -1);
    EXPECT_EQ(device.Ini_Error_Msg, "PGM_SIZE_WORD の行がありません。");
    // A refused read clears the name, type, size, section rows and PIC18 buffer limit, and leaves
    // all seven grids visible.
    EXPECT_EQ(device.Device_Name, "");
    EXPECT_EQ(device.values.PGM_TYPE, "");
    EXPECT_EQ(device.values.PGM_SIZE_WORD, 0);
    EXPECT_TRUE(device.values.config.CFG_Read_Flag); // not the description's to change
    EXPECT_TRUE(device.Device_Section.rows.empty());
    EXPECT_EQ(app.buffers.LastAddressOfUserCodeForPIC18_Word, 0);
    for (int n = 1; n <= 7; ++n)
        EXPECT_TRUE(gridVisible(n)) << n;

    // The next selection starts with a clear error state.
    ASSERT_TRUE(select("PIC10F200"));
    EXPECT_EQ(app.device.Ini_Error_Msg, "");
}

TEST_F(DeviceInfoRead, AnUnknownNameIsSaidAndSelectsNothing) {
    ASSERT_TRUE(select("PIC16F84A"));
    EXPECT_FALSE(select("PIC99X"));
    EXPECT_EQ(lastBox().prompt, "設定ファイルの読み出しに失敗しました。\r　デバイス 'PIC99X' "
                                "の設定が見つかりませんでした。");
    EXPECT_EQ(app.device.values.PGM_SIZE_WORD, 0);
}

TEST_F(DeviceInfoRead, MissingFileIsSaid) {
    std::filesystem::remove(program.file("device6.ini"));
    EXPECT_FALSE(select("PIC16F84A"));
    EXPECT_EQ(lastBox().prompt,
              "設定ファイルの読み出しに失敗しました。\r　ファイルを開けませんでした: " +
                  program.file("device6.ini"));
}

TEST_F(DeviceInfoRead, AFileInTheOriginalCodePageIsRead) {
    // "ﾃｽﾄ" and "設定" in CP932.
    program.write("device6.ini", "#BEGIN\r\nPIC1\r\nPGM_TYPE FLASH1\r\nPOWER_MODE VPP\r\n"
                                 "PGM_SIZE_WORD 0\r\nEEPROM_BYTE 0\r\nCOMMENT \xc3\xbd\xc4 "
                                 "\x90\xdd\x92\xe8\r\n#END\r\n");
    ASSERT_TRUE(select("PIC1"));
    EXPECT_EQ(app.device.values.COMMENT, " ﾃｽﾄ 設定   ");
}

// The user may edit device6.ini while the program runs: the next selection takes the file as
// it stands, also when the edit keeps its size.
TEST_F(DeviceInfoRead, AFileEditedWhileTheProgramRunsIsTakenAtTheNextSelection) {
    const std::string before = "#BEGIN\nPIC1\nPGM_TYPE FLASH1\nPGM_SIZE_WORD 0x3FF\nEEPROM_BYTE 0\n"
                               "#END\n";
    std::string after = before;
    after.replace(after.find("0x3FF"), 5, "0x7FF");
    // Going from 0x3FF to 0x7FF keeps the file's length, so the second read must look at the
    // contents, not only the size.
    program.write("device6.ini", before);
    ASSERT_TRUE(select("PIC1"));
    // The stored size is the line's value plus one: 0x3FF gives 0x400 and 0x7FF gives 0x800.
    EXPECT_EQ(app.device.values.PGM_SIZE_WORD, 0x400);
    program.write("device6.ini", after);
    ASSERT_TRUE(select("PIC1"));
    EXPECT_EQ(app.device.values.PGM_SIZE_WORD, 0x800);
    std::filesystem::remove(program.file("device6.ini"));
    EXPECT_FALSE(select("PIC1"));
}

TEST_F(DeviceInfoRead, WordUpdateTakesTheGridsSettings) {
    ASSERT_TRUE(select("PIC16F84A"));
    auto& grid = app.frmMain().HFGrid[1];
    // Word 1's first two options are set to HS and OFF. The update rebuilds 0x3FFA, writes it as
    // hex into cell (0, 1), keeps row 2 and the grid visible, and copies the word into CFG_Image
    // bytes 14 and 15.
    grid.TextMatrix(1, 1) = "HS";
    grid.TextMatrix(2, 1) = "OFF";
    grid.Row = 2;
    Mod_HFGrid::CFG_Word_Update(app, 1);
    EXPECT_EQ(app.device.values.config.CFG_Value[1], 0x3FFA);
    EXPECT_EQ(grid.TextMatrix(0, 1), "0x3FFA");
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_TRUE(grid.Visible());
    EXPECT_EQ(app.buffers.CFG_Image[14], 0x3F);
    EXPECT_EQ(app.buffers.CFG_Image[15], 0xFA);
}

TEST_F(DeviceInfoRead, TheSocketPictureFollowsPackageAndJumperRows) {
    ASSERT_TRUE(select("PIC16F84A")); // PACKAGE 18, JP2 1-2
    auto& board = app.frmBoard();
    EXPECT_FALSE(board.Visible()); // marked, not shown
    EXPECT_TRUE(board.Shape_18P.Visible());
    EXPECT_TRUE(board.Shape_12.Visible());
    ASSERT_TRUE(select("PIC18F2550")); // neither row: the marks stay
    EXPECT_TRUE(board.Shape_18P.Visible());
    EXPECT_TRUE(board.Shape_12.Visible());
    ASSERT_TRUE(select("PIC10F200")); // PACKAGE 8, JP2 NON
    EXPECT_FALSE(board.Shape_18P.Visible());
    EXPECT_TRUE(board.Shape_8P.Visible());
    EXPECT_FALSE(board.Shape_12.Visible());
    EXPECT_TRUE(board.Label_sel.Visible());
}
