/*
 * Checks that PIC18_MODULE::EEPROM_Display writes the data-EEPROM buffer as a hex dump to
 * eepmemory_temp.txt in the work folder and shows the same text in the main window's EEPROM box.
 */
#include "core/ops/PIC18_MODULE_Views.h"

#include "support/WorkFolderApp.h"

#include <gtest/gtest.h>

using namespace corvex;

TEST(PIC18_MODULE_EEPROM_Display, OneBytePerLocationThroughTheViewFile) {
    test::WorkFolderApp work;
    App& app = *work.app;
    app.device.values.PGM_TYPE = "18F_00";
    app.device.values.EEPROM_BYTE = 256;
    // Every byte but the first two is 0xFF, so only they stand out in hex and text.
    app.buffers.EE_Buffer.fill(0xFF);
    app.buffers.EE_Buffer[0] = 0x41;
    app.buffers.EE_Buffer[1] = 0x42;
    auto& box = app.frmMain().rText_EepromMem;
    box.Visible = true;
    PIC18_MODULE::EEPROM_Display(app);
    const std::string file = work.workFile("eepmemory_temp.txt");
    // 256 bytes at 16 per line give 16 lines.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 16);
    std::string first = "0000:41 42 ";
    for (int i = 0; i < 14; ++i)
        first += "FF ";
    first += "AB";
    for (int i = 0; i < 14; ++i)
        first += "･";
    EXPECT_TRUE(file.starts_with(first + "\n0010:FF ")) << file.substr(0, 80);
    EXPECT_TRUE(file.find("\n00F0:") != std::string::npos);
    EXPECT_EQ(box.Text(), file);
    EXPECT_TRUE(box.Visible());

    // With no data EEPROM the file holds a single newline and the box stays hidden.
    app.device.values.EEPROM_BYTE = 0;
    box.Visible = false;
    PIC18_MODULE::EEPROM_Display(app);
    EXPECT_EQ(work.workFile("eepmemory_temp.txt"), "\n");
    EXPECT_FALSE(box.Visible());
}
