#include "sim/Transcript.h"

#include <gtest/gtest.h>

namespace corvex::sim {
namespace {

using namespace std::chrono_literals;

TEST(TranscriptTest, RendersPrintableRunsQuotedAndOtherBytesInHex) {
    EXPECT_EQ(renderBytes(bytesOf("QX")), "\"QX\"");
    EXPECT_EQ(renderBytes(Bytes{0x00, 'a', 'b', 0x0D, 0x0A}), "00 \"ab\" 0D 0A");
    EXPECT_EQ(renderBytes(Bytes{'"', '\\', ' ', 0x7F, 0x80}), "22 5C \" \" 7F 80");
    EXPECT_EQ(renderBytes(Bytes{}), "");
}

TEST(TranscriptTest, LinesFollowDirectionAndOptionallyTime) {
    Transcript t;
    t.record(0us, Direction::ToBoard, '*');
    t.record(1000us, Direction::ToBoard, '?');
    t.record(1100us, Direction::ToPc, 'Q');
    t.record(1100us, Direction::ToPc, 0x0D);
    t.record(1200us, Direction::ToPc, 0x0A);
    EXPECT_EQ(render(t), "> \"*?\"\n< \"Q\" 0D 0A\n");
    EXPECT_EQ(render(t, {.withTimes = true}), "0 > \"*\"\n"
                                              "1000 > \"?\"\n"
                                              "1100 < \"Q\" 0D\n"
                                              "1200 < 0A\n");
}

TEST(TranscriptTest, EntriesComeInTimeOrderKeepingTheOrderOfEqualTimes) {
    Transcript t;
    t.record(500us, Direction::ToPc, 'b');
    t.record(100us, Direction::ToBoard, 'a');
    t.record(500us, Direction::ToBoard, 'c');
    EXPECT_EQ(render(t), "> \"a\"\n< \"b\"\n> \"c\"\n");
    EXPECT_EQ(t.bytes(Direction::ToBoard), bytesOf("ac"));
    EXPECT_EQ(t.bytes(Direction::ToPc), bytesOf("b"));
}

TEST(TranscriptTest, RecordsNothingWhileRecordingIsOff) {
    Transcript t;
    t.setRecording(false);
    t.record(0us, Direction::ToBoard, 'a');
    EXPECT_TRUE(t.empty());
    t.setRecording(true);
    t.record(1us, Direction::ToBoard, 'b');
    EXPECT_EQ(render(t), "> \"b\"\n");
}

} // namespace
} // namespace corvex::sim
