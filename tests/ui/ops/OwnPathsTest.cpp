// The operation buttons for devices the board's own algorithms serve: a chip programmed,
// verified and read back through the emulated board, with the counters, the status texts and
// the lines of the operation log.
#include "ui/ops/OwnPaths.h"
#include "OperationBench.h"
#include "core/model/HexDigits.h"
#include "core/ops/HexFiles.h"
#include "core/ops/SelectedDeviceChecksum.h"
#include "link/ops/Mod_MCU.h"
#include "run/MainCommandClosing.h"
#include "support/BufferBench.h"
#include "support/OverwriteAnswer.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace corvex::ui {
namespace {

using test::OperationBench;

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// The program words of a pattern, the last one left as the chip's calibration word when the
// device keeps it.
void fillBuffers(App& app, std::uint8_t seed) {
    auto& pgm = app.buffers.PGM_Buffer;
    const auto words = static_cast<std::size_t>(app.device.values.PGM_SIZE_WORD);
    for (std::size_t a = 0; a < words; ++a) {
        const auto value = static_cast<std::uint16_t>((a * 0x2B7u + seed) & 0x3FFF);
        pgm[2 * a] = static_cast<std::uint8_t>(value >> 8);
        pgm[2 * a + 1] = static_cast<std::uint8_t>(value);
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(app.device.values.EEPROM_BYTE); ++k)
        app.buffers.EE_Buffer[2 * k + 1] = static_cast<std::uint8_t>(k * 7 + seed);
}

TEST(OwnPaths, ProgramThenVerifyThenReadAFlashChip) {
    OperationBench bench("PIC16F84A");
    App& app = bench.app();
    auto& main = app.frmMain();
    fillBuffers(app, 0x21);
    const auto program = app.buffers.PGM_Buffer;
    const auto eeprom = app.buffers.EE_Buffer;

    main.Command_program.press();
    EXPECT_TRUE(main.LabelCmt.Caption().starts_with("プログラミング成功。　　")) << bench.status();
    EXPECT_EQ(app.run.counters.Pgm_Count, 1);
    EXPECT_EQ(app.run.counters.Pass_Count, 1);
    EXPECT_EQ(app.run.steps.PGM_Result + app.run.steps.EE_Result + app.run.steps.CFG_Result,
              "OKOKOK");
    EXPECT_TRUE(bench.host().boxes.empty()) << bench.host().boxes.front().prompt;

    main.Command_Verify.press();
    EXPECT_EQ(bench.status(), "ベリファイは正常終了しました。 ");

    std::fill(app.buffers.PGM_Buffer.begin(), app.buffers.PGM_Buffer.end(), 0);
    std::fill(app.buffers.EE_Buffer.begin(), app.buffers.EE_Buffer.end(), 0);
    main.Command_read.press();
    EXPECT_EQ(bench.status(), "読み出し完了。 ");
    const auto words = static_cast<std::size_t>(app.device.values.PGM_SIZE_WORD);
    EXPECT_TRUE(
        std::equal(program.begin(), program.begin() + 2 * words, app.buffers.PGM_Buffer.begin()));
    for (std::size_t k = 0; k < static_cast<std::size_t>(app.device.values.EEPROM_BYTE); ++k)
        EXPECT_EQ(app.buffers.EE_Buffer[2 * k + 1], eeprom[2 * k + 1]) << "EEPROM " << k;

    const auto log = lines(bench.log());
    ASSERT_EQ(log.size(), 3u) << bench.log();
    EXPECT_TRUE(log[0].starts_with("プログラミング成功。　　")) << log[0];
    EXPECT_NE(log[0].find("  Pass = 1    Fail = 0  PIC16F84A  ID:" + main.Text_ID.Text() +
                          "  \t2026/01/05 "),
              std::string::npos)
        << log[0];
    EXPECT_TRUE(log[1].starts_with("\tﾍﾞﾘﾌｧｲ 操作終了\t2026/01/05 ")) << log[1];
    EXPECT_TRUE(log[2].starts_with("\tリード 操作終了\t2026/01/05 ")) << log[2];
}

// A chip that holds a program: the blank check reports it, the program run asks before
// writing over it, and only a yes goes on.
TEST(OwnPaths, AWrittenChipIsReportedAndOverwrittenOnlyAfterAYes) {
    OperationBench bench("PIC16F84A");
    App& app = bench.app();
    auto& main = app.frmMain();
    fillBuffers(app, 0x05);
    main.Command_program.press();
    ASSERT_EQ(app.run.counters.Pass_Count, 1) << bench.status();

    bench.host().boxes.clear();
    main.Command_blank.press();
    EXPECT_EQ(bench.status(), "デバイスは消去されてません。\r\n ");
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].title, "ブランクチェック");
    EXPECT_EQ(bench.host().boxes[0].prompt,
              "プログラムメモリ\t：　消去されていません。　　　　　　　　\r\n"
              "ＥＥＰＲＯＭデータメモリ\t：　消去されていません。　　　　　　　　\r\n"
              "ＣＯＮＦＩＧ　，　ＩＤ\t：　ブランク。　　　　　　　　　　　　　\r\n");

    // Closing the question is no: nothing is erased, nothing counted.
    bench.host().boxes.clear();
    bench.host().shownModal.clear();
    main.Command_program.press();
    EXPECT_TRUE(bench.host().boxes.empty());
    EXPECT_EQ(bench.host().shownModal, std::vector<std::string>{"frmHint"});
    EXPECT_EQ(test::overwriteQuestionText(app.frmHint()), "書込み済みです。\n上書きしますか？");
    EXPECT_EQ(app.run.control.Dialog_Answer, 2);
    EXPECT_EQ(bench.status(), "上書き操作をキャンセルしました。 ");
    EXPECT_EQ(app.run.counters.Pgm_Count, 1);

    test::answerOverwrite(bench.host(), true);
    fillBuffers(app, 0x33);
    main.Command_program.press();
    EXPECT_EQ(app.run.counters.Pgm_Count, 2);
    EXPECT_EQ(app.run.counters.Pass_Count, 2) << bench.status();
}

