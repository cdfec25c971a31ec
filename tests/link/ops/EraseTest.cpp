// The board-resident erases against the emulated board: the code each device sends and what
// the chip loses and keeps, the skipped and the unknown devices, the failures.
#include "link/ops/Erase.h"
#include "support/ChipBench.h"

#include <gtest/gtest.h>

using namespace corvex;
using test::ChipBench;

namespace {

// Tests Erase_PGM, Erase_EE and Chip_Erase on the emulated board. A parameterized table fixes the
// code byte each device sends after the mode letter and its erase letters; the other tests check
// what the chip keeps, such as EEPROM and device ID, that protection is released, that a
// bulk-erased device skips the EEPROM erase, that a device with no erase case fails after waiting
// over three seconds, and the failure paths, including a missing device name.
struct CodeCase {
    const char* device;
    std::string program, eeprom; // sent after the mode letter ("" where nothing follows it)
};

// Appends value as one byte, so code("bd", 8) is 'b', 'd', 0x08.
std::string code(const char* letters, int value) {
    return std::string(letters) + static_cast<char>(value);
}

class EraseCodes : public testing::TestWithParam<CodeCase> {};

TEST_P(EraseCodes, SendEachErasesCode) {
    const CodeCase& c = GetParam();
    ChipBench bench(c.device);
    EXPECT_EQ(Mod_MCU::Erase_PGM(bench.app()), "OK");
    // Each erase sends the mode letter before its code; the transcript is cleared between the two
    // erases.
    EXPECT_EQ(bench.sent(), bench.mode() + c.program);
    bench.clearTranscript();
    EXPECT_EQ(Mod_MCU::Erase_EE(bench.app()), "OK");
    EXPECT_EQ(bench.sent(), bench.mode() + c.eeprom);
}

INSTANTIATE_TEST_SUITE_P(Devices, EraseCodes,
                         testing::Values(CodeCase{"PIC16F628A", code("bd", 8), code("bd", 9)},
                                         CodeCase{"PIC16F84A", code("bd", 5), code("bd", 6)},
                                         CodeCase{"PIC16F877", code("bd", 2), code("bd", 3)},
                                         CodeCase{"QX-BRD877", code("bD", 2), code("bD", 3)},
                                         CodeCase{"PIC16F877A", code("bd", 11), code("bd", 12)}),
                         [](const testing::TestParamInfo<CodeCase>& info) {
                             return test::testNameOf(info.param.device);
                         });

TEST(Erase, ProgramEraseKeepsTheEeprom) {
    ChipBench bench("PIC16F628A");
    // A programmed word and an EEPROM byte show which memory the program erase touches.
    bench.chip().program(0x0000, 0x2800);
    bench.chip().setEeprom(1, 0x55);
    EXPECT_EQ(Mod_MCU::Erase_PGM(bench.app()), "OK");
    EXPECT_EQ(bench.chip().read(0x0000), 0x3FFF);
    EXPECT_EQ(bench.chip().readEeprom(1), 0x55);
    EXPECT_EQ(bench.status(), "プログラムメモリを消去ました。 ");
}

TEST(Erase, ChipEraseReleasesProtectionAndKeepsTheDeviceId) {
    ChipBench bench("PIC16F877A");
    const std::uint32_t configuration = bench.chip().configAddress();
    // An all-zero configuration word sets protection for the chip erase to release.
    bench.chip().program(configuration, 0x0000);
    ASSERT_TRUE(bench.chip().codeProtected());
    // 0x2006 holds the device ID, which must outlive the erase.
    const std::uint16_t id = bench.chip().read(0x2006);
    EXPECT_EQ(Mod_MCU::Chip_Erase(bench.app()), "OK");
    EXPECT_FALSE(bench.chip().codeProtected());
    EXPECT_EQ(bench.chip().read(configuration), bench.chip().model().config[0].erased);
    EXPECT_EQ(bench.chip().read(0x2006), id);
    // The chip erase is found anywhere in the transcript as N, b, d and the code 0x0A.
    EXPECT_NE(bench.sent().find("Nbd" + std::string(1, '\x0A')), std::string::npos);
    EXPECT_EQ(bench.status(), "成功。 ");
}

TEST(Erase, Pic18ChipEraseHasNoCodeByte) {
    ChipBench bench("PIC18F452");
    bench.chip().program(0x0000, 0x12);
    EXPECT_EQ(Mod_MCU::Chip_Erase(bench.app()), "OK");
    EXPECT_EQ(bench.chip().read(0x0000), 0xFF);
    const std::string sent = bench.sent();
    // PIC18: the transcript ends with the letters and no code byte.
    EXPECT_EQ(sent.substr(sent.size() - 4), "NXbd");
}

TEST(Erase, BulkEraseOfTheSixteenF7x) {
    ChipBench bench("PIC16F74");
    // Protection set here checks that the bulk erase clears it.
    bench.chip().program(bench.chip().configAddress(), 0x0000);
    EXPECT_EQ(Mod_MCU::Chip_Erase(bench.app()), "OK");
    EXPECT_FALSE(bench.chip().codeProtected());

    bench.clearTranscript();
    EXPECT_EQ(Mod_MCU::Erase_EE(bench.app()), std::nullopt); // skipped: nothing at all
    EXPECT_EQ(bench.sent(), "");
}

TEST(Erase, DeviceWithoutCaseWaitsThreeSecondsForTheBoard) {
    ChipBench bench("PIC16F73");
    const auto start = bench.clock().peek();
    // With no erase case only the mode letter goes out; the reply never comes, so ER follows after
    // more than three seconds.
    EXPECT_EQ(Mod_MCU::Erase_PGM(bench.app()), "ER");
    EXPECT_EQ(bench.sent(), bench.mode());
    EXPECT_GT(bench.clock().peek() - start, std::chrono::seconds(3));
    EXPECT_EQ(bench.status(), "プログラムメモリを消去に失敗しました。 ");

    EXPECT_EQ(Mod_MCU::Erase_EE(bench.app()), "ER");
    EXPECT_EQ(bench.status(), "失敗。 ");
}

TEST(Erase, FailuresOfTheErase) {
    // Silence and a wrong end mark both end in ER with the same status.
    const sim::Fault faults[] = {sim::Fault::silence("bd"), sim::Fault::wrongEndMark("bd", {'*'})};
    for (const sim::Fault& fault : faults) {
        ChipBench bench("PIC16F628A");
        bench.board().inject(fault);
        EXPECT_EQ(Mod_MCU::Erase_EE(bench.app()), "ER");
        EXPECT_EQ(bench.status(), "失敗。 ");
    }
    // A refused erase: the board answers "*" (a protected EEPROM takes no EEPROM erase).
    ChipBench refused("PIC16F628A");
    refused.chip().program(refused.chip().configAddress(), 0x0000);
    EXPECT_EQ(Mod_MCU::Erase_EE(refused.app()), "ER");
}

TEST(Erase, ChipEraseWithoutDeviceSendsNothing) {
    ChipBench bench("PIC16F628A");
    // With no device name Chip_Erase returns NG before sending anything.
    bench.app().device.Device_Name.clear();
    bench.clearTranscript();
    EXPECT_EQ(Mod_MCU::Chip_Erase(bench.app()), "NG");
    EXPECT_EQ(bench.sent(), "");
}

} // namespace
