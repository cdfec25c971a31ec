#include "core/model/StrToVal.h"

#include <gtest/gtest.h>

#include <string>

using corvex::Vb_common::Str_To_Val;

namespace {

struct Case {
    std::string text;
    std::int32_t value;
};

class StrToVal : public testing::TestWithParam<Case> {};

TEST_P(StrToVal, ReadsPrefixedAndDecimalTexts) {
    EXPECT_EQ(Str_To_Val(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrToVal,
    testing::Values(
        // hexadecimal, either letter case for prefix and digits
        Case{"0x1f", 31}, Case{"0X1F", 31}, Case{"0x3FFF", 0x3FFF}, Case{"0X", 0},
        Case{"0x0000000000FF", 255}, Case{"0X7FFFFFFF", 2147483647}, Case{"0X80000000", -1},
        Case{"0XFFFFFFFF", -1}, Case{"0XG1", -1}, Case{"0x1 ", -1}, Case{"0x-1", -1},
        // binary
        Case{"0b101", 5}, Case{"0B", 0}, Case{"0B102", -1},
        Case{"0B" + std::string(31, '1'), 2147483647}, Case{"0B1" + std::string(31, '0'), -1},
        Case{"0B" + std::string(40, '0') + "1", 1},
        // decimal
        Case{"12", 12}, Case{"  12  ", 12}, Case{"-7", -7}, Case{"+7", 7}, Case{"2.5", 2},
        Case{"3.5", 4}, Case{"-2.5", -2}, Case{"1E3", 1000}, Case{"2147483647", 2147483647},
        Case{"2147483648", -1}, Case{"-2147483648", -2147483647 - 1}, Case{"", -1}, Case{" ", -1},
        Case{"12abc", -1}, Case{"abc", -1}, Case{".", -1}, Case{"1e", -1}, Case{"１２", -1}));

} // namespace
