#include "platform/LineSettings.h"

#include <gtest/gtest.h>

using namespace corvex::platform;

namespace {

struct GoodCase {
    const char* text;
    LineSettings expected;
};

class GoodLineSettings : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodLineSettings, AreRead) {
    const auto settings = parseLineSettings(GetParam().text);
    ASSERT_TRUE(settings.has_value()) << GetParam().text;
    EXPECT_EQ(*settings, GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GoodLineSettings,
    ::testing::Values(GoodCase{"57600,n,8,1", {57600, Parity::None, 8, StopBits::One}},
                      GoodCase{"9600,N,8,1", {9600, Parity::None, 8, StopBits::One}},
                      GoodCase{"115200,e,7,2", {115200, Parity::Even, 7, StopBits::Two}},
                      GoodCase{"19200,O,8,1", {19200, Parity::Odd, 8, StopBits::One}},
                      GoodCase{"1200,m,7,1", {1200, Parity::Mark, 7, StopBits::One}},
                      GoodCase{"300,S,6,2", {300, Parity::Space, 6, StopBits::Two}},
                      GoodCase{"110,n,5,1.5", {110, Parity::None, 5, StopBits::OneAndHalf}},
                      GoodCase{" 57600 , n , 8 , 1 ", {57600, Parity::None, 8, StopBits::One}},
                      GoodCase{"14400,n,8,1", {14400, Parity::None, 8, StopBits::One}}));

class BadLineSettings : public ::testing::TestWithParam<const char*> {};

TEST_P(BadLineSettings, AreRefused) {
    EXPECT_FALSE(parseLineSettings(GetParam()).has_value()) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Texts, BadLineSettings,
                         ::testing::Values("", ",,,", "57600", "57600,n,8", "57600,n,8,1,",
                                           "57600,n,8,1,x", "0,n,8,1", "-9600,n,8,1", "+9600,n,8,1",
                                           "96OO,n,8,1", "99999999999,n,8,1", "57600,x,8,1",
                                           "57600,,8,1", "57600,no,8,1", "57600,n,9,1",
                                           "57600,n,4,1", "57600,n,8,0", "57600,n,8,3",
                                           "57600,n,8,1.5", "57600,n,8.0,1", "57600;n;8;1",
                                           "57600,n,8,1\n"));

TEST(LineSettings, DefaultTextIsTheDefaultValue) {
    EXPECT_EQ(parseLineSettings(DefaultLineSettingsText), LineSettings{});
}

} // namespace
