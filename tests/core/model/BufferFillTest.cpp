#include "core/model/BufferFill.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

struct Fill : ::testing::Test {
    PcBuffers buffers;
    std::array<std::int32_t, 129> value{}, defaults{}, mask{}, option{};

    ConfigWordsView cfg() { return {value, defaults, mask, option}; }
    void fill(const BufferDevice& d, BufferArea area, FillValue v) {
        fillBuffer(buffers, d, cfg(), area, v);
    }
    static BufferDevice device(std::string type, int words, int eeprom) {
        BufferDevice d;
        d.PGM_TYPE = std::move(type);
        d.PGM_SIZE_WORD = words;
        d.EEPROM_BYTE = eeprom;
        return d;
    }
    void poison() {
        std::fill(buffers.PGM_Buffer.begin(), buffers.PGM_Buffer.end(), 0x5A);
        buffers.EE_Buffer.fill(0x5A);
        buffers.CFG_Image.fill(0x5A);
        buffers.ID_Buffer.fill(0x5A);
        buffers.CFG_Bytes.fill(0x5A);
        value.fill(0x5A);
    }
};

} // namespace

TEST_F(Fill, BuffersStartZeroWithTheirFixedSizes) {
    EXPECT_EQ(buffers.PGM_Buffer.size(), 0x200000u);
    EXPECT_EQ(buffers.EE_Buffer.size(), 0x800u);
    EXPECT_EQ(buffers.CFG_Image.size(), 257u);
    EXPECT_EQ(std::count(buffers.PGM_Buffer.begin(), buffers.PGM_Buffer.end(), 0), 0x200000);
}

TEST_F(Fill, FourteenBitProgramStopsAtTheDeviceSize) {
    poison();
    fill(device("FLASH4", 1024, 128), BufferArea::Program, FillValue::Erased);
    for (int i = 0; i < 2048; i += 2) {
        ASSERT_EQ(buffers.PGM_Buffer[i], 0x3F) << i;
        ASSERT_EQ(buffers.PGM_Buffer[i + 1], 0xFF) << i;
    }
    EXPECT_EQ(buffers.PGM_Buffer[2048], 0x5A);
    fill(device("FLASH4", 1024, 128), BufferArea::Program, FillValue::Zero);
    EXPECT_EQ(buffers.PGM_Buffer[0], 0);
    EXPECT_EQ(buffers.PGM_Buffer[2047], 0);
    EXPECT_EQ(buffers.PGM_Buffer[2048], 0x5A);
}

TEST_F(Fill, TwelveBitWordsAndConfigurationSpace) {
    poison();
    const auto d = device("10F2", 256, 0);
    fill(d, BufferArea::Program, FillValue::Erased);
    EXPECT_EQ(buffers.PGM_Buffer[510], 0x0F);
    EXPECT_EQ(buffers.PGM_Buffer[511], 0xFF);
    EXPECT_EQ(buffers.PGM_Buffer[512], 0x5A);
    fill(d, BufferArea::Config, FillValue::Erased);
    for (int i = 0; i < 16; i += 2) {
        EXPECT_EQ(buffers.CFG_Image[i], 0x0F);
        EXPECT_EQ(buffers.CFG_Image[i + 1], 0xFF);
    }
    EXPECT_EQ(buffers.CFG_Image[16], 0x5A);
    fill(d, BufferArea::Eeprom, FillValue::Erased); // no EEPROM: nothing
    EXPECT_EQ(buffers.EE_Buffer[0], 0x5A);
    fill(d, BufferArea::Config, FillValue::Zero);
    EXPECT_EQ(buffers.CFG_Image[15], 0);
    EXPECT_EQ(buffers.CFG_Image[16], 0x5A);
}

TEST_F(Fill, FourteenBitConfigurationErasedReachesWord2010ZeroStopsAt200F) {
    poison();
    const auto d = device("FLASH8", 2048, 256);
    fill(d, BufferArea::Config, FillValue::Erased);
    EXPECT_EQ(buffers.CFG_Image[32], 0x3F);
    EXPECT_EQ(buffers.CFG_Image[33], 0xFF);
    EXPECT_EQ(buffers.CFG_Image[34], 0x5A);
    fill(d, BufferArea::Config, FillValue::Zero);
    EXPECT_EQ(buffers.CFG_Image[31], 0);
    EXPECT_EQ(buffers.CFG_Image[32], 0x3F);
}

TEST_F(Fill, FourteenBitEepromOnlyForFamiliesWithEeprom) {
    poison();
    fill(device("FLASH8", 2048, 128), BufferArea::Eeprom, FillValue::Erased);
    EXPECT_EQ(buffers.EE_Buffer[254], 0x3F);
    EXPECT_EQ(buffers.EE_Buffer[255], 0xFF);
    EXPECT_EQ(buffers.EE_Buffer[256], 0x5A);
    buffers.EE_Buffer.fill(0x5A);
    for (const char* type : {"EPROM", "EPROM2", "FLASH2"}) {
        fill(device(type, 2048, 128), BufferArea::Eeprom, FillValue::Erased);
        EXPECT_EQ(buffers.EE_Buffer[0], 0x5A) << type;
    }
    fill(device("FLASH8", 2048, 0), BufferArea::Eeprom, FillValue::Erased);
    EXPECT_EQ(buffers.EE_Buffer[0], 0x5A);
}