TEST(OwnPaths, VerifyDifferencesAreListedByArea) {
    OperationBench bench("PIC16F84A");
    App& app = bench.app();
    auto& main = app.frmMain();
    fillBuffers(app, 0x05);
    main.Command_program.press();
    ASSERT_EQ(app.run.counters.Pass_Count, 1) << bench.status();
    app.buffers.PGM_Buffer[7] ^= 0x01;
    bench.host().boxes.clear();
    main.Command_Verify.press();
    EXPECT_EQ(bench.status(), "ベリファイエラーを検出しました。 ");
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].title, "ベリファイエラー");
    EXPECT_TRUE(bench.host().boxes[0].prompt.starts_with(
        "\r\nプログラムメモリ\t：　NG　　　　　\rＥＥＰＲＯＭデータメモリ\t：　OK　　　　　\r"
        "Ｃｏｎｆｉｇワード \t：　OK　（Ｃｏｎｆｉｇ："))
        << bench.host().boxes[0].prompt;
    EXPECT_NE(bench.log().find("\tﾍﾞﾘﾌｧｲ 操作終了\t"), std::string::npos);
}

// "12F6": the chip's calibration word and band-gap bits survive the erase.
TEST(OwnPaths, TheCalibrationWordIsKeptThroughTheErase) {
    OperationBench bench("PIC12F629");
    App& app = bench.app();
    auto& main = app.frmMain();
    const std::uint32_t last = static_cast<std::uint32_t>(app.device.values.PGM_SIZE_WORD) - 1;
    const std::uint16_t calibration = bench.chip().read(last);
    main.Chk_12F_CalibData_Select.Value = forms::vbChecked;
    fillBuffers(app, 0x11);
    main.Command_program.press();
    EXPECT_EQ(app.run.counters.Pass_Count, 1) << bench.status();
    EXPECT_EQ(bench.chip().read(last), calibration);
    const std::string word = hex4Digits(calibration);
    EXPECT_EQ(main.Lbl_Calib_ReadWrite_Data.Text(), "R:" + word + ",W:" + word);
    EXPECT_NE(bench.log().find("  R:" + word + ",W:" + word + "  "), std::string::npos)
        << bench.log();
}

TEST(OwnPaths, AnErasedChipReadsAsErasedAndAWrittenOneAsRead) {
    OperationBench bench("PIC16F84A");
    App& app = bench.app();
    auto& main = app.frmMain();
    main.Command_read.press();
    EXPECT_EQ(bench.status(), "読み出し完了。　デバイスは消去されています。 ");
    EXPECT_EQ(main.LblCheckSUM.Caption(), Mod_MCU::CheckSUM_Calc(app));
    bench.chip().set(5, 0x1234);
    main.Command_read.press();
    EXPECT_EQ(bench.status(), "読み出し完了。 ");
    EXPECT_EQ(app.buffers.PGM_Buffer[10], 0x12);
    EXPECT_EQ(app.buffers.PGM_Buffer[11], 0x34);
}

