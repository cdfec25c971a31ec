// EEPROM and configuration programming against the emulated chip: what is written reads back
// and verifies; failure reports, a board that stops and the marking of words 4-6.
#include "link/ops/SmallAreaWrites.h"
#include "link/ops/ConfigVerify.h"
#include "link/ops/MemoryVerify.h"

#include "VerifyBench.h"

#include <gtest/gtest.h>

namespace corvex {
namespace {

constexpr std::string_view kEeFailed =
    "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。　　";
constexpr std::string_view kEeNoEndMark =
    "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。  終了コードを受信できませんでした。";
constexpr std::string_view kCfgFailed =
    "コンフィギュレーションワードのプログラミングに失敗しました。　　";

std::string modeLetter(test::VerifyBench& bench) {
    return bench.app().device.values.POWER_MODE == "VPP" ? "n" : "N";
}

std::string hex4(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value & 0xFFFF);
    return text;
}

void fillEepromBuffer(test::VerifyBench& bench) {
    auto& buffer = bench.app().buffers.EE_Buffer;
    const bool pic18 = bench.chip().core() == sim::Core::Pic18;
    for (std::size_t k = 0; k < static_cast<std::size_t>(bench.app().device.values.EEPROM_BYTE);
         ++k)
        buffer[pic18 ? k : 2 * k + 1] = static_cast<std::uint8_t>(k * 7 + 1);
}

class EepromWrite : public ::testing::TestWithParam<const char*> {};

TEST_P(EepromWrite, WrittenEepromVerifies) {
    test::VerifyBench bench(GetParam());
    fillEepromBuffer(bench);
    EXPECT_EQ(Mod_MCU::Write_EE(bench.app()), "OK");
    EXPECT_EQ(bench.status(), "ＥＥＰＲＯＭデータメモリのプログラミングに成功しました。");
    EXPECT_EQ(Mod_MCU::Verify_EE(bench.app()), "OK");
    EXPECT_EQ(bench.eepromView(), "");
}

INSTANTIATE_TEST_SUITE_P(EveryLetterSet, EepromWrite,
                         ::testing::Values("PIC12F629", "PIC16F818", "PIC16F87", "PIC16F873A",
                                           "QX-BRD877", "PIC18F13K50"));

TEST(EepromWriteWire, FourteenBitLocationsGoOutOnRequest) {
    test::VerifyBench bench("PIC16F873A");
    fillEepromBuffer(bench);
    bench.bench().clearTranscript();
    Mod_MCU::Write_EE(bench.app());
    const auto& v = bench.app().device.values;
    std::string expected = modeLetter(bench) + "wed";
    expected += static_cast<char>(v.EE_Size_Hi);
    expected += static_cast<char>(v.EE_Size_Lo);
    expected.append(reinterpret_cast<const char*>(bench.app().buffers.EE_Buffer.data()),
                    2 * static_cast<std::size_t>(v.EEPROM_BYTE));
    EXPECT_EQ(bench.bench().sent(), expected);
}

TEST(EepromWriteWire, Pic18SendsAddressAndCountThenOneByteEach) {
    test::VerifyBench bench("PIC18F13K50");
    fillEepromBuffer(bench);
    bench.bench().clearTranscript();
    Mod_MCU::Write_EE(bench.app());
    std::string expected = modeLetter(bench) + "Xwed" + std::string("\0\0\x01\0\x01\0", 6);
    expected.append(reinterpret_cast<const char*>(bench.app().buffers.EE_Buffer.data()), 256);
    EXPECT_EQ(bench.bench().sent(), expected);
}

// The report's two bytes after "*" follow "Write =", the word sent for the location follows
// "Read =", each pair its second byte first. A short report shows its missing bytes as "??".
TEST(EepromWriteFailure, ReportNamesTheLocationWrittenAndBothValues) {
    struct Case {
        sim::Bytes report;
        std::string write;
    };
    for (const Case& c : {Case{{'*', 0x12, 0x34}, "3412"}, Case{{'*', 0x00}, "??00"}}) {
        test::VerifyBench bench("PIC16F818");
        fillEepromBuffer(bench);
        bench.board().inject(sim::Fault::failureAt("wId", 3, c.report));
        EXPECT_EQ(Mod_MCU::Write_EE(bench.app()), "NG");
        EXPECT_EQ(bench.status(), std::string(kEeFailed) + " ( Address =  3  Write = " + c.write +
                                      "  Read = " + hex4(3 * 7 + 1).substr(2) + "00 )");
    }
}

TEST(EepromWriteFailure, Pic18ReportNamesTheRequestsLocation) {
    test::VerifyBench bench("PIC18F13K50");
    fillEepromBuffer(bench);
    bench.board().inject(sim::Fault::failureAt("Xwed", 15, {'*', 0x00}));
    EXPECT_EQ(Mod_MCU::Write_EE(bench.app()), "NG");
    EXPECT_EQ(bench.status(), std::string(kEeFailed) + " ( Address = 0010  Write = " +
                                  hex4(15 * 7 + 1).substr(2) + " )");
}

TEST(EepromWriteFailure, BoardThatStopsIsNeverOk) {
    for (const char* device : {"PIC16F818", "PIC18F13K50"}) {
        SCOPED_TRACE(device);
        test::VerifyBench bench(device);
        bench.board().inject(sim::Fault::truncate(device[4] == '8' ? "Xwed" : "wId", 3));
        EXPECT_EQ(Mod_MCU::Write_EE(bench.app()), "NG");
        EXPECT_EQ(bench.status(), kEeNoEndMark);
    }
}

TEST(EepromWriteKeys, NoEepromOrNoWrite) {
    test::VerifyBench tenF("PIC10F200");
    tenF.app().device.values.EEPROM_BYTE = 64;
    tenF.bench().clearTranscript();
    EXPECT_EQ(Mod_MCU::Write_EE(tenF.app()), "--");
    EXPECT_EQ(tenF.bench().sent(), "");

    test::VerifyBench eprom("PIC12C672");
    eprom.app().device.values.EEPROM_BYTE = 64;
    eprom.bench().clearTranscript();
    EXPECT_EQ(Mod_MCU::Write_EE(eprom.app()), std::nullopt);
    EXPECT_EQ(eprom.bench().sent(), modeLetter(eprom));
}

// The block as the chip's configuration space holds it, ID words 0x0001 to 0x0004.
void blockFromChip(test::VerifyBench& bench, std::size_t words) {
    auto& block = bench.app().run.stream.CFG_Block;
    for (std::uint32_t k = 0; k < words; ++k) {
        std::uint16_t word =
            bench.chip().read(bench.chip().walkAddress(sim::Walk::Configuration, k));
        if (k < 4)
            word = static_cast<std::uint16_t>(k + 1);
        block[2 * k] = static_cast<std::uint8_t>(word >> 8);
        block[2 * k + 1] = static_cast<std::uint8_t>(word);
    }
}

TEST(ConfigWrite, FourteenBitBlockIsWrittenWithWordsFourToSixMarked) {
    for (const char* device : {"PIC16F818", "PIC16C715"}) {
        SCOPED_TRACE(device);
        test::VerifyBench bench(device);
        const bool marked = std::string_view(device) != "PIC16C715";
        blockFromChip(bench, 8);
        const auto before = bench.app().run.stream.CFG_Block;
        bench.bench().clearTranscript();
        EXPECT_EQ(Mod_MCU::Write_CFG(bench.app()), "OK");
        EXPECT_EQ(bench.status(), "コンフィギュレーションワードのプログラミングに成功しました。");
        std::string words(reinterpret_cast<const char*>(before.data()), 16);
        if (marked)
            for (const std::size_t i : {8u, 10u, 12u})
                words[i] = static_cast<char>(words[i] | 0x80);
        const std::string letters = marked ? "wFc" : "wSc";
        EXPECT_EQ(bench.bench().sent(),
                  modeLetter(bench) + letters + std::string("\0\x08", 2) + words);
        EXPECT_EQ(bench.app().run.stream.CFG_Block, before);
        EXPECT_EQ(Mod_MCU::Verify_CFG_Word(bench.app()).result, "OK");
    }
}

TEST(ConfigWrite, SecondConfigurationWordMakesNine) {
    test::VerifyBench bench("PIC16F87");
    blockFromChip(bench, 9);
    bench.bench().clearTranscript();
    EXPECT_EQ(Mod_MCU::Write_CFG(bench.app()), "OK");
    EXPECT_EQ(bench.bench().sent().substr(0, 6),
              modeLetter(bench) + "wJc" + std::string("\0\x09", 2));
    EXPECT_EQ(bench.bench().sent().size(), 6u + 18u);
}

TEST(ConfigWrite, FourBytesInPlaceOfARequestStopTheBlock) {
    test::VerifyBench bench("PIC16F818");
    blockFromChip(bench, 8);
    // ID word 2 already holds 0: its new value cannot be programmed.
    bench.chip().set(bench.chip().walkAddress(sim::Walk::Configuration, 2), 0x0000);
    bench.bench().clearTranscript();
    EXPECT_EQ(Mod_MCU::Write_CFG(bench.app()), "NG");
    EXPECT_EQ(bench.status(),
              std::string(kCfgFailed) + " \r\n( Address =  2  Read = ????  Write = 0003 )");
    EXPECT_EQ(bench.bench().sent().size(), 6u + 6u);
}

TEST(ConfigWrite, BoardThatStopsIsNeverOk) {
    test::VerifyBench bench("PIC16F818");
    blockFromChip(bench, 8);
    bench.board().inject(sim::Fault::truncate("wFc", 3));
    EXPECT_EQ(Mod_MCU::Write_CFG(bench.app()), "NG");
}

TEST(ConfigWrite, TwelveBitWordAndItsReadBack) {
    test::VerifyBench bench("PIC16C54");
    auto& image = bench.app().buffers.CFG_Image;
    image[14] = 0x0F;
    image[15] = 0xF9;
    EXPECT_EQ(Mod_MCU::Write_CFG(bench.app()), "OK");
    EXPECT_EQ(Mod_MCU::Verify_CFG_Word(bench.app()).result, "OK");

    // A word the chip cannot take: the board answers the word it holds. A part that keeps
    // only the low four bits reads back those, and they decide.
    struct Case {
        std::uint8_t low;
        const char* result;
    };
    for (const Case c : {Case{0xE9, "OK"}, Case{0xEA, "NG"}}) {
        test::VerifyBench again("PIC16C54");
        again.chip().set(again.chip().walkAddress(sim::Walk::Configuration, 0), 0x0009);
        again.app().buffers.CFG_Image[14] = 0x0F;
        again.app().buffers.CFG_Image[15] = c.low;
        EXPECT_EQ(Mod_MCU::Write_CFG(again.app()), c.result);
        EXPECT_EQ(again.status(), std::string(kCfgFailed) +
                                      "\r\n ( Read = " + hex4(0x0009 & (0x0F00 | c.low)) +
                                      "  Write = 0F" + hex4(c.low).substr(2) + " )");
    }
}

TEST(ConfigWrite, Pic18IdAndConfigurationRoundTrip) {
    test::VerifyBench bench("PIC18F13K50");
    auto& values = bench.app().device.values;
    for (std::size_t k = 0; k < 8; ++k)
        bench.app().buffers.ID_Buffer[k] = static_cast<std::uint8_t>(0x10 + k);
    for (std::size_t n = 1; n <= 7; ++n)
        values.config.CFG_Value[n] = values.config.CFG_Default[n];
    bench.bench().clearTranscript();
    EXPECT_EQ(Mod_MCU::Write_CFG(bench.app()), "OK");
    EXPECT_EQ(bench.status(), "ＩＤ・ＣＯＮＦＩＧのプログラミングに成功しました。");
    EXPECT_EQ(bench.bench().sent().substr(0, 11),
              modeLetter(bench) + "Xwec" + std::string("\0\0\x0B\0\0\x0B", 6));
    EXPECT_EQ(bench.bench().sent().size(), 11u + 22u);
    EXPECT_EQ(Mod_MCU::Verify_CFG(bench.app()).result, "OK") << bench.status();

    bench.board().inject(sim::Fault::failureAt("Xwec", 2, {'*', 0x00}));
    EXPECT_EQ(Mod_MCU::Write_CFG(bench.app()), "NG");
    EXPECT_EQ(bench.status(), "ＩＤ・コンフィグのプログラミングに失敗しました。　　");
}

} // namespace
} // namespace corvex
