#include "sim/FaultText.h"

#include <gtest/gtest.h>

namespace corvex::sim {
namespace {

TEST(FaultTextTest, ReadsKindCommandPositionAndBytes) {
    const auto f = parseFault("failure:wed:3:2A1234", false);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->kind, FaultKind::FailureMark);
    EXPECT_EQ(f->command, "wed");
    EXPECT_EQ(f->at, 3u);
    EXPECT_EQ(f->bytes, (Bytes{0x2A, 0x12, 0x34}));
    EXPECT_FALSE(f->persistent);
}

TEST(FaultTextTest, TrailingFieldsMayBeLeftOut) {
    const auto any = parseFault("silence", true);
    ASSERT_TRUE(any);
    EXPECT_EQ(any->kind, FaultKind::Silence);
    EXPECT_EQ(any->command, "");
    EXPECT_TRUE(any->persistent);
    const auto mark = parseFault("wrong-end-mark:rsc::23", false);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->at, 0u);
    EXPECT_EQ(mark->bytes, Bytes{0x23});
    EXPECT_EQ(parseFault("truncate:?:10", false)->at, 10u);
    EXPECT_EQ(parseFault("disconnect::5", false)->kind, FaultKind::Disconnect);
    EXPECT_EQ(parseFault("cut:bw", false)->kind, FaultKind::Cut);
    EXPECT_EQ(parseFault("refuse:Xbk", false)->kind, FaultKind::Refuse);
    EXPECT_EQ(parseFault("no-end-mark:rsc", false)->kind, FaultKind::NoEndMark);
    EXPECT_EQ(parseFault("garbage:?::FF00", false)->bytes, (Bytes{0xFF, 0x00}));
    EXPECT_EQ(parseFault("abort:wee:1:4041", false)->kind, FaultKind::AbortMark);
}

TEST(FaultTextTest, RefusesWhatItCannotRead) {
    for (const char* bad : {"", "quiet", "silence:?:x", "garbage:?::F", "garbage:?::GG",
                            "truncate:?:-1", "silence:?:1:00:extra"})
        EXPECT_FALSE(parseFault(bad, false)) << bad;
}

} // namespace
} // namespace corvex::sim
