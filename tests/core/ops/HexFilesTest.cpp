/*
 * Drives the HEX readers and writers on a work-folder app with fixture files. HexFile_Read and
 * HexFile_Read18 load the file named by Hex_File_Path into the buffers, redraw the views, fill the
 * ID and configuration boxes and report on the status label. The writers save the buffers back to
 * that same path. A refused file leaves buffers and views as they were. A load that drops bytes or
 * lacks an end record adds a notice both to the status label and in a message box.
 */
#include "core/ops/HexFiles.h"
#include "core/ops/BufferClear.h"

#include "support/BufferBench.h"
#include "support/WorkFolderApp.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

struct HexFiles : ::testing::Test {
    test::WorkFolderApp work;
    App& app = *work.app;

    void select(std::string type, std::string name, int words, int eeprom) {
        work.selectDevice(std::move(type), std::move(name), words, eeprom);
    }
    // LabelCmt's caption is where every reader and writer here reports.
    std::string status() { return app.frmMain().LabelCmt.Caption(); }
};

} // namespace

TEST_F(HexFiles, ReadLoadsRedrawsAndReports) {
    select("FLASH4", "PIC16F877A", 8192, 256);
    app.buffers.Hex_File_Path = test::hexFixture("midrange14.hex");
    const auto outcome = Module1::HexFile_Read(app);
    ASSERT_TRUE(outcome.ok) << outcome.extra;
    auto& main = app.frmMain();
    EXPECT_EQ(status(), "ファイルロード完了 ");
    EXPECT_TRUE(main.RichTxtPgmMem.Text().starts_with("000000: 3001 2805 "));
    EXPECT_TRUE(main.rText_EepromMem.Text().starts_with("0000:11 22 41 7F FF "));
    EXPECT_EQ(work.workFile("pgmmemory_temp.txt"), main.RichTxtPgmMem.Text());
    // Text_ID takes the last digit of each ID word in idWordLabel: 0001, 0002, 000A and 000F give
    // 12AF.
    EXPECT_EQ(main.Text_ID.Text(), "12AF");
    EXPECT_EQ(main.Text_Config1.Caption(), "3FF4");
    EXPECT_EQ(app.device.values.config.CFG_Value[1], 0x3FF4);
    EXPECT_EQ(outcome.idWordLabel, "OPEN:0001:0002:000A:000F");
}

TEST_F(HexFiles, RefusedFileSaysWhyAndKeepsViewsAndBuffers) {
    select("FLASH4", "PIC16F877A", 8192, 256);
    app.buffers.Hex_File_Path = test::hexFixture("bad_checksum.hex");
    const auto before = app.buffers.PGM_Buffer;
    app.frmMain().RichTxtPgmMem.Text = "old view";
    // The refusal comes before anything is stored, so the buffer copy and the old view text still
    // match.
    EXPECT_FALSE(Module1::HexFile_Read(app).ok);
    EXPECT_EQ(status(), "ファイルをロードできませんでした。 2行目のチェックサムが合いません。");
    EXPECT_EQ(app.buffers.Hex_Load_Msg, "NG");
    EXPECT_EQ(app.buffers.PGM_Buffer, before);
    EXPECT_EQ(app.frmMain().RichTxtPgmMem.Text(), "old view");
}

TEST_F(HexFiles, Read18ShowsTheIdAndTheUsage) {
    select("18F_00", "PIC18F4550", 16384, 256);
    // An all-ones mask lets the file's configuration word through unchanged, so CFG_Value[1] can
    // be compared directly.
    app.device.values.config.CFG_Mask.fill(0xFFFF);
    app.buffers.Hex_File_Path = test::hexFixture("pic18.hex");
    const auto outcome = Module1::HexFile_Read18(app);
    ASSERT_TRUE(outcome.ok) << outcome.extra;
    auto& main = app.frmMain();
    EXPECT_EQ(main.Text_ID.Text(), "12345678");
    EXPECT_TRUE(status().starts_with("ファイルロード完了。\r\n")) << status();
    EXPECT_TRUE(main.RichTxtPgmMem.Text().starts_with("000000: 3412 7856 "));
    EXPECT_TRUE(main.rText_EepromMem.Text().starts_with("0000:11 22 FF 44 "));
    EXPECT_EQ(app.device.values.config.CFG_Value[1], 0x0F08);
}

TEST_F(HexFiles, WritersSaveAndReportAFailure) {
    select("FLASH4", "PIC16F877A", 8192, 256);
    app.buffers.Hex_File_Path = work.documents.file("saved.hex");
    EXPECT_TRUE(Module1::HexFile_Write(app).ok);
    EXPECT_TRUE(work.documents.read("saved.hex").ends_with(":00000001FF\r\n"));

    select("18F_00", "PIC18F4550", 16384, 256);
    app.device.values.config.CFG_Value[1] = 0x0F08;
    app.buffers.Hex_File_Path = work.documents.file("saved18.hex");
    EXPECT_TRUE(Module1::HexFile_Write18(app).ok);
    EXPECT_NE(work.documents.read("saved18.hex").find(":0E000000080F"), std::string::npos);
    // The writer puts the pointer back to the default on success and, below, on failure as well.
    EXPECT_EQ(app.frmMain().MousePointer(), forms::vbDefault);

    app.buffers.Hex_File_Path = work.documents.file("missing/folder/x.hex");
    EXPECT_FALSE(Module1::HexFile_Write18(app).ok);
    EXPECT_EQ(status(), "ファイルを保存できませんでした。 " + app.buffers.Hex_File_Path);
    EXPECT_EQ(app.frmMain().MousePointer(), forms::vbDefault);
}

