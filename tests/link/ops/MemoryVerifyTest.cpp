// Program-memory and EEPROM verification against the emulated chip: a chip that holds what the
// buffers hold passes; one changed word or location fails with its exact line in the view.
#include "link/ops/MemoryVerify.h"

#include "VerifyBench.h"
#include "link/ops/VerifyDifferences.h"
#include "support/Occurrences.h"

#include <gtest/gtest.h>

namespace corvex {
namespace {

constexpr std::string_view kCutNote = "\r\nこれ以降もエラーがある可能性があります。\r\n";

struct Case {
    const char* device;
    const char* eepromResult; // what Verify_EE answers on a matching chip
};

class MemoryVerify : public ::testing::TestWithParam<Case> {};

// The 12-bit reply carries the ID words after program memory: the chip's and the image's agree.
void matchIdWords(test::VerifyBench& bench) {
    if (bench.chip().core() != sim::Core::Baseline12)
        return;
    for (std::uint32_t k = 0; k < 4; ++k) {
        const auto value = static_cast<std::uint16_t>(0x0A0 + k);
        bench.chip().set(bench.chip().idAddress() + k, value);
        bench.app().buffers.CFG_Image[2 * k] = static_cast<std::uint8_t>(value >> 8);
        bench.app().buffers.CFG_Image[2 * k + 1] = static_cast<std::uint8_t>(value);
    }
}

TEST_P(MemoryVerify, MatchingChipPassesAndOneChangedWordIsListed) {
    test::VerifyBench bench(GetParam().device);
    bench.fillProgram();
    bench.fillEeprom();
    matchIdWords(bench);
    EXPECT_EQ(Mod_MCU::Verify_PGM(bench.app()), "OK");
    EXPECT_EQ(Mod_MCU::Verify_EE(bench.app()), GetParam().eepromResult);
    EXPECT_EQ(bench.programView(), "");
    EXPECT_EQ(bench.eepromView(), "");

    const bool pic18 = bench.chip().core() == sim::Core::Pic18;
    // Word 3: on a PIC18 the byte at address 6, the high byte of its little-endian pair.
    const std::uint32_t cell = pic18 ? 6 : 3;
    const std::uint16_t old = bench.chip().raw(cell);
    const auto changed = static_cast<std::uint16_t>(old ^ 0x05);
    bench.chip().set(cell, changed);
    const std::uint32_t low = pic18 ? bench.chip().raw(7) : 0;
    const std::uint32_t expected = pic18 ? (old << 8 | low) : old;
    const std::uint32_t read = pic18 ? (changed << 8 | low) : changed;
    EXPECT_EQ(Mod_MCU::Verify_PGM(bench.app()), "NG");
    EXPECT_EQ(bench.programView(), link::differenceLine(3, expected, read));

    if (std::string_view(GetParam().eepromResult) != "OK")
        return;
    const std::uint8_t before = bench.chip().readEeprom(2);
    bench.chip().setEeprom(2, static_cast<std::uint8_t>(before ^ 0x80));
    EXPECT_EQ(Mod_MCU::Verify_EE(bench.app()), "NG");
    EXPECT_EQ(bench.eepromView(), link::differenceLine(2, before, before ^ 0x80, 2));
}

INSTANTIATE_TEST_SUITE_P(EveryGroup, MemoryVerify,
                         ::testing::Values(Case{"PIC16C54", "--"}, Case{"PIC16C55", "--"},
                                           Case{"PIC10F200", "--"}, Case{"PIC12C508", "--"},
                                           Case{"PIC12F629", "OK"}, Case{"PIC12C672", "--"},
                                           Case{"PIC16C62A", "--"}, Case{"PIC16C715", "--"},
                                           Case{"PIC12F609", "--"}, Case{"PIC16F818", "OK"},
                                           Case{"PIC16F87", "OK"}, Case{"PIC16F873A", "OK"},
                                           Case{"QX-BRD877", "OK"}, Case{"PIC18F13K50", "OK"}));

// The exchange on the wire: mode letter, letters, the count high byte first, one "@" per new
// multiple of 16 bytes of the 2 × 1029 + 1 byte reply.
TEST(MemoryVerifyWire, TwelveBitReadIsSentByteExact) {
    test::VerifyBench bench("PIC16C54");
    bench.bench().clearTranscript();
    Mod_MCU::Verify_PGM(bench.app());
    const std::size_t words = bench.app().device.values.PGM_SIZE_WORD + 5;
    std::string expected = bench.app().device.values.POWER_MODE == "VPP" ? "nrps" : "Nrps";
    expected += static_cast<char>(words >> 8);
    expected += static_cast<char>(words & 0xFF);
    expected += std::string((2 * words + 1) / 16, '@');
    EXPECT_EQ(bench.bench().sent(), expected);
}

TEST(MemoryVerifyWire, EepromReadsAfterTheModeLetterWithTheSizeBytes) {
    test::VerifyBench bench("PIC16F818");
    bench.bench().clearTranscript();
    Mod_MCU::Verify_EE(bench.app());
    const auto& v = bench.app().device.values;
    std::string expected = v.POWER_MODE == "VPP" ? "nrsd" : "Nrsd";
    expected += static_cast<char>(v.EE_Size_Hi);
    expected += static_cast<char>(v.EE_Size_Lo);
    expected += std::string((2 * v.EEPROM_BYTE + 1) / 16, '@');
    EXPECT_EQ(bench.bench().sent(), expected);
}

TEST(MemoryVerifyWire, Pic18ReadsBlocksFromAddressValueOne) {
    test::VerifyBench bench("PIC18F13K50");
    bench.fillProgram();
    bench.bench().clearTranscript();
    const link::StepResult pgm = Mod_MCU::Verify_PGM(bench.app());
    const std::string sent = bench.bench().sent();
    const std::string head =
        std::string(bench.app().device.values.POWER_MODE == "VPP" ? "n" : "N") + "Xrsp" +
        std::string("\0\0\x01\0\x20\0", 6);
    EXPECT_EQ(sent.substr(0, head.size()), head);
    EXPECT_EQ(pgm, "OK") << bench.status();
}

// The listing stops after 101 lines with its note; 100 lines stand alone.
class VerifyCutOff : public ::testing::TestWithParam<int> {};

TEST_P(VerifyCutOff, ListsAtMost101Lines) {
    test::VerifyBench bench("PIC16F818");
    bench.fillProgram();
    const int differences = GetParam();
    for (int w = 0; w < differences; ++w)
        bench.chip().set(static_cast<std::uint32_t>(w), 0x0000);
    EXPECT_EQ(Mod_MCU::Verify_PGM(bench.app()), "NG");
    const std::string view = bench.programView();
    const std::size_t lines = test::occurrences(view, "Error");
    const bool cut = differences > 100;
    EXPECT_EQ(lines, static_cast<std::size_t>(cut ? 101 : differences));
    EXPECT_EQ(view.ends_with(kCutNote), cut);
    EXPECT_EQ(bench.status() == "プログラムメモリ ベリファイエラー。", cut);
}

INSTANTIATE_TEST_SUITE_P(Counts, VerifyCutOff, ::testing::Values(100, 101, 150));

TEST(MemoryVerifyFaults, TwelveBitReplyWithoutEndMarkComparesNothing) {
    test::VerifyBench bench("PIC16C54");
    bench.board().inject(sim::Fault::wrongEndMark("rps", {0x40 ^ 0x01}));
    const auto bufferBefore = bench.app().buffers.PGM_Buffer;
    bench.chip().set(3, 0x0123);
    EXPECT_EQ(Mod_MCU::Verify_PGM(bench.app()), "NG");
    EXPECT_EQ(bench.status(),
              "プログラムメモリ読み出し失敗。　　終了コードを受信できませんでした。");
    EXPECT_EQ(bench.programView(), "");
    EXPECT_EQ(bench.app().buffers.PGM_Buffer, bufferBefore);
}

TEST(MemoryVerifyFaults, FourteenBitReplyWithoutEndMarkIsNotOk) {
    test::VerifyBench bench("PIC16F818");
    bench.board().inject(sim::Fault::wrongEndMark("rsp", {0x00}));
    EXPECT_EQ(Mod_MCU::Verify_PGM(bench.app()), "NG");
}

TEST(MemoryVerifyFaults, SilentBoardEndsEachReadWithinItsBound) {
    for (const char* device : {"PIC16F818", "PIC18F13K50"}) {
        SCOPED_TRACE(device);
        test::VerifyBench bench(device);
        bench.board().inject(sim::Fault::silence("", true));
        std::string pgm = "--", ee = "--";
        EXPECT_EQ(Mod_MCU::Verify_PGM(bench.app()), "NG");
        EXPECT_EQ(bench.status(), "プログラムメモリ ベリファイ失敗。　　読み出しデータ不足。");
        EXPECT_EQ(Mod_MCU::Verify_EE(bench.app()), "NG");
        EXPECT_EQ(bench.status(),
                  "ＥＥＰＲＯＭデータメモリの ベリファイエラー。  読み出しデータ不足。");
    }
}

TEST(MemoryVerifyFaults, EepromWithoutEndMarkIsReported) {
    test::VerifyBench bench("PIC16F818");
    bench.fillEeprom();
    bench.board().inject(sim::Fault::wrongEndMark("rsd", {0x00}));
    EXPECT_EQ(Mod_MCU::Verify_EE(bench.app()), "NG");
    EXPECT_EQ(bench.status(),
              "ＥＥＰＲＯＭデータメモリの ベリファイエラー。  終了コードを受信できませんでした。");
}

TEST(MemoryVerifyEeprom, DeviceWithoutEepromSendsNothing) {
    test::VerifyBench bench("PIC16F818");
    bench.app().device.values.EEPROM_BYTE = 0;
    bench.bench().clearTranscript();
    EXPECT_EQ(Mod_MCU::Verify_EE(bench.app()), "--");
    EXPECT_EQ(bench.bench().sent(), "");
    EXPECT_EQ(bench.status(), "このデバイスは、ＥＥＰＲＯＭデータメモリを内蔵していません。");
}

TEST(MemoryVerifyEeprom, KeyWithoutEepromExchangeSendsTheModeLetterOnly) {
    test::VerifyBench bench("PIC12C672");
    bench.app().device.values.EEPROM_BYTE = 64;
    bench.app().device.values.POWER_MODE = "VDD";
    bench.bench().clearTranscript();
    EXPECT_EQ(Mod_MCU::Verify_EE(bench.app()), "");
    EXPECT_EQ(bench.bench().sent(), "N");
}

TEST(MemoryVerifyProgram, CalibratedChipReportsItsLastWordWithoutComparingIt) {
    test::VerifyBench bench("PIC12F629");
    bench.fillProgram();
    const std::uint32_t last = bench.chip().programCells() - 1;
    bench.chip().set(last, 0x3480);
    EXPECT_EQ(Mod_MCU::Verify_PGM(bench.app()), "OK");
    EXPECT_EQ(bench.app().run.report.Calib_Read_Text, "3480");
    EXPECT_EQ(bench.app().run.stream.Rx_Position, static_cast<std::int32_t>(2 * last - 2));
}

TEST(MemoryVerifyEeprom, HighByteOfALocationTakesNoPart) {
    test::VerifyBench bench("PIC16F818");
    bench.fillEeprom();
    bench.app().buffers.EE_Buffer[4] = 0x55;
    EXPECT_EQ(Mod_MCU::Verify_EE(bench.app()), "OK");
}

} // namespace
} // namespace corvex

