/*
 * Runs the memory views against a work folder. Each display call writes its text to a temp file
 * there and loads the matching main-window box with it. CFG_ID_Display fills the ID and
 * configuration boxes and the checksum label according to the device family. The Views fixture
 * only forwards device selection to WorkFolderApp.
 */
#include "core/ops/BufferViews.h"
#include "core/ops/BufferClear.h"

#include "support/WorkFolderApp.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace corvex;

namespace {

struct Views : ::testing::Test {
    test::WorkFolderApp work;
    App& app = *work.app;

    void select(std::string type, std::string name, int words, int eeprom) {
        work.selectDevice(std::move(type), std::move(name), words, eeprom);
    }
};

} // namespace

TEST_F(Views, ProgramViewFileAndBox) {
    select("FLASH4", "PIC16F84A", 1024, 64);
    Module1::PGM_BufferClear(app);
    auto& box = app.frmMain().RichTxtPgmMem;
    box.Visible = false;
    Module1::PGM_Display(app);
    const std::string file = work.workFile("pgmmemory_temp.txt");
    // 1024 words over 128 lines puts eight words on each line, all erased to 3FFF for this 14-bit
    // device.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 128);
    EXPECT_TRUE(file.starts_with("000000: 3FFF 3FFF "));
    EXPECT_EQ(box.Text(), file);
    // PGM_Display shows the program box even when it was hidden, unlike the EEPROM views below.
    EXPECT_TRUE(box.Visible());
}

TEST_F(Views, ParityCheckBoxSelectsTheParityView) {
    select("EPROM2", "PIC16C622", 2048, 0);
    Module1::PGM_Buffer_0(app);
    app.buffers.PGM_Buffer[0] = 0xC5;
    app.frmMain().Check_Parity_Disp.Value = forms::vbChecked;
    Module1::PGM_Display(app);
    EXPECT_TRUE(work.workFile("pgmmemory_temp.txt")
                    .starts_with("000000: ---3 ---2 ")); // zero words carry check bits 10
}

TEST_F(Views, EepromViewsKeepTheBoxVisibility) {
    select("FLASH4", "PIC16F84A", 1024, 20);
    auto& box = app.frmMain().rText_EepromMem;
    box.Visible = false;
    Module1::EEPROM_Display(app);
    EXPECT_FALSE(box.Visible());
    const std::string file = work.workFile("eepmemory_temp.txt");
    EXPECT_TRUE(file.starts_with("0000:FF FF "));
    // 20 bytes take two lines, so a partly filled last line still ends with a newline.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 2);
    EXPECT_EQ(box.Text(), file);
    box.Visible = true;
    app.buffers.EE_Buffer[0] = 0x41;
    // The address view redraws from EE_Buffer, so the 0x41 set just before shows at address 0000.
    Module1::EEPROM_Display_Adr(app);
    EXPECT_TRUE(box.Visible());
    EXPECT_TRUE(box.Text().starts_with("0000:41 FF "));
}

TEST_F(Views, ViewStillShowsWhenItsFileCannotBeWritten) {
    select("FLASH4", "PIC16F84A", 1024, 0);
    // The work folder is taken away under the program.
    std::filesystem::remove_all(work.documents.file("TAVLIN4_TEMP"));
    // The box is still filled even though its file cannot be written.
    Module1::PGM_Display(app);
    EXPECT_TRUE(app.frmMain().RichTxtPgmMem.Text().starts_with("000000: 3FFF "));
}

TEST_F(Views, CfgIdDisplayOfAListedFourteenBitDevice) {
    select("FLASH4", "PIC16F887", 8192, 256);
    auto& main = app.frmMain();
    // The checksum label keeps the low 16 bits of the sum: 0x3FFF × 8192 is 0x7FFE000.
    Module1::CFG_ID_Display(app);
    EXPECT_EQ(main.Text_ID.Text(), "FFFF");
    EXPECT_EQ(main.Text_ID1.Text(), "3FFF");
    EXPECT_EQ(main.Text_ID4.Text(), "3FFF");
    EXPECT_EQ(main.Text_Config1.Caption(), "3FFF");
    EXPECT_EQ(main.Text_Config2.Caption(), "3FFF");
    EXPECT_EQ(main.LblCheckSUM.Caption(), "E000"); // 8192 x 0x3FFF
}

TEST_F(Views, CfgIdDisplayLeavesTheIdWordBoxesOfOtherDevices) {
    select("FLASH4", "PIC16F877A", 8192, 256);
    auto& main = app.frmMain();
    main.Text_ID1.Text = "keep";
    Module1::CFG_Buffer_0(app);
    app.buffers.CFG_Image[1] = 0x3A;
    app.buffers.CFG_Image[14] = 0xFF;
    app.buffers.CFG_Image[15] = 0x72;
    Module1::CFG_ID_Display(app);
    // Each ID word is two CFG_Image bytes, high byte first. With only byte 1 set, the words are
    // 0x003A, 0, 0, 0, and Text_ID takes each word's last digit: A000.
    EXPECT_EQ(main.Text_ID.Text(), "A000");
    EXPECT_EQ(main.Text_ID1.Text(), "keep");
    // Bytes 14 and 15 make 0xFF72, which shows as 3F72 with the top two bits gone.
    EXPECT_EQ(main.Text_Config1.Caption(), "3F72");
}

TEST_F(Views, CfgIdDisplayOfPic18ChangesOnlyTheChecksum) {
    select("18F_00", "PIC18F4550", 16384, 256);
    auto& main = app.frmMain();
    main.Text_ID.Text = "12345678";
    main.Text_Config1.Caption = "keep";
    Module1::PGM_Buffer_0(app);
    app.buffers.PGM_Buffer[1] = 0x0A;
    Module1::CFG_ID_Display(app);
    EXPECT_EQ(main.Text_ID.Text(), "12345678");
    EXPECT_EQ(main.Text_Config1.Caption(), "keep");
    EXPECT_EQ(main.LblCheckSUM.Caption(), "000A");
}
