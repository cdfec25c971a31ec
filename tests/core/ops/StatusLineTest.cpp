/*
 * Tests statusText, which the status line uses, against a table of cases. A leading "red" mark in
 * any letter case, with at most one space before it, is cut and turns the text red. "<<注意>>" turns
 * it red but stays in the text. The result is always the text, one space, then the extra.
 */
#include "core/ops/StatusLine.h"

#include <gtest/gtest.h>

using corvex::statusText;

namespace {

struct Case {
    const char* message;
    const char* extra;
    const char* shown;
    bool red;
};

class StatusTextCases : public testing::TestWithParam<Case> {};

TEST_P(StatusTextCases, MarksAreClassifiedAndCut) {
    const Case& c = GetParam();
    const auto shown = statusText(c.message, c.extra);
    EXPECT_EQ(shown.text, c.shown) << '"' << c.message << '"';
    EXPECT_EQ(shown.red, c.red) << '"' << c.message << '"';
}

// "REDUCE" loses its first three letters, because the mark is matched without a word boundary. Two
// spaces before it or full-width letters are not marks.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatusTextCases,
    testing::Values(
        Case{"redライターを検出できませんでした。", "", "ライターを検出できませんでした。 ", true},
        Case{"RED x", "extra", " x extra", true}, Case{" RED x", "extra", " x extra", true},
        Case{"Red x", "", " x ", true}, Case{" red x", "", " x ", true},
        Case{"REDUCE", "", "UCE ", true}, Case{"RE", "", "RE ", false},
        Case{"  RED x", "", "  RED x ", false}, Case{"R E D", "", "R E D ", false},
        Case{"<<注意>>電源を確認", "", "<<注意>>電源を確認 ", true},
        Case{"<<注意>", "", "<<注意> ", false},
        Case{"プログラム中", "0x0010", "プログラム中 0x0010", false}, Case{"", "", " ", false},
        Case{"RED", "", " ", true}, Case{"ＲＥＤ", "", "ＲＥＤ ", false}));

} // namespace
