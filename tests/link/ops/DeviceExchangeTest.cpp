#include "link/ops/DeviceExchange.h"

#include "support/BoardBench.h"

#include <gtest/gtest.h>

using namespace corvex;

TEST(DeviceExchange, OpensWithTheSelectedDevicesPowerUpOrder) {
    test::BoardBench bench;
    bench.app().link.MSCom.setPortOpen(true);
    bench.app().device.values.POWER_MODE = "VDD";
    link::openDeviceExchange(bench.app(), "rsc");
    bench.app().device.values.POWER_MODE = "VPP";
    link::openDeviceExchange(bench.app(), "wee");
    EXPECT_EQ(bench.sent(), "Nrscnwee");
}
