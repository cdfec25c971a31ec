// The lines of the operation log, to the byte.
#include "run/OperationLog.h"
#include "support/WorkFolderApp.h"

#include <gtest/gtest.h>

namespace corvex::run {
namespace {

TEST(OperationLog, ResultMessages) {
    EXPECT_EQ(successResultMessage(12, "9:03:07", 3, 4),
              "プログラミング成功。　　12sec　終了時刻：9:03:07  Pass = 3    Fail = 1");
    EXPECT_EQ(failureResultMessage("13:00:00", 0, 2),
              "プログラミング失敗。　終了時刻：13:00:00  Pass = 0    Fail = 2");
}

TEST(OperationLog, ProgrammingLineHasTheCalibrationFieldOnlyForItsKeys) {
    EXPECT_EQ(
        programmingLine(
            {.result = "R", .device = "PIC16F84A", .id = "FFFF", .calibration = "", .hexPath = ""}),
        "R  PIC16F84A  ID:FFFF  ");
    EXPECT_EQ(programmingLine({.result = "R",
                               .device = "PIC12F629",
                               .id = "0000",
                               .calibration = "R:3450,W:3450",
                               .hexPath = "/a/b.hex",
                               .withCalibration = true}),
              "R  PIC12F629  ID:0000  R:3450,W:3450  /a/b.hex");
}

TEST(OperationLog, LinesAreAppendedWithTheDateAndTime) {
    test::WorkFolderApp t;
    App& app = *t.app;
    t.selectDevice("12F6", "PIC12F629", 1024, 128);
    app.run.counters.Pgm_Result_Msg = "プログラミング成功。";
    app.frmMain().Text_ID.Text = "1234";
    app.frmMain().Lbl_Calib_ReadWrite_Data.Text = "R:3480,W:3480";
    app.files.Hex_Path_Text = "/home/u/a.HEX";
    app.frmMain().LOG_data_write();
    writeEndLine(app, kVerifyEndText);
    writeEndLine(app, kBlankEndText);
    writeEndLine(app, kReadEndText);
    EXPECT_EQ(t.workFile("LOG_NEW0.txt"),
              "プログラミング成功。  PIC12F629  ID:1234  R:3480,W:3480  /home/u/a.HEX\t2026/01/05 "
              "9:00:00\n"
              "\tﾍﾞﾘﾌｧｲ 操作終了\t2026/01/05 9:00:00\n"
              "\tﾌﾞﾗﾝｸﾁｪｯｸ操作終了\t2026/01/05 9:00:00\n"
              "\tリード 操作終了\t2026/01/05 9:00:00\n");
}

TEST(OperationLog, ALogThatCannotBeWrittenIsSaidAndTheRunGoesOn) {
    test::WorkFolderApp t;
    App& app = *t.app;
    t.documents.write("TAVLIN4_TEMP/LOG_NEW0.txt/x", "");
    app.frmMain().LabelCmt.Caption = "ベリファイは正常終了しました。";
    writeEndLine(app, kVerifyEndText);
    EXPECT_NE(app.frmMain().LabelCmt.Caption().find("LOG_NEW0.txt"), std::string::npos);
    EXPECT_NE(app.frmMain().LabelCmt.Caption().find("ベリファイは正常終了しました。"),
              std::string::npos);
}

} // namespace
} // namespace corvex::run