namespace corvex {
namespace {

// The ID words after 12-bit program memory are compared with the image's and stay in the
// buffer after program memory.
TEST(MemoryVerifyProgram, TwelveBitIdWordsAreComparedWithTheImage) {
    test::VerifyBench bench("PIC16C54");
    bench.fillProgram();
    const auto size = static_cast<std::uint32_t>(bench.app().device.values.PGM_SIZE_WORD);
    for (std::uint32_t k = 0; k < 4; ++k)
        bench.chip().set(bench.chip().idAddress() + k, static_cast<std::uint16_t>(0x0A0 + k));
    auto& image = bench.app().buffers.CFG_Image;
    for (std::uint32_t k = 0; k < 4; ++k)
        image[2 * k + 1] = static_cast<std::uint8_t>(0xA0 + k);
    image[7] = 0xB3;
    EXPECT_EQ(Mod_MCU::Verify_PGM(bench.app()), "NG");
    EXPECT_EQ(bench.programView(), link::differenceLine(size + 3, 0x00B3, 0x00A3));
    EXPECT_EQ(bench.app().buffers.PGM_Buffer[2 * size + 7], 0xB3);
}

// (words + 1) / 4096 blocks, a half to the even neighbour; none leaves an image of zeros.
TEST(MemoryVerifyProgram, Pic18BlockCountRoundsHalfToEven) {
    struct Case {
        std::int32_t words;
        std::size_t blocks;
    };
    for (const Case c : {Case{6143, 2}, Case{10239, 2}, Case{2047, 0}, Case{4095, 1}}) {
        SCOPED_TRACE(c.words);
        test::VerifyBench bench("PIC18F13K50");
        bench.app().device.values.PGM_SIZE_WORD = c.words;
        bench.bench().clearTranscript();
        const link::StepResult pgm = Mod_MCU::Verify_PGM(bench.app());
        const std::string sent = bench.bench().sent();
        EXPECT_EQ(test::occurrences(sent, "Xrsp"), c.blocks);
        if (c.blocks == 0) {
            EXPECT_EQ(pgm, "OK");
        }
    }
}

} // namespace
} // namespace corvex
