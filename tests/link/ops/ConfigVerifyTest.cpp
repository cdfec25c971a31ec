// Configuration verification against the emulated chip: a chip whose configuration space holds
// the image passes; a changed word, protection and a board that stops are reported.
#include "link/ops/ConfigVerify.h"

#include "VerifyBench.h"

#include <gtest/gtest.h>

namespace corvex {
namespace {

// Tests Verify_CFG and Verify_CFG_Word against the emulated chip. imageFromChip copies the chip's
// configuration space into CFG_Image so both sides match; each test then changes one side and
// checks the result, the protection, the report texts and the status. Verify_CFG compares with
// CFG_Image, or on a PIC18 with ID_Buffer and the config values, and fills Verify_CFG_Text and
// Verify_ID_Text; Verify_CFG_Word compares with the last CFG_Block and leaves the report text as
// it was. The two constants are the leading parts of the status after a difference.
constexpr std::string_view kDiffers = "コンフィギュレーションワードのベリファイエラー";
constexpr std::string_view kDataLine =
    "\r\nデバイスにプログラミングされているデータ。ＣＯＮＦＩＧ：";

// Maps configuration index k to the address the emulated chip uses for it, so tests need not know
// each core's layout.
std::uint32_t configCell(test::VerifyBench& bench, std::uint32_t k) {
    return bench.chip().walkAddress(sim::Walk::Configuration, k);
}

// CFG_Image takes the chip's configuration space: 12-bit the configuration word into bytes
// 14-15, 14-bit words 0x2000 + k into bytes 2k and 2k + 1.
void imageFromChip(test::VerifyBench& bench, std::uint32_t words) {
    auto& image = bench.app().buffers.CFG_Image;
    // A Baseline12 chip has a single configuration word, so words is ignored there.
    if (bench.chip().core() == sim::Core::Baseline12) {
        const std::uint16_t word = bench.chip().read(configCell(bench, 0));
        image[14] = static_cast<std::uint8_t>(word >> 8);
        image[15] = static_cast<std::uint8_t>(word);
        return;
    }
    for (std::uint32_t k = 0; k < words; ++k) {
        const std::uint16_t word = bench.chip().read(configCell(bench, k));
        // High byte first: the word 0x3FF2 lands as 0x3F then 0xF2.
        image[2 * k] = static_cast<std::uint8_t>(word >> 8);
        image[2 * k + 1] = static_cast<std::uint8_t>(word);
    }
}

using Results = link::ConfigCheck;

Results verify(test::VerifyBench& bench) {
    return Mod_MCU::Verify_CFG(bench.app());
}

TEST(ConfigVerify, FourteenBitChipPassesThenListsTheWordRead) {
    test::VerifyBench bench("PIC16F818");
    for (std::uint32_t k = 0; k < 4; ++k)
        bench.chip().set(configCell(bench, k), static_cast<std::uint16_t>(0x3FF0 + k));
    imageFromChip(bench, 8);
    bench.bench().clearTranscript();
    Results r = verify(bench);
    // The mode letter follows POWER_MODE: n for VPP, N otherwise.
    EXPECT_EQ(bench.bench().sent(),
              std::string(bench.app().device.values.POWER_MODE == "VPP" ? "n" : "N") + "rsc" +
                  std::string("\0\x08@", 3));
    EXPECT_EQ(r.protection, "--");
    EXPECT_EQ(r.result, "OK");
    EXPECT_EQ(bench.app().run.report.Verify_CFG_Text, "OK");
    EXPECT_EQ(bench.app().run.report.Verify_ID_Text, "OK");

    // The high bytes of the ID words take no part; the configuration word does.
    bench.chip().set(configCell(bench, 0), 0x0FF0);
    const std::uint16_t word = bench.chip().read(configCell(bench, 7));
    // Clearing bit 3 of the configuration word, index 7, makes the compare fail.
    bench.chip().set(configCell(bench, 7), word & ~0x0008);
    r = verify(bench);
    EXPECT_EQ(r.result, "NG");
    char cfg[8];
    std::snprintf(cfg, sizeof cfg, "%04X", word & ~0x0008);
    // On a difference Verify_CFG_Text holds the word read, as four hex digits.
    EXPECT_EQ(bench.app().run.report.Verify_CFG_Text, cfg);
    // The ID text shows the low four bits of each ID word: 0x0FF0, 0x3FF1, 0x3FF2, 0x3FF3 give
    // 0123.
    EXPECT_EQ(bench.app().run.report.Verify_ID_Text, "0123");
    EXPECT_EQ(bench.status(), std::string(kDiffers) + std::string(kDataLine) + cfg + "ＩＤ：0123");
}

TEST(ConfigVerify, ProtectedChipIsReportedAndStillCompared) {
    test::VerifyBench bench("PIC16F818");
    // CP is the device's code-protect mask; clearing those bits in the chip word marks the chip
    // protected.
    const auto cp = static_cast<std::uint16_t>(bench.app().device.values.CP);
    ASSERT_NE(cp, 0);
    const std::uint16_t word = bench.chip().read(configCell(bench, 7));
    bench.chip().set(configCell(bench, 7), word & ~cp);
    // The image is taken after the change, so the compare passes and only the protection is
    // reported.
    imageFromChip(bench, 8);
    const Results r = verify(bench);
    EXPECT_EQ(r.protection, "CP");
    EXPECT_EQ(r.result, "OK");
    EXPECT_EQ(bench.status(), "このデバイスはコードプロテクトされています。");
}

TEST(ConfigVerify, TwelveBitWordIsKeptAsText) {
    test::VerifyBench bench("PIC16C54");
    // On a Baseline12 chip the single word is kept as text even when it matches.
    bench.chip().set(configCell(bench, 0), 0x0FF9);
    imageFromChip(bench, 1);
    Results r = verify(bench);
    EXPECT_EQ(r.result, "OK");
    EXPECT_EQ(bench.app().run.report.Verify_CFG_Text, "0FF9");
    // 0xF9 to 0xFB sets bit 1 of the low byte, enough to differ.
    bench.app().buffers.CFG_Image[15] = 0xFB;
    r = verify(bench);
    EXPECT_EQ(r.result, "NG");
    // The twelve-bit word appears in the status with a 0x prefix.
    EXPECT_EQ(bench.status(), std::string(kDiffers) + std::string(kDataLine) + "0x0FF9");
}

TEST(ConfigVerify, CalibratedChipIgnoresItsBandGapBits) {
    test::VerifyBench bench("PIC12F629");
    imageFromChip(bench, 8);
    const std::uint16_t word = bench.chip().read(configCell(bench, 7));
    // Flipping 0x30 in the high byte changes bits 13-12, which a calibrated chip ignores;
    // CFG_Read_Text still shows the chip's own word.
    bench.app().buffers.CFG_Image[14] ^= 0x30;
    const Results r = verify(bench);
    EXPECT_EQ(r.result, "OK");
    char text[8];
    std::snprintf(text, sizeof text, "%04X", word);
    EXPECT_EQ(bench.app().run.report.CFG_Read_Text, text);
}

TEST(ConfigVerify, SecondConfigurationWordIsShownWithTheFirst) {
    test::VerifyBench bench("PIC16F87");
    // Nine words reach the second configuration word at index 8.
    imageFromChip(bench, 9);
    ASSERT_EQ(verify(bench).result, "OK");
    const std::uint16_t first = bench.chip().read(configCell(bench, 7));
    // When the second word differs, the report shows both words as CF1 and CF2.
    bench.chip().set(configCell(bench, 8), 0x0002);
    EXPECT_EQ(verify(bench).result, "NG");
    char text[24];
    std::snprintf(text, sizeof text, "CF1:%04X,CF2:0002", first);
    EXPECT_EQ(bench.app().run.report.Verify_CFG_Text, text);
}

TEST(ConfigVerify, BoardThatStopsEndsWithinTheBoundAndKeepsProtection) {
    test::VerifyBench bench("PIC16F87");
    // The reply is cut to 32 bytes, so verify must end on short data; protection is then left
    // empty.
    bench.board().inject(sim::Fault::truncate("rsc", 32));
    Results r = verify(bench);
    EXPECT_EQ(r.result, "NG");
    EXPECT_EQ(r.protection, "");
    EXPECT_EQ(bench.status(),
              "コンフィギュレーションワードベリファイ失敗。　　読み出しデータ不足。");
}

TEST(ConfigVerify, ReplyWithoutEndMarkFails) {
    test::VerifyBench bench("PIC16F818");
    imageFromChip(bench, 8);
    // With the data received but a wrong end mark, protection is judged (--) while the result is
    // NG.
    bench.board().inject(sim::Fault::wrongEndMark("rsc", {0x00}));
    const Results r = verify(bench);
    EXPECT_EQ(r.result, "NG");
    EXPECT_EQ(r.protection, "--");
    EXPECT_EQ(bench.status(), "コンフィギュレーションワードのベリファイに失敗しました。  "
                              "終了コードを受信できませんでした。");
}

// PIC18: the ID bytes count by their low four bits, the words within their masks.
TEST(ConfigVerify, Pic18ComparesIdsAndWordsAndReportsProtection) {
    test::VerifyBench bench("PIC18F13K50");
    auto& values = bench.app().device.values;
    // Chip ID bytes 0xF0..0xF7 and buffer bytes 0..7 agree in their low four bits, which is all
    // that is compared.
    const std::uint32_t id = bench.chip().idAddress();
    for (std::uint32_t k = 0; k < 8; ++k) {
        bench.chip().set(id + k, static_cast<std::uint16_t>(0xF0 | k));
        bench.app().buffers.ID_Buffer[k] = static_cast<std::uint8_t>(k);
    }
    const std::uint32_t base = bench.chip().configAddress();
    for (std::size_t n = 1; n <= 7; ++n) {
        // Config word n is built from bytes base + 2n - 2 (low) and base + 2n - 1 (high), masked
        // and given its option bits, so CFG_Value matches the chip.
        const auto word = static_cast<std::int32_t>(bench.chip().read(base + 2 * n - 1) << 8 |
                                                    bench.chip().read(base + 2 * n - 2));
        values.config.CFG_Value[n] =
            (word & values.config.CFG_Mask[n]) | values.config.CFG_Option[n];
    }
    Results r = verify(bench);
    EXPECT_EQ(r.result, "OK") << bench.status();
    EXPECT_EQ(r.protection, "--");

    // Word 5 lives at bytes base + 8 and base + 9; clearing the 15-bit mask in both CFG_Value[5]
    // and the chip protects it while keeping both sides equal.
    const std::int32_t m = values.CP_MASK_CF5 & 0x7FFF;
    ASSERT_NE(m, 0);
    values.config.CFG_Value[5] &= ~m;
    bench.chip().set(base + 8, static_cast<std::uint16_t>(bench.chip().read(base + 8) & ~m));
    bench.chip().set(base + 9, static_cast<std::uint16_t>(bench.chip().read(base + 9) & ~(m >> 8)));
    r = verify(bench);
    EXPECT_EQ(r.protection, "CP");
    EXPECT_EQ(r.result, "OK");

    const std::int32_t mask = values.config.CFG_Mask[1];
    ASSERT_NE(mask, 0);
    // mask & -mask isolates the lowest set bit, e.g. 0x0F00 gives 0x0100, so exactly one compared
    // bit changes.
    values.config.CFG_Value[1] ^= mask & -mask;
    r = verify(bench);
    EXPECT_EQ(r.result, "NG");
    // On a PIC18 the report text is just NG and the status carries no data line.
    EXPECT_EQ(bench.app().run.report.Verify_CFG_Text, "NG");
    EXPECT_EQ(bench.status(), kDiffers);
}

TEST(ConfigVerifyWord, ComparesWithTheBlockSentAndShowsNoData) {
    test::VerifyBench bench("PIC16F818");
    imageFromChip(bench, 8);
    auto& block = bench.app().run.stream.CFG_Block;
    // Copying the first 16 image bytes into CFG_Block makes the block agree with the chip.
    std::copy_n(bench.app().buffers.CFG_Image.begin(), 16, block.begin());
    bench.app().run.report.Verify_CFG_Text = "before";
    EXPECT_EQ(Mod_MCU::Verify_CFG_Word(bench.app()).result, "OK");
    // Flipping bit 0 of byte 15 makes the word compare fail.
    block[15] ^= 0x01;
    EXPECT_EQ(Mod_MCU::Verify_CFG_Word(bench.app()).result, "NG");
    EXPECT_EQ(bench.status(), kDiffers);
    EXPECT_EQ(bench.app().run.report.Verify_CFG_Text, "before");
}

TEST(ConfigVerifyWord, Pic18SendsTheModeLetterOnly) {
    test::VerifyBench bench("PIC18F13K50");
    bench.app().device.values.POWER_MODE = "VPP";
    bench.bench().clearTranscript();
    // On a PIC18 only the mode letter goes out, and the result is nullopt with empty protection.
    const Results r = Mod_MCU::Verify_CFG_Word(bench.app());
    EXPECT_EQ(bench.bench().sent(), "n");
    EXPECT_EQ(r.result, std::nullopt);
    EXPECT_EQ(r.protection, "");
}

} // namespace
} // namespace corvex