// Each family's erased chip reads as erased: the parity family's cells erase to 0xFFFF, their
// check bits included.
TEST(OwnPaths, AnErasedChipOfEachFamilyReadsAsErased) {
    for (const char* device : {"PIC16C54", "PIC16F84A", "PIC16F628", "PIC16C715"}) {
        OperationBench bench(device);
        bench.app().frmMain().Command_read.press();
        EXPECT_EQ(bench.status(), "読み出し完了。　デバイスは消去されています。 ") << device;
    }
}

// The read of the board's own algorithms on a PIC18: its bytes erase to 0xFF, so an erased
// chip's program memory, EEPROM and ID bytes AND to 0xFFFF; one written byte of any of them
// makes it a chip that is read.
TEST(OwnPaths, APic18ChipReadsAsErasedUntilAByteIsWritten) {
    const std::pair<const char*, std::function<void(sim::Chip&)>> cases[] = {
        {"erased", nullptr},
        {"program byte", [](sim::Chip& chip) { chip.set(0x0101, 0x00A5); }},
        {"EEPROM byte", [](sim::Chip& chip) { chip.setEeprom(3, 0x5A); }},
        {"ID byte", [](sim::Chip& chip) { chip.set(chip.idAddress() + 7, 0x00F0); }},
    };
    for (const auto& [name, write] : cases) {
        OperationBench bench("PIC18F1320");
        App& app = bench.app();
        if (write)
            write(bench.chip());
        const std::string board = Mod_MCU::Board_Check(app);
        ASSERT_EQ(board, "OK") << name;
        readPath(app);
        run::closeMainCommand(app, run::OperationCommand::Read);
        EXPECT_EQ(bench.status(),
                  write ? "読み出し完了。 " : "読み出し完了。　デバイスは消去されています。 ")
            << name;
    }
}

// Without the chip's calibration word in hand the chip is not erased: it would be lost.
TEST(OwnPaths, AFailedCalibrationReadStopsBeforeTheErase) {
    OperationBench bench("PIC12F629");
    App& app = bench.app();
    auto& main = app.frmMain();
    main.Chk_12F_CalibData_Select.Value = forms::vbChecked;
    fillBuffers(app, 0x11);
    main.Command_program.press();
    ASSERT_EQ(app.run.counters.Pass_Count, 1) << bench.status();
    const std::uint16_t written = bench.chip().read(0);
    bench.bench().board().inject(sim::Fault::silence("br"));
    bench.host().boxes.clear();
    test::answerOverwrite(bench.host(), true);
    fillBuffers(app, 0x12);
    main.Command_program.press();
    EXPECT_TRUE(bench.host().boxes.empty());
    EXPECT_EQ(app.run.counters.Pgm_Count, 1);
    EXPECT_EQ(bench.chip().read(0), written);
    EXPECT_NE(bench.status().find("キャリブレーションデータを読み出せませんでした。"),
              std::string::npos)
        << bench.status();
    EXPECT_FALSE(app.link.MSCom.PortOpen());
}

TEST(OwnPaths, PanelCalibrationTextsAreCheckedBeforeTheChipIsTouched) {
    const std::pair<const char*, const char*> cases[] = {{"G1", "0"}, {"", "0"},  {"123", "0"},
                                                         {"3F", "4"}, {"3F", ""}, {"3F", "x"}};
    for (const auto& [calibration, bandGap] : cases) {
        OperationBench bench("PIC12F629");
        App& app = bench.app();
        auto& main = app.frmMain();
        main.Chk_12F_CalibData_Select.Value = forms::vbUnchecked;
        main.Text_Calib_Data.Text = calibration;
        main.Text_BG.Text = bandGap;
        const std::uint16_t before = bench.chip().read(0);
        main.Command_program.press();
        EXPECT_EQ(app.run.counters.Pgm_Count, 0) << calibration << "/" << bandGap;
        EXPECT_EQ(bench.host().boxes.size(), 1u) << calibration << "/" << bandGap;
        EXPECT_EQ(bench.chip().read(0), before);
        EXPECT_TRUE(main.Command_program.Enabled());
    }
}

