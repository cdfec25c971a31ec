// The device groups of device selection and whether each asks the power-up order.

#include "device/model/DeviceGroups.h"

#include <gtest/gtest.h>

using namespace corvex;

TEST(DeviceGroups, NamesAndTheirGroups) {
    const std::pair<const char*, DeviceGroup> cases[] = {
        {"PIC12F1822", DeviceGroup::EnhancedMidrange},
        {"PIC16F1826", DeviceGroup::EnhancedMidrange},
        {"PIC16LF1939", DeviceGroup::EnhancedMidrange},
        {"QX-BRD887", DeviceGroup::F88x},
        {"PIC16F946", DeviceGroup::F91x},
        {"PIC16F737", DeviceGroup::F7x7},
        {"PIC16F690", DeviceGroup::F6xx},
        {"PIC16F639", DeviceGroup::F63x},
        {"PIC16HV616", DeviceGroup::F609},
        {"PIC16HV785", DeviceGroup::F785},
        {"PIC16F716", DeviceGroup::F716},
        {"PIC12F683", DeviceGroup::Other},
        {"PIC18F14K50", DeviceGroup::Other},
        {"pic16f684", DeviceGroup::Other},
        {"", DeviceGroup::Other},
    };
    for (const auto& [name, group] : cases)
        EXPECT_EQ(deviceGroupOf(name), group) << name;
}

TEST(DeviceGroups, PowerUpOrderIsAskedOfSevenGroups) {
    for (DeviceGroup g :
         {DeviceGroup::EnhancedMidrange, DeviceGroup::F88x, DeviceGroup::F91x, DeviceGroup::F6xx,
          DeviceGroup::F63x, DeviceGroup::F609, DeviceGroup::F785})
        EXPECT_TRUE(asksPowerUpOrder(g));
    for (DeviceGroup g : {DeviceGroup::F7x7, DeviceGroup::F716, DeviceGroup::Other})
        EXPECT_FALSE(asksPowerUpOrder(g));
}
