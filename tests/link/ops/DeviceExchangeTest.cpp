/*
 * Tests that device exchanges start with a mode letter chosen from POWER_MODE, N for VDD and n for
 * VPP, before the command letters. openDeviceExchange sends only the letters; runDeviceExchange
 * also sends the fields and reads a fixed-length reply with an end mark.
 */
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

TEST(DeviceExchange, RowRunsWithTheSelectedDevicesPowerUpOrder) {
    test::BoardBench bench;
    bench.app().link.MSCom.setPortOpen(true);
    // The two-byte argument 1 goes out high byte first, as 00 01.
    constexpr link::Exchange readWord{.letters = "br",
                                      .fields = {link::Field::arg(0, 2)},
                                      .reply = link::ReplyForm::Bytes,
                                      .length = link::Count::fixed(3),
                                      .endMark = true};
    bench.app().device.values.POWER_MODE = "VDD";
    EXPECT_EQ(link::runDeviceExchange(bench.app(), readWord, {.args = {1}}).result, "OK");
    bench.app().device.values.POWER_MODE = "VPP";
    EXPECT_EQ(link::runDeviceExchange(bench.app(), readWord, {.args = {1}}).result, "OK");
    EXPECT_EQ(bench.sent(), std::string("Nbr\0\x01nbr\0\x01", 10));
}
