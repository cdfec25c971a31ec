// The operation buttons for devices the board's own algorithms serve: a chip programmed,
// verified and read back through the emulated board, with the counters, the status texts and
// the lines of the operation log.
#include "OperationBench.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(app.run.Pgm_Count, 1);
    EXPECT_EQ(app.run.Pass_Count, 1);
    EXPECT_EQ(app.run.PGM_Result + app.run.EE_Result + app.run.CFG_Result, "OKOKOK");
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

} // namespace
} // namespace corvex::ui
