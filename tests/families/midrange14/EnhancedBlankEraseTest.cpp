// Blank check and erase on the enhanced midrange modules: what the three areas report for chips
// in several states, and the erase codes by the calibration box with what the chip keeps.
#include "families/midrange14/BlankChecks.h"
#include "families/midrange14/Erase.h"

#include "EnhancedBench.h"
#include "run/MainCommandClosing.h"

#include <gtest/gtest.h>

namespace corvex::families::midrange14 {
namespace {

using namespace std::chrono_literals;

struct ChipState {
    const char* what;
    void (*change)(test::EnhancedBench&);
    const char* program;
    const char* eeprom;
    const char* config;
    const char* cp;
};

const ChipState kStates[] = {
    {"fresh", [](test::EnhancedBench&) {}, "YB", "YB", "YB", "--"},
    {"a program word", [](test::EnhancedBench& b) { b.chip().set(0x0FFF, 0x3FFE); }, "NB", "YB",
     "YB", "--"},
    {"an EEPROM byte", [](test::EnhancedBench& b) { b.chip().setEeprom(255, 0x00); }, "YB", "NB",
     "YB", "--"},
    {"an ID word", [](test::EnhancedBench& b) { b.setConfig(3, 0x3FF0); }, "YB", "YB", "NB", "--"},
    {"configuration word 2", [](test::EnhancedBench& b) { b.setConfig(8, 0x1FFF); }, "YB", "YB",
     "NB", "--"},
    // A protected chip reads its program memory as zeros.
    {"code protection", [](test::EnhancedBench& b) { b.setConfig(7, 0x3F7F); }, "NB", "YB", "NB",
     "CP"},
    // The calibration word, the reserved words and the device ID take no part.
    {"another calibration word", [](test::EnhancedBench& b) { b.setConfig(9, 0x0000); }, "YB", "YB",
     "YB", "--"},
};

class EnhancedBlank : public ::testing::TestWithParam<ChipState> {};

TEST_P(EnhancedBlank, AreasOfTheChip) {
    const ChipState& s = GetParam();
    test::EnhancedBench bench("PIC16F1827");
    s.change(bench);
    App& app = bench.app();
    Blank_All(app, PIC16F19xx);
    run::closeMainCommand(app, run::OperationCommand::Blank);
    const bool blank = std::string(s.program) + s.eeprom + s.config == "YBYBYB";
    EXPECT_TRUE(bench.status().starts_with(blank ? "デバイスは消去されています。\r\n "
                                                 : "デバイスは消去されてません。\r\n "))
        << bench.status();
    EXPECT_EQ(app.run.protect.CP_Status, s.cp);
    if (blank) {
        EXPECT_TRUE(bench.host().boxes.empty());
        return;
    }
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    const auto line = [](const char* area, const char* result) {
        return std::string(area) + "\t" +
               (std::string(result) == "YB" ? "：　ブランク。　　　　　　　　　　　　　"
                                            : "：　消去されていません。　　　　　　　　") +
               "\r\n";
    };
    EXPECT_EQ(
        bench.host().boxes[0].prompt,
        line("プログラムメモリ", s.program) + line("ＥＥＰＲＯＭデータメモリ", s.eeprom) +
            line("ＣＯＮＦＩＧ　，　ＩＤ", s.config) +
            (std::string(s.cp) == "CP" ? "このデバイスはコードプロテクトされています。" : ""));
}

INSTANTIATE_TEST_SUITE_P(States, EnhancedBlank, ::testing::ValuesIn(kStates),
                         [](const ::testing::TestParamInfo<ChipState>& info) {
                             std::string name = info.param.what;
                             std::erase(name, ' ');
                             return name;
                         });

// The board answers for the whole program memory after reading it; the bound grows with the
// memory, so a 16K-word chip is not given up while the board is still at work.
TEST(EnhancedBlank, ProgramMemoryBoundGrowsWithTheMemory) {
    for (const char* device : {"PIC16F1827", "PIC16F1939"}) {
        SCOPED_TRACE(device);
        test::EnhancedBench bench(device);
        const auto words = bench.app().device.values.PGM_SIZE_WORD;
        bench.board().inject(sim::Fault::silence("bs"));
        const auto start = bench.clock().now();
        EXPECT_EQ(Blank_PGM(bench.app(), bench.profile()), "ER");
        const auto took = bench.clock().now() - start;
        EXPECT_GT(took, 30s + 1ms * words);
        EXPECT_LT(took, 30s + 1ms * words + 100ms);
    }
}

struct EraseCase {
    bool chipCalibration;
    const char* code; // as the transcript shows it
    std::uint16_t calibration;
};

class EnhancedChipErase : public ::testing::TestWithParam<EraseCase> {};

TEST_P(EnhancedChipErase, CodesAndWhatTheChipKeeps) {
    const EraseCase& c = GetParam();
    test::EnhancedBench bench("PIC16F1939");
    bench.chip().set(0x0000, 0x0000);
    bench.setConfig(0, 0x0000);
    bench.setConfig(7, 0x0000);
    bench.setConfig(8, 0x0000);
    bench.chip().setEeprom(0, 0x00);
    bench.main().Chk_12F_CalibData_Select.Value =
        c.chipCalibration ? forms::vbChecked : forms::vbUnchecked;
    const auto start = bench.clock().now();
    EXPECT_EQ(Chip_Erase(bench.app(), bench.profile()), "OK");
    EXPECT_LT(bench.clock().now() - start, 400ms) << "each answer is taken as it comes";
    EXPECT_EQ(bench.transcript(), std::string("> \"nbd\" ") + c.code +
                                      "\n< \"@\"\n> \"nbd\" 0E\n< \"@\"\n> \"nbd\" 0F\n< \"@\"\n");
    EXPECT_EQ(bench.status(), "イレース.........イレースしました。 ");
    EXPECT_EQ(bench.chip().read(0x0000), 0x3FFF);
    for (std::uint32_t n : {0u, 7u, 8u})
        EXPECT_EQ(bench.config(n), 0x3FFF) << n;
    EXPECT_EQ(bench.chip().readEeprom(0), 0xFF);
    EXPECT_EQ(bench.config(9), c.calibration);
    EXPECT_EQ(bench.config(6) & 0x3FE0, 0x23C0) << "the device ID stays";
}

INSTANTIATE_TEST_SUITE_P(CalibrationBox, EnhancedChipErase,
                         ::testing::Values(EraseCase{true, "07", 0x2A4C},
                                           EraseCase{false, "12", 0x3FFF}),
                         [](const ::testing::TestParamInfo<EraseCase>& info) {
                             return info.param.chipCalibration ? "Ticked" : "Unticked";
                         });

} // namespace
} // namespace corvex::families::midrange14
