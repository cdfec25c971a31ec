// The one-time-programmable PIC12C5XXX: blank check, read and verify on the emulated board,
// whose chip takes only 1 -> 0 and cannot be erased.

#include "families/baseline12/ReadVerify.h"
#include "families/baseline12/otp/Blank.h"
#include "ui/ops/OperationFrame.h"

#include "Bench12.h"
#include "run/MainCommandClosing.h"

#include <gtest/gtest.h>

using namespace corvex;
using test::Bench12;

namespace {

constexpr std::uint32_t kWords = 4;

// Programs the chip as a programmer would and puts the same words into the buffers.
void programChip(Bench12& bench, std::uint16_t seed) {
    auto& app = bench.app();
    sim::Chip& chip = bench.chip();
    const std::uint32_t p = bench.words();
    for (std::uint32_t a = 0; a + 1 < p; ++a) {
        const auto word = static_cast<std::uint16_t>((a * 0x2B7u + seed) & 0x0FFF);
        chip.program(a, word);
        app.buffers.PGM_Buffer[2 * a] = static_cast<std::uint8_t>(word >> 8);
        app.buffers.PGM_Buffer[2 * a + 1] = static_cast<std::uint8_t>(word);
    }
    for (std::uint32_t k = 0; k < 4; ++k) {
        chip.program(p + k, static_cast<std::uint16_t>(k + 1));
        app.buffers.CFG_Image[2 * k] = 0;
        app.buffers.CFG_Image[2 * k + 1] = static_cast<std::uint8_t>(k + 1);
    }
    chip.program(chip.configAddress(), 0x0FFA);
    app.buffers.CFG_Image[14] = 0x0F;
    app.buffers.CFG_Image[15] = 0xFA;
}

TEST(Otp12, BlankCheckOfANewChipTranscript) {
    Bench12 bench("PIC12C508A", kWords);
    bench.clearTranscript();
    families::baseline12::otp::Blank_All(bench.app(), families::baseline12::kPIC12C5XXX);
    run::closeMainCommand(bench.app(), run::OperationCommand::Blank);
    EXPECT_TRUE(bench.status().starts_with(
        "デバイスは消去されています。\r\n"
        "キャリブレーションデータ格納アドレス(0x0003)のデータは0x0C24 です。 "))
        << bench.status();
    EXPECT_TRUE(bench.host().boxes.empty());
    EXPECT_EQ(bench.transcript(), "> \"Nbs\" 00 04\n"
                                  "< 0F FF \"@\"\n"
                                  "> \"Nbs\" 00 05\n"
                                  "< 0C \"$@\"\n"
                                  "> \"Nbs\" 00 09\n"
                                  "< 0C \"$@\"\n"
                                  "> \"Nrsc\" 00 01\n"
                                  "< 0F FF \"@\"\n");
}

TEST(Otp12, WrittenChipIsReportedInABox) {
    Bench12 bench("PIC12C509A");
    bench.chip().program(bench.words(), 0x0001); // an ID word
    bench.chip().program(bench.chip().configAddress(), 0x0FF7);
    families::baseline12::otp::Blank_All(bench.app(), families::baseline12::kPIC12C5XXX);
    run::closeMainCommand(bench.app(), run::OperationCommand::Blank);
    EXPECT_TRUE(bench.status().starts_with("デバイスは消去されてません。\r\n"));
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].prompt,
              "プログラムメモリ　ｏｒ　ＩＤ\t：　消去されていません。　　　　　　　　\r\n"
              "ＣＯＮＦＩＧ.ワード　　　　\t：　消去されていません。　　　　　　　　\r\n"
              "このデバイスはコードプロテクトされています。");
    EXPECT_EQ(bench.host().boxes[0].title, "ブランクチェック");
}

TEST(Otp12, EveryProgramMemoryReplyIsCheckedBeforeItIsUsed) {
    Bench12 bench("PIC12C508A", kWords);
    bench.app().run.kept.Calib_Word_Hi = 0x0C;
    bench.app().run.kept.Calib_Word_Lo = 0x55;
    bench.board().inject(sim::Fault::wrongEndMark("bs", {'E'}));
    const families::baseline12::otp::OtpBlankFindings found =
        families::baseline12::otp::Blank_Sequence(bench.app(), families::baseline12::kPIC12C5XXX);
    EXPECT_EQ(found.pgm, "ER");
    EXPECT_EQ(found.cfg, "OK");
    EXPECT_EQ(bench.app().run.kept.Calib_Word_Lo, 0x55);
}

// A written chip's check stops at the first reply, before the calibration word: the report
// takes the chip's own word from its read stream (word P) and never shows the word an earlier
// chip left; a word that cannot be read is not shown.
TEST(Otp12, WrittenChipReportsItsOwnCalibrationWord) {
    Bench12 bench("PIC12C508A", kWords);
    App& app = bench.app();
    app.run.kept.Calib_Word_Hi = 0x0C;
    app.run.kept.Calib_Word_Lo = 0x55;
    bench.chip().program(0, 0x0A25);
    bench.clearTranscript();
    families::baseline12::otp::Blank_All(app, families::baseline12::kPIC12C5XXX);
    run::closeMainCommand(app, run::OperationCommand::Blank);
    EXPECT_TRUE(bench.status().starts_with(
        "デバイスは消去されてません。\r\n"
        "キャリブレーションデータ格納アドレス(0x0003)のデータは0x0C24 です。 "))
        << bench.status();
    EXPECT_EQ(bench.transcript(), "> \"Nbs\" 00 04\n"
                                  "< 0A \"%@\"\n"
                                  "> \"Nrsc\" 00 01\n"
                                  "< 0F FF \"@\"\n"
                                  "> \"Nrsp\" 00 09\n"
                                  "< 0F FF 0A \"%\" 0F FF 0F FF 0C \"$\" 0F FF 0F FF 0F FF\n"
                                  "> \"@\"\n"
                                  "< 0F FF \"@\"\n");

    app.run.kept.Calib_Word_Lo = 0x55;
    bench.host().boxes.clear();
    bench.reopen();
    bench.board().inject(sim::Fault::noEndMark("rsp"));
    families::baseline12::otp::Blank_All(app, families::baseline12::kPIC12C5XXX);
    run::closeMainCommand(app, run::OperationCommand::Blank);
    EXPECT_EQ(bench.status().find("キャリブレーション"), std::string::npos) << bench.status();
    EXPECT_TRUE(bench.status().starts_with("デバイスは消去されてません。")) << bench.status();
    EXPECT_EQ(bench.host().boxes.size(), 1u);
}