TEST_F(HexFiles, EveryLoadResetsTheRunCountersAndNamesBytesBeyondTheDevice) {
    select("FLASH8", "PIC16F628A", 2048, 128);
    app.run.counters.Pgm_Count = 5;
    app.run.counters.Pass_Count = 4;
    app.run.counters.Error_Count = 1;
    app.buffers.Hex_File_Path =
        work.documents.write("big.hex", test::hexRecord(0x0FFE, {1, 2, 3, 4}) + ":00000001FF\r\n");
    ASSERT_TRUE(Module1::HexFile_Read(app).ok);
    EXPECT_EQ(app.run.counters.Pgm_Count, 0);
    EXPECT_EQ(app.run.counters.Pass_Count, 0);
    EXPECT_EQ(app.run.counters.Error_Count, 0);
    // 2048 words end at byte 0x1000. The record's four bytes from 0x0FFE put 0x1000 and 0x1001
    // outside, so two bytes are counted.
    EXPECT_EQ(status(), "ファイルロード完了 \r\n<<注意>>デバイスのメモリ範囲外のデータが 2 "
                        "バイトあります（書き込みには使われません）。 ");
    // A notice turns the status text red.
    EXPECT_EQ(app.frmMain().LabelCmt.ForeColor(), forms::RGB(255, 0, 0));

    // Past the EEPROM copy no device has memory: not loaded, and counted all the same.
    select("FLASH0", "PIC16F684", 2048, 256);
    app.buffers.Hex_File_Path = work.documents.write(
        "beyond.hex", test::hexRecord(0x9000, {1, 0x30, 2, 0x30}) + ":00000001FF\r\n");
    // The load still succeeds; bytes it cannot place are only counted.
    ASSERT_TRUE(Module1::HexFile_Read(app).ok);
    EXPECT_EQ(status(), "ファイルロード完了 \r\n<<注意>>デバイスのメモリ範囲外のデータが 4 "
                        "バイトあります（書き込みには使われません）。 ");
}

// The notice of a load is said in a box as well as under the reader's report: the PIC18
// reader's report fills the status label's three lines. A file without a notice shows no box.
TEST_F(HexFiles, ALoadWithANoticeSaysItInABox) {
    const std::string end = ":00000001FF\r\n";
    const std::string beyond = "<<注意>>デバイスのメモリ範囲外のデータが 2 "
                               "バイトあります（書き込みには使われません）。";
    const std::string noEnd = "<<注意>>" + std::string(hex::NoEndRecord) +
                              "ファイルが途中で切れていないか確かめてください。";
    struct Case {
        const char* what;
        bool pic18;
        std::string file;
        std::string notice; // empty: no box
    };
    // In the first row, the type 04 record sets the upper address to 0x0001, so the second data
    // record lands at 0x10000, past the 32768 bytes of 16384 words: two bytes beyond. The second
    // row has no end record, and the third is complete.
    const Case cases[] = {
        {"PIC18, bytes beyond the device", true,
         test::hexRecord(0, {0x12, 0x34}) + ":020000040001F9\r\n" + test::hexRecord(0, {1, 2}) +
             end,
         beyond},
        {"PIC18, no end record", true, test::hexRecord(0, {0x12, 0x34}), noEnd},
        {"PIC18, a whole file", true, test::hexRecord(0, {0x12, 0x34}) + end, ""},
        {"14-bit, bytes beyond the device", false, test::hexRecord(0x0FFE, {1, 2, 3, 4}) + end,
         beyond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.pic18) {
            select("18F_00", "PIC18F4550", 16384, 256);
            app.device.values.config.CFG_Mask.fill(0xFFFF);
        } else {
            select("FLASH8", "PIC16F628A", 2048, 128);
        }
        app.buffers.Hex_File_Path = work.documents.write("notice.hex", c.file);
        // The boxes are cleared for each row, so each count covers only this load.
        work.host->boxes.clear();
        // Each row reports its own faults: a row that fails goes on to the next.
        const auto loaded = c.pic18 ? Module1::HexFile_Read18(app) : Module1::HexFile_Read(app);
        EXPECT_TRUE(loaded.ok) << loaded.message << loaded.extra;
        if (!loaded.ok)
            continue;
        if (c.notice.empty()) {
            EXPECT_TRUE(work.host->boxes.empty());
            continue;
        }
        EXPECT_EQ(work.host->boxes.size(), 1u);
        if (!work.host->boxes.empty()) {
            EXPECT_EQ(work.host->boxes[0].prompt, c.notice);
            // The notice box uses the exclamation icon with only an OK button.
            EXPECT_EQ(work.host->boxes[0].style, forms::vbExclamation | forms::vbOKOnly);
        }
        // The reader's own lines stay first on the status label, the notice under them.
        EXPECT_TRUE(
            status().starts_with(c.pic18 ? "ファイルロード完了。\r\n" : "ファイルロード完了 "))
            << status();
        // The notice may appear anywhere after the reader's own report. That report ends in a line
        // break for PIC18 and in a space for the 14-bit reader.
        EXPECT_NE(status().find(c.notice), std::string::npos) << status();
    }
}
