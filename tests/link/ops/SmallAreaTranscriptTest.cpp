// Both directions of the small-area exchanges, byte for byte, on devices cut down to two
// EEPROM locations so that a whole exchange fits on a page.
#include "link/ops/ConfigVerify.h"
#include "link/ops/MemoryVerify.h"
#include "link/ops/SmallAreaWrites.h"

#include "VerifyBench.h"

#include <gtest/gtest.h>

namespace corvex {
namespace {

void twoLocations(test::VerifyBench& bench) {
    auto& v = bench.app().device.values;
    v.POWER_MODE = "VPP";
    v.EEPROM_BYTE = 2;
    v.EE_Size_Hi = 0;
    v.EE_Size_Lo = 2;
    auto& buffer = bench.app().buffers.EE_Buffer;
    buffer[1] = 0x5A;
    buffer[3] = 0xC3;
    bench.bench().clearTranscript();
}

TEST(SmallAreaTranscript, FourteenBitEepromWriteThenVerify) {
    test::VerifyBench bench("PIC16F818");
    twoLocations(bench);
    Mod_MCU::Write_EE(bench.app());
    EXPECT_EQ(Mod_MCU::Verify_EE(bench.app()), "OK");
    EXPECT_EQ(bench.bench().transcript(), "> \"nwId\" 00 02\n"
                                          "< \"R\"\n> 00 \"Z\"\n"
                                          "< \"R\"\n> 00 C3\n"
                                          "< \"@\"\n"
                                          "> \"nrsd\" 00 02\n"
                                          "< 00 \"Z\" 00 C3 \"@\"\n");
}

TEST(SmallAreaTranscript, Pic18EepromWriteThenVerify) {
    test::VerifyBench bench("PIC18F13K50");
    twoLocations(bench);
    bench.app().buffers.EE_Buffer[0] = 0x11;
    bench.app().buffers.EE_Buffer[1] = 0x22;
    Mod_MCU::Write_EE(bench.app());
    EXPECT_EQ(Mod_MCU::Verify_EE(bench.app()), "OK");
    EXPECT_EQ(bench.bench().transcript(), "> \"nXwed\" 00 00 01 00 00 02\n"
                                          "< \"R\"\n> 11\n"
                                          "< \"R\"\n> 22\n"
                                          "< \"@\"\n"
                                          "> \"nXrsd\" 00 00 01 00 00 02\n"
                                          "< 11 22 \"@\"\n");
}

TEST(SmallAreaTranscript, TwelveBitConfigurationWriteThenVerify) {
    test::VerifyBench bench("PIC16C54");
    bench.app().device.values.POWER_MODE = "VPP";
    bench.app().buffers.CFG_Image[14] = 0x0F;
    bench.app().buffers.CFG_Image[15] = 0xF9;
    bench.bench().clearTranscript();
    Mod_MCU::Write_CFG(bench.app());
    EXPECT_EQ(Mod_MCU::Verify_CFG(bench.app()).result, "OK");
    EXPECT_EQ(bench.bench().transcript(), "> \"nwps\" 00 01\n"
                                          "< \"R\"\n> 0F F9\n"
                                          "< \"@\"\n"
                                          "> \"nrps\" 00 01\n"
                                          "< 0F F9 \"@\"\n");
}

} // namespace
} // namespace corvex
