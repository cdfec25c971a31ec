/*
 * Checks that CheckSUM_Calc adds only the device's program words from the app's buffer.
 */
#include "core/ops/SelectedDeviceChecksum.h"

#include "support/TestApp.h"

#include <gtest/gtest.h>

using namespace corvex::Mod_MCU;

TEST(CheckSUM_Calc, WorksOnTheAppsBufferAndSelectedDevice) {
    auto app = corvex::test::makeTestApp();
    app->device.values.PGM_SIZE_WORD = 3;
    app->buffers.PGM_Buffer[1] = 0x01;
    app->buffers.PGM_Buffer[4] = 0x10;
    app->buffers.PGM_Buffer[6] = 0xFF; // word 3: beyond the device
    // Word 0 is 0x0001 and word 2 is 0x1000, high byte at the even index: the sum is 0x1001.
    EXPECT_EQ(CheckSUM_Calc(*app), "1001");
    EXPECT_EQ(PGM_Size_Split(*app).Word_Count_Lo, 3);
}