class OtpVerifyRead : public testing::TestWithParam<const char*> {};

TEST_P(OtpVerifyRead, ProgrammedChipVerifiesReadsBackAndFailsASecondProgram) {
    Bench12 bench(GetParam());
    App& app = bench.app();
    const families::baseline12::Profile& otp = families::baseline12::kPIC12C5XXX;
    const std::uint16_t calibration = bench.osccal();
    programChip(bench, 0x155);
    const std::uint32_t p = bench.words();
    app.buffers.PGM_Buffer[2 * p - 2] = 0x0C; // the image's own word is never compared
    app.buffers.PGM_Buffer[2 * p - 1] = 0x77;

    families::baseline12::Verify_All(app, otp);
    run::closeMainCommand(app, run::OperationCommand::Verify);
    EXPECT_EQ(app.run.steps.PGM_Step_Result, "OK");
    EXPECT_EQ(app.run.steps.CFG_Step_Result, "OK");
    EXPECT_TRUE(bench.status().starts_with("ベリファイは正常終了しました。")) << bench.status();
    EXPECT_EQ(app.run.protect.CP_Status, "--");

    const std::vector<std::uint8_t> written(app.buffers.PGM_Buffer.begin(),
                                            app.buffers.PGM_Buffer.begin() + 2 * (p - 1));
    std::fill(app.buffers.PGM_Buffer.begin(), app.buffers.PGM_Buffer.end(), 0);
    bench.reopen();
    families::baseline12::Read_All(app, otp);
    run::closeMainCommand(app, run::OperationCommand::Read);
    EXPECT_TRUE(bench.status().starts_with("読み出し完了。 \r\n")) << bench.status();
    for (std::size_t i = 0; i < written.size(); ++i)
        ASSERT_EQ(app.buffers.PGM_Buffer[i], written[i]) << "byte " << i;
    EXPECT_EQ(app.run.kept.Calib_Word_Lo, calibration & 0xFF);
    EXPECT_EQ(app.frmMain().Text_ID.Text(), "1234");

    // The chip cannot take other data: a second program clears bits only.
    for (std::uint32_t a = 0; a + 1 < p; ++a) {
        const auto other = static_cast<std::uint16_t>((a * 0x1D3u + 0x0AA) & 0x0FFF);
        bench.chip().program(a, other);
        app.buffers.PGM_Buffer[2 * a] = static_cast<std::uint8_t>(other >> 8);
        app.buffers.PGM_Buffer[2 * a + 1] = static_cast<std::uint8_t>(other);
    }
    bench.reopen();
    families::baseline12::Verify_All(app, otp);
    run::closeMainCommand(app, run::OperationCommand::Verify);
    EXPECT_EQ(app.run.steps.PGM_Step_Result, "NG");
    EXPECT_TRUE(bench.status().starts_with("ベリファイエラーを検出しました。")) << bench.status();
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].title, "ベリファイエラー");
}

INSTANTIATE_TEST_SUITE_P(Chips, OtpVerifyRead, testing::Values("PIC12C508A", "PIC12C509A"));

// The device list's PIC12CE518 and PIC12CE519 are parts of the module: the main window's
// blank check reports the calibration word at the module's address.
TEST(Otp12, DeviceListNamesOfThePartsReachTheModule) {
    for (const char* device : {"PIC12CE518", "PIC12CE519"}) {
        Bench12 bench(device);
        App& app = bench.app();
        app.link.MSCom.setPortOpen(false);
        ui::runMainCommand(app, run::OperationCommand::Blank);
        EXPECT_TRUE(bench.status().starts_with("デバイスは消去されています。\r\n"
                                               "キャリブレーションデータ格納アドレス(0x"))
            << device << ": " << bench.status();
    }
}

TEST(Otp12, ProtectedChipIsNotVerifiedAndButtonsReachTheModule) {
    Bench12 bench("PIC12C508");
    App& app = bench.app();
    app.link.MSCom.setPortOpen(false);
    bench.chip().program(bench.chip().configAddress(), 0x0FF7);
    ui::runMainCommand(app, run::OperationCommand::Verify);
    EXPECT_EQ(app.run.protect.CP_Status, "CP");
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].title, "ベリファイ");
    ui::runMainCommand(app, run::OperationCommand::Read);
    EXPECT_TRUE(bench.status().starts_with("redコード") ||
                bench.status().starts_with("読み出し完了。"))
        << bench.status();
    ui::runMainCommand(app, run::OperationCommand::Blank);
    EXPECT_TRUE(bench.status().starts_with("デバイスは消去されてません。")) << bench.status();
    EXPECT_FALSE(app.link.MSCom.PortOpen());
}

} // namespace
