// Verification on the enhanced midrange modules: configuration word 2 compared in the bits the
// PIC16F19xx parts implement and in full on the PIC16F1938/1939, the two configuration words in
// the difference report, and the EEPROM verification skipped when the image protects the data.
#include "families/midrange14/ConfigSpace.h"

#include "EnhancedBench.h"

#include <gtest/gtest.h>

namespace corvex::families::midrange14 {
namespace {

struct MaskCase {
    std::uint16_t chipWord2; // the image holds 0x3FFF
    const char* on19xx;
    const char* on1939;
};

class EnhancedConfigCompare : public ::testing::TestWithParam<MaskCase> {};

TEST_P(EnhancedConfigCompare, ConfigurationWordTwo) {
    const MaskCase& c = GetParam();
    for (const char* device : {"PIC16F1937", "PIC16F1939"}) {
        SCOPED_TRACE(device);
        test::EnhancedBench bench(device);
        bench.main().Chk_12F_CalibData_Select.Value = forms::vbChecked;
        bench.setConfig(8, c.chipWord2);
        auto& image = bench.app().buffers.CFG_Image;
        std::fill(image.begin(), image.begin() + 20, 0xFF);
        const bool full = std::string_view(device) == "PIC16F1939";
        EXPECT_EQ(Verify_CFG(bench.app(), bench.profile()), full ? c.on1939 : c.on19xx);
    }
}

// Bit 11 (0x08 of the high byte) and bits 0xCC of the low byte are compared only on the
// PIC16F1938/1939; the two top bits of a high byte never.
INSTANTIATE_TEST_SUITE_P(Differences, EnhancedConfigCompare,
                         ::testing::Values(MaskCase{0x37FF, "OK", "NG"},
                                           MaskCase{0x3F33, "OK", "NG"},
                                           MaskCase{0x3FFF, "OK", "OK"},
                                           MaskCase{0x2FFF, "NG", "NG"},
                                           MaskCase{0x3FFC, "NG", "NG"}));

TEST(EnhancedConfigCompare, ReportNamesBothConfigurationWords) {
    test::EnhancedBench bench("PIC16F1827");
    bench.main().Chk_12F_CalibData_Select.Value = forms::vbChecked;
    for (std::uint32_t n = 0; n < 4; ++n)
        bench.setConfig(n, static_cast<std::uint16_t>(0x3FF1 + n));
    bench.setConfig(7, 0x2FE4);
    bench.setConfig(8, 0x1EFF);
    auto& image = bench.app().buffers.CFG_Image;
    std::fill(image.begin(), image.begin() + 20, 0xFF);
    EXPECT_EQ(Verify_CFG(bench.app(), bench.profile()), "NG");
    EXPECT_EQ(bench.app().run.report.Verify_CFG_Text, "2FE4,1EFF");
    EXPECT_EQ(bench.app().run.report.Verify_ID_Text, "1234");
    EXPECT_EQ(bench.status(), "コンフィギュレーションワードのベリファイエラー\r\n"
                              "デバイスにプログラミングされているデータ。ＣＯＮＦＩＧ：2FE4,1EFF"
                              "ＩＤ：1234 ");
}

} // namespace
} // namespace corvex::families::midrange14
