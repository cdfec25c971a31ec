/*
 * Checks the fill routines on the app's buffers. The *BufferClear calls set the program and EEPROM
 * buffers to 0xFF over the selected device's size and copy the default configuration words into
 * CFG_Value. The *_Buffer_0 calls zero them again. With no device chosen, the program fill leaves
 * the buffer untouched.
 */
#include "core/ops/BufferClear.h"

#include "support/TestApp.h"

#include <gtest/gtest.h>

using namespace corvex;

TEST(BufferClear, FillsTheAppBuffersForTheSelectedDevice) {
    auto app = test::makeTestApp();
    app->device.Device_Name = "PIC18F4550";
    app->device.values.PGM_TYPE = "18F_00";
    app->device.values.PGM_SIZE_WORD = 16384;
    app->device.values.EEPROM_BYTE = 256;
    app->device.values.config.CFG_Default[1] = 0x0F08;
    Module1::PGM_BufferClear(*app);
    Module1::EE_BufferClear(*app);
    Module1::CFG_BufferClear(*app);
    EXPECT_EQ(app->buffers.PGM_Buffer[32767], 0xFF);
    // 16384 words are 32768 bytes, so indices 0 to 32767 are filled and 32768 is the first byte
    // left alone.
    EXPECT_EQ(app->buffers.PGM_Buffer[32768], 0x00);
    EXPECT_EQ(app->buffers.EE_Buffer[511], 0xFF);
    EXPECT_EQ(app->buffers.LastAddressOfUserCodeForPIC18_Word, 16384);
    EXPECT_EQ(app->buffers.LastAddressOfUserDataForPIC18_Byte, 256);
    EXPECT_EQ(app->device.values.config.CFG_Value[1], 0x0F08);
    Module1::PGM_Buffer_0(*app);
    Module1::EE_Buffer_0(*app);
    Module1::CFG_Buffer_0(*app);
    EXPECT_EQ(app->buffers.PGM_Buffer[0], 0x00);
    EXPECT_EQ(app->buffers.EE_Buffer[0], 0x00);
    EXPECT_EQ(app->device.values.config.CFG_Value[1], 0);
}

TEST(BufferClear, NoDeviceSelectedFillsNothing) {
    auto app = test::makeTestApp();
    app->buffers.PGM_Buffer[0] = 0x12;
    Module1::PGM_BufferClear(*app);
    Module1::CFG_Buffer_0(*app);
    EXPECT_EQ(app->buffers.PGM_Buffer[0], 0x12);
}