TEST_F(Fill, Eprom2WordsCarryTheirCheckBitsAfterBothFills) {
    poison();
    const auto d = device("EPROM2", 512, 0);
    fill(d, BufferArea::Program, FillValue::Erased);
    EXPECT_EQ(buffers.PGM_Buffer[0], 0x7F); // 0x3FFF with its check bits
    EXPECT_EQ(buffers.PGM_Buffer[1023], 0xFF);
    fill(d, BufferArea::Program, FillValue::Zero);
    EXPECT_EQ(buffers.PGM_Buffer[0], 0x80);
    EXPECT_EQ(buffers.PGM_Buffer[1], 0x00);
    for (FillValue v : {FillValue::Erased, FillValue::Zero}) {
        fill(d, BufferArea::Config, v);
        const std::uint8_t idHi = v == FillValue::Erased ? 0x7F : 0x80;
        for (int i = 0; i < 8; i += 2)
            EXPECT_EQ(buffers.CFG_Image[i], idHi);
        EXPECT_EQ(buffers.CFG_Image[14] & 0xC0, 0xC0);
    }
}

TEST_F(Fill, Pic18ProgramEepromAndCounts) {
    poison();
    const auto d = device("18F_00", 16384, 256);
    buffers.LastAddressOfUserCodeForPIC18_Word = 3;
    buffers.LastAddressOfUserDataForPIC18_Byte = 3;
    fill(d, BufferArea::Program, FillValue::Erased);
    EXPECT_EQ(buffers.PGM_Buffer[0], 0xFF);
    EXPECT_EQ(buffers.PGM_Buffer[32767], 0xFF);
    EXPECT_EQ(buffers.PGM_Buffer[32768], 0x5A);
    EXPECT_EQ(buffers.LastAddressOfUserCodeForPIC18_Word, 16384);
    fill(d, BufferArea::Eeprom, FillValue::Erased);
    EXPECT_EQ(buffers.EE_Buffer[511], 0xFF);
    EXPECT_EQ(buffers.EE_Buffer[512], 0x5A);
    EXPECT_EQ(buffers.LastAddressOfUserDataForPIC18_Byte, 256);
    buffers.LastAddressOfUserDataForPIC18_Byte = 3;
    fill(d, BufferArea::Eeprom, FillValue::Zero);
    EXPECT_EQ(buffers.EE_Buffer[511], 0);
    EXPECT_EQ(buffers.LastAddressOfUserDataForPIC18_Byte, 256);
}

TEST_F(Fill, Pic18ConfigurationWordsTakeDefaultsAndZeroOnlyFor18F) {
    poison();
    for (int k = 0; k < 129; ++k)
        defaults[k] = 0x1000 + k;
    fill(device("18C_00", 16384, 0), BufferArea::Config, FillValue::Erased);
    EXPECT_EQ(value[0], 0x5A);
    EXPECT_EQ(value[1], 0x1001);
    EXPECT_EQ(value[127], 0x107F);
    EXPECT_EQ(value[128], 0x5A);
    fill(device("18C_00", 16384, 0), BufferArea::Config, FillValue::Zero);
    EXPECT_EQ(value[1], 0x1001);
    fill(device("18F_00", 16384, 0), BufferArea::Config, FillValue::Zero);
    EXPECT_EQ(value[1], 0);
    EXPECT_EQ(value[127], 0);
    EXPECT_EQ(value[128], 0x5A);
    EXPECT_EQ(buffers.CFG_Image[0], 0x5A);
    EXPECT_EQ(buffers.CFG_Bytes[0], 0x5A);
    EXPECT_EQ(buffers.ID_Buffer[0], 0x5A);
}

TEST_F(Fill, KeyOfNoFamilyLeavesEverythingAlone) {
    poison();
    const auto d = device("FLASH9", 4096, 256);
    for (auto area : {BufferArea::Program, BufferArea::Eeprom, BufferArea::Config})
        for (auto v : {FillValue::Erased, FillValue::Zero})
            fill(d, area, v);
    EXPECT_EQ(buffers.PGM_Buffer[0], 0x5A);
    EXPECT_EQ(buffers.EE_Buffer[0], 0x5A);
    EXPECT_EQ(buffers.CFG_Image[0], 0x5A);
    EXPECT_EQ(value[1], 0x5A);
}

// The board's PIC16F887 firmware module fills its buffers as a PIC16F887 does: no earlier
// contents stay in the words a programming run then writes.
TEST_F(Fill, FirmwareModuleOfThePIC16F887FillsAsThePIC16F887) {
    for (auto area : {BufferArea::Program, BufferArea::Eeprom, BufferArea::Config}) {
        for (auto v : {FillValue::Erased, FillValue::Zero}) {
            poison();
            fill(device("FLASH0", 8192, 256), area, v);
            const PcBuffers f887 = buffers;
            poison();
            fill(device("BRD887", 8192, 256), area, v);
            EXPECT_EQ(buffers.PGM_Buffer, f887.PGM_Buffer);
            EXPECT_EQ(buffers.EE_Buffer, f887.EE_Buffer);
            EXPECT_EQ(buffers.CFG_Image, f887.CFG_Image);
            if (area == BufferArea::Program && v == FillValue::Erased) {
                EXPECT_EQ(buffers.PGM_Buffer[16382], 0x3F);
                EXPECT_EQ(buffers.PGM_Buffer[16383], 0xFF);
            }
            if (area == BufferArea::Eeprom && v == FillValue::Zero) {
                EXPECT_EQ(buffers.EE_Buffer[511], 0x00);
            }
        }
    }
}

TEST_F(Fill, SizesBeyondTheBuffersNeverWriteOutside) {
    fill(device("18F_00", 0x7FFFFFFF, 0x7FFFFFFF), BufferArea::Program, FillValue::Erased);
    fill(device("18F_00", 0x7FFFFFFF, 0x7FFFFFFF), BufferArea::Eeprom, FillValue::Erased);
    fill(device("FLASH8", -5, -5), BufferArea::Program, FillValue::Erased);
    EXPECT_EQ(buffers.PGM_Buffer.back(), 0xFF);
    EXPECT_EQ(buffers.EE_Buffer.back(), 0xFF);
}