// The parity family: the file's words get their check bits in the buffers and go out with them;
// the chip keeps them, and the verify and the read back find them as the program holds them.
TEST(OwnPaths, AParityMemoryChipProgramsVerifiesAndReadsBack) {
    OperationBench bench("PIC16C715");
    App& app = bench.app();
    auto& main = app.frmMain();
    const std::string file =
        test::hexRecord(0x0000, {0x03, 0x00, 0x05, 0x28, 0x00, 0x00}) +
        test::hexRecord(0x4000, {0x01, 0x00, 0x02, 0x00, 0x0A, 0x00, 0x0F, 0x00}) +
        test::hexRecord(0x400E, {0xFF, 0x3F}) + test::hexRecord(0, {}, hex::EndOfFile);
    test::TempDir folder;
    app.buffers.Hex_File_Path = folder.write("parity.hex", file);
    ASSERT_TRUE(Module1::HexFile_Read(app).ok) << bench.status();
    EXPECT_EQ(app.buffers.PGM_Buffer[0] << 8 | app.buffers.PGM_Buffer[1], 0x4003);
    EXPECT_EQ(app.buffers.PGM_Buffer[4] << 8 | app.buffers.PGM_Buffer[5], 0x8000);
    const auto program = app.buffers.PGM_Buffer;

    main.Command_program.press();
    EXPECT_TRUE(main.LabelCmt.Caption().starts_with("プログラミング成功。　　")) << bench.status();
    EXPECT_EQ(app.run.counters.Pass_Count, 1);
    EXPECT_TRUE(bench.host().boxes.empty()) << bench.host().boxes.front().prompt;
    EXPECT_EQ(bench.chip().read(0x0000), 0x4003);
    EXPECT_EQ(bench.chip().read(0x2007) & 0x3FFF, 0x3FFF);

    main.Command_Verify.press();
    EXPECT_EQ(bench.status(), "ベリファイは正常終了しました。 ");
    EXPECT_TRUE(bench.host().boxes.empty()) << bench.host().boxes.front().prompt;

    std::fill(app.buffers.PGM_Buffer.begin(), app.buffers.PGM_Buffer.end(), 0);
    main.Command_read.press();
    EXPECT_TRUE(bench.status().starts_with("読み出し完了。")) << bench.status();
    const auto words = static_cast<std::size_t>(app.device.values.PGM_SIZE_WORD);
    EXPECT_TRUE(
        std::equal(program.begin(), program.begin() + 2 * words, app.buffers.PGM_Buffer.begin()));
    EXPECT_EQ(main.Text_ID.Text(), "12AF");

    // A word the chip holds otherwise is still found.
    bench.chip().set(0x0001, 0x2805);
    main.Command_Verify.press();
    EXPECT_EQ(bench.status(), "ベリファイエラーを検出しました。 ");
}

// The 12-bit chips the board programs by its own algorithm: a file with program words, ID words
// and a configuration word is programmed, verified and its ID words land on the chip.
class OwnPathsTwelveBit : public ::testing::TestWithParam<const char*> {};

TEST_P(OwnPathsTwelveBit, AFileWithIdWordsProgramsAndVerifies) {
    OperationBench bench(GetParam());
    App& app = bench.app();
    auto& main = app.frmMain();
    const auto words = static_cast<std::uint32_t>(app.device.values.PGM_SIZE_WORD);
    const std::string file = test::hexRecord(0x0000, {0x12, 0x0A, 0x34, 0x0B, 0x56, 0x0C}) +
                             test::hexRecord(static_cast<std::uint16_t>(2 * words),
                                             {0x01, 0x00, 0x02, 0x00, 0x0A, 0x00, 0x0F, 0x00}) +
                             test::hexRecord(0x1FFE, {0xFA, 0x0F}) +
                             test::hexRecord(0, {}, hex::EndOfFile);
    test::TempDir folder;
    app.buffers.Hex_File_Path = folder.write("twelve.hex", file);
    ASSERT_TRUE(Module1::HexFile_Read(app).ok) << bench.status();
    EXPECT_EQ(main.Text_ID.Text(), "12AF");

    main.Command_program.press();
    EXPECT_TRUE(main.LabelCmt.Caption().starts_with("プログラミング成功。　　")) << bench.status();
    EXPECT_EQ(app.run.counters.Pass_Count, 1);
    EXPECT_TRUE(bench.host().boxes.empty()) << bench.host().boxes.front().prompt;
    const std::uint16_t ids[] = {0x1, 0x2, 0xA, 0xF};
    for (std::uint32_t k = 0; k < 4; ++k)
        EXPECT_EQ(bench.chip().read(words + k) & 0x0F, ids[k]) << "ID word " << k;

    main.Command_Verify.press();
    EXPECT_EQ(bench.status(), "ベリファイは正常終了しました。 ");
    EXPECT_TRUE(bench.host().boxes.empty()) << bench.host().boxes.front().prompt;

    // A chip whose ID differs from the file is still reported.
    bench.chip().set(words + 2, 0x0005);
    main.Command_Verify.press();
    EXPECT_EQ(bench.status(), "ベリファイエラーを検出しました。 ");
}

INSTANTIATE_TEST_SUITE_P(Chips, OwnPathsTwelveBit,
                         testing::Values("PIC16C54", "PIC16C55", "PIC16C56", "PIC16C57",
                                         "PIC16C58B"));

} // namespace
} // namespace corvex::ui
