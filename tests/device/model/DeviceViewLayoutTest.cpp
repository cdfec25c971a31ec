#include "device/model/DeviceViewLayout.h"

#include <gtest/gtest.h>

using namespace corvex;

TEST(DeviceViewLayout, DeviceWithEeprom) {
    DeviceValues values;
    values.PGM_SIZE_WORD = 2048;
    values.EEPROM_BYTE = 128;
    values.CONFIG_Present[1] = 1;
    values.config.CFG_Value[1] = 0x13FFA;
    const auto layout = deviceViewLayout(values);
    EXPECT_EQ(layout.Label_pm_size, "= 2048 word");
    EXPECT_TRUE(layout.eepromShown);
    EXPECT_EQ(layout.Label_ed_size, "= 128 byte");
    EXPECT_EQ(layout.RichTxtPgmMem_Height, 2340);
    EXPECT_EQ(layout.Text_Config1, "3FFA");
}

TEST(DeviceViewLayout, DeviceWithoutEepromOrConfigurationWord) {
    DeviceValues values;
    values.PGM_SIZE_WORD = 256;
    const auto layout = deviceViewLayout(values);
    EXPECT_FALSE(layout.eepromShown);
    EXPECT_EQ(layout.Label_ed_size, "");
    EXPECT_EQ(layout.RichTxtPgmMem_Height, 4065);
    EXPECT_EQ(layout.Text_Config1, "");
}
