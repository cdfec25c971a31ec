// The verification's result names the last program word and shows what the chip holds
// there: the reset vector at the device's own last address, or the calibration word.

#include "families/baseline12/ReadVerify.h"

#include "Bench12.h"
#include "run/MainCommandClosing.h"

#include <gtest/gtest.h>

using namespace corvex;
using test::Bench12;

namespace {

struct Case {
    const char* device;
    const char* text; // the line the status line shows after its first
};

class VerifyLastWord12 : public testing::TestWithParam<Case> {};

TEST_P(VerifyLastWord12, NamesTheDevicesOwnLastAddress) {
    const Case& c = GetParam();
    Bench12 bench(c.device);
    App& app = bench.app();
    // Flash bits only go from 1 to 0: over the calibration word 0x0C24 the word is 0x0800.
    const std::uint32_t last = bench.words() - 1;
    bench.chip().program(last, bench.programWord(last) & 0x0A10);
    auto& pgm = app.buffers.PGM_Buffer;
    for (std::uint32_t a = 0; a < bench.words(); ++a) {
        pgm[2 * a] = static_cast<std::uint8_t>(bench.programWord(a) >> 8);
        pgm[2 * a + 1] = static_cast<std::uint8_t>(bench.programWord(a));
    }
    app.buffers.CFG_Image.fill(0xFF);
    for (std::size_t k = 0; k < 8; k += 2)
        app.buffers.CFG_Image[k] = 0x0F;
    app.buffers.CFG_Image[14] = 0x0F;
    families::baseline12::Verify_All(app, bench.profile);
    run::closeMainCommand(app, run::OperationCommand::Verify);
    EXPECT_TRUE(bench.status().starts_with(std::string("ベリファイは正常終了しました。 \r\n") +
                                           c.text + "\r\n"))
        << bench.status();
}

INSTANTIATE_TEST_SUITE_P(
    Modules, VerifyLastWord12,
    testing::Values(Case{"PIC16F54", "リセットベクタ(0x1FF)のデータワード = 0x0A10"},
                    Case{"PIC16F57", "リセットベクタ(0x7FF)のデータワード = 0x0A10"},
                    Case{"PIC12F509",
                         "ＰＩＣ内部のキャリブレーションアドレスのデータワード = 0x0800"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.device); });

} // namespace
