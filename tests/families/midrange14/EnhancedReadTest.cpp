// The read operation on the enhanced midrange modules: a chip written in every area read back
// into cleared buffers, at full size (a PIC16F1939's 16K words in 16-byte chunks, a
// PIC16F1827's 4K words as one reply); what the read leaves of the configuration values it did
// not read; the chunked read's time limit and a byte too many.
#include "families/midrange14/AreaReads.h"

#include "EnhancedBench.h"
#include "run/MainCommandClosing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvex::families::midrange14 {
namespace {

using namespace std::chrono_literals;

std::uint16_t wordAt(std::uint32_t w) {
    return static_cast<std::uint16_t>((w * 0x0123 + 0x15) & 0x3FFF);
}

// Every program word, every EEPROM byte, the ID words and both configuration words written
// (not protected).
void writeChip(test::EnhancedBench& bench) {
    sim::Chip& chip = bench.chip();
    for (std::uint32_t w = 0; w < chip.programCells(); ++w)
        chip.set(w, wordAt(w));
    for (std::uint32_t k = 0; k < chip.eepromSize(); ++k)
        chip.setEeprom(k, static_cast<std::uint8_t>(k ^ 0x5A));
    for (std::uint32_t n = 0; n < 4; ++n)
        bench.setConfig(n, static_cast<std::uint16_t>(0x3FF1 + n));
    bench.setConfig(7, 0x3FE4);
    bench.setConfig(8, 0x1EFF);
}

void clearBuffers(App& app) {
    std::ranges::fill(app.buffers.PGM_Buffer, 0x00);
    std::ranges::fill(app.buffers.EE_Buffer, 0x00);
    std::ranges::fill(app.buffers.CFG_Image, 0x00);
}

class EnhancedRead : public ::testing::TestWithParam<const char*> {};

TEST_P(EnhancedRead, WrittenChipComesBackWhole) {
    test::EnhancedBench bench(GetParam());
    writeChip(bench);
    App& app = bench.app();
    clearBuffers(app);
    // A configuration value the read does not take (word 10 is not read) keeps its value.
    auto& values = app.device.values;
    values.CONFIG_Present[4] = 1;
    values.config.CFG_Value[4] = 0x1234;
    Read_All(app, bench.profile());
    run::closeMainCommand(app, run::OperationCommand::Read);

    EXPECT_TRUE(bench.status().starts_with("読み出し完了。 ")) << bench.status();
    const sim::Chip& chip = bench.chip();
    const auto words = static_cast<std::uint32_t>(values.PGM_SIZE_WORD);
    ASSERT_EQ(words, chip.programCells());
    std::uint32_t differing = 0;
    for (std::uint32_t w = 0; w < words; ++w)
        if ((app.buffers.PGM_Buffer[2 * w] << 8 | app.buffers.PGM_Buffer[2 * w + 1]) != wordAt(w))
            ++differing;
    EXPECT_EQ(differing, 0u);
    for (std::uint32_t k = 0; k < chip.eepromSize(); ++k)
        ASSERT_EQ(app.buffers.EE_Buffer[2 * k + 1], k ^ 0x5A) << k;
    for (std::uint32_t n = 0; n < 10; ++n)
        EXPECT_EQ(app.buffers.CFG_Image[2 * n] << 8 | app.buffers.CFG_Image[2 * n + 1],
                  bench.config(n))
            << n;
    auto& main = bench.main();
    EXPECT_EQ(main.Text_ID.Text(), "1234");
    EXPECT_EQ(main.Text_Config1.Caption(), "3FE4");
    EXPECT_EQ(main.Text_Config2.Caption(), "1EFF");
    EXPECT_EQ(values.config.CFG_Value[1], 0x3FE4);
    EXPECT_EQ(values.config.CFG_Value[2], 0x1EFF);
    EXPECT_EQ(values.config.CFG_Value[4], 0x1234);
    EXPECT_EQ(app.run.steps.PGM_Step_Result, "OK");
    EXPECT_EQ(app.run.steps.EE_Step_Result, "OK");
    EXPECT_EQ(app.run.steps.CFG_Step_Result, "OK");
    EXPECT_FALSE(app.link.MSCom.PortOpen());
    EXPECT_TRUE(main.Command_read.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Devices, EnhancedRead, ::testing::Values("PIC16F1939", "PIC16F1827"));

// A fresh chip reads as erased, its factory calibration word and the zero byte the board sends
// before each EEPROM data byte notwithstanding.
TEST(EnhancedRead, FreshChipReadsAsErased) {
    for (const char* device : {"PIC16F1827", "PIC16F1939"}) {
        test::EnhancedBench bench(device);
        Read_All(bench.app(), bench.profile());
        run::closeMainCommand(bench.app(), run::OperationCommand::Read);
        EXPECT_TRUE(bench.status().starts_with("読み出し完了。　デバイスは消去されています。 "))
            << device << ": " << bench.status();
        EXPECT_EQ(bench.config(9), 0x2A4C);
    }
}

// The chunked read: a byte too many ahead of the data neither stalls the read nor is taken for
// data unseen (the words come one byte late and the end mark is not where it belongs); a board
// that stops sending ends it 3 s after the last chunk, with the chunks that came in the buffer.
TEST(EnhancedChunkedRead, ByteTooManyAndSilentBoard) {
    test::EnhancedBench bench("PIC16F1939");
    App& app = bench.app();
    app.device.values.PGM_SIZE_WORD = 24;
    for (std::uint32_t w = 0; w < 24; ++w)
        bench.chip().set(w, wordAt(w));

    clearBuffers(app);
    bench.board().inject(sim::Fault::garbage("rsp", {0x55}));
    auto start = bench.clock().now();
    EXPECT_EQ(Read_PGM(app, bench.profile()), "NG");
    EXPECT_LT(bench.clock().now() - start, 1s);
    EXPECT_EQ(bench.status(), "プログラムメモリ リードエラー。 ");
    const std::string sent = bench.sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), '@'), 3) << "every chunk answered";

    clearBuffers(app);
    bench.board().inject(sim::Fault::truncate("rsp", 32));
    start = bench.clock().now();
    EXPECT_EQ(Read_PGM(app, bench.profile()), "NG");
    EXPECT_GT(bench.clock().now() - start, 3s);
    EXPECT_LT(bench.clock().now() - start, 3s + 100ms);
    EXPECT_EQ(app.buffers.PGM_Buffer[30] << 8 | app.buffers.PGM_Buffer[31], wordAt(15));
    EXPECT_EQ(app.buffers.PGM_Buffer[32], 0x00) << "nothing past the chunks that came";
}

} // namespace
} // namespace corvex::families::midrange14
