#include "PcSide.h"

#include <gtest/gtest.h>

namespace corvex::sim::test {
namespace {

class LinkCommandsTest : public ::testing::Test {
protected:
    Board board;
    PcSide pc{board};
};

TEST_F(LinkCommandsTest, IdentityIsSixteenCharactersAndCrLf) {
    pc.letters("?");
    const Bytes reply = pc.await(18);
    EXPECT_EQ(text(reply), "QX-BRD877A V6.76\r\n");
    EXPECT_EQ(render(board.transcript()), "> \"?\"\n"
                                          "< \"QX-BRD877A V6.76\" 0D 0A\n");
}

TEST_F(LinkCommandsTest, IdentityIsConfigurable) {
    BoardConfig config;
    config.identity = "QX-BRD877 V6.75";
    Board old(config);
    PcSide pc2(old);
    pc2.letters("?");
    EXPECT_EQ(text(pc2.await(17)), "QX-BRD877 V6.75\r\n");
}

TEST_F(LinkCommandsTest, CheckResynchronisesThenAnswersIdentity) {
    pc.letters("***");
    pc.pause(100ms);
    EXPECT_TRUE(pc.drain().empty());
    pc.letters("?");
    EXPECT_EQ(text(pc.await(18)), "QX-BRD877A V6.76\r\n");
    EXPECT_EQ(render(board.transcript(), {.withTimes = true}),
              "0 > \"*\"\n"
              "1000 > \"*\"\n"
              "2000 > \"*\"\n"
              "103000 > \"?\"\n"
              "103100 < \"QX-BRD877A V6.76\" 0D 0A\n");
}

TEST_F(LinkCommandsTest, SearchGetsAnAnswerToEachHello) {
    pc.letters("?");
    pc.pause(200ms);
    EXPECT_EQ(pc.drain().size(), 18u);
    pc.letters("?");
    pc.pause(200ms);
    EXPECT_EQ(text(pc.drain()), "QX-BRD877A V6.76\r\n");
}

TEST_F(LinkCommandsTest, PowerOnDelayIsEchoed) {
    for (std::uint8_t delay : {0, 5, 100}) {
        pc.letters("mD");
        pc.byte(delay);
        const Bytes echo = pc.await(1);
        ASSERT_EQ(echo.size(), 1u);
        EXPECT_EQ(echo[0], delay);
        EXPECT_EQ(board.state().powerDelayMs, delay);
    }
    EXPECT_EQ(render(board.transcript()), "> \"mD\" 00\n< 00\n"
                                          "> \"mD\" 05\n< 05\n"
                                          "> \"mDd\"\n< \"d\"\n");
}

TEST_F(LinkCommandsTest, DelayByteThatLooksLikeALetterIsStillTheDelay) {
    pc.letters("mD?");
    EXPECT_EQ(pc.await(1), Bytes{'?'});
    EXPECT_EQ(board.state().powerDelayMs, '?');
}

TEST_F(LinkCommandsTest, PowerModeLettersSetTheOrderAndSendNothing) {
    pc.letters("n");
    EXPECT_EQ(board.state().powerMode, 'n');
    pc.letters("N");
    EXPECT_EQ(board.state().powerMode, 'N');
    pc.pause(1s);
    EXPECT_TRUE(pc.drain().empty());
}

TEST_F(LinkCommandsTest, OutputLettersSwitchTheSocketAndSendNothing) {
    pc.letters("n");
    pc.letters("P");
    EXPECT_TRUE(board.state().outputsOn);
    EXPECT_EQ(board.state().powerMode, 'n');
    pc.letters("p");
    EXPECT_FALSE(board.state().outputsOn);
    pc.pause(1s);
    EXPECT_TRUE(pc.drain().empty());
    // A program-memory read still takes its "p" as the last letter of "rsp".
    pc.letters("rsp");
    pc.byte(0x00);
    pc.byte(0x01);
    EXPECT_EQ(pc.await(3).size(), 3u);
    EXPECT_FALSE(board.state().outputsOn);
}

TEST_F(LinkCommandsTest, IdleAcknowledgementsAndUnknownBytesAreIgnored) {
    pc.letters("@@");
    pc.byte(0x00);
    pc.byte(0xFF);
    pc.letters("Z");
    pc.pause(1s);
    EXPECT_TRUE(pc.drain().empty());
    EXPECT_TRUE(board.idle());
    pc.letters("?");
    EXPECT_EQ(pc.await(18).size(), 18u);
}

TEST_F(LinkCommandsTest, ReplyWaitsForTheLatency) {
    board.timing().replyLatency = 2ms;
    pc.letters("?", 0us);
    pc.pause(1999us);
    EXPECT_TRUE(pc.drain().empty());
    pc.pause(1us);
    EXPECT_EQ(pc.drain().size(), 18u);
}

TEST_F(LinkCommandsTest, WireTimeSpacesTheBytesBothWays) {
    board.timing().setWire(kBoardBaud);
    EXPECT_EQ(board.timing().byteTime, 173611ns) << "ten bits at 57600 bit/s";
    pc.letters("?", 0us);
    // "?" is on the board after one byte time, the reply starts after the latency and each
    // byte is the PC's when its stop bit is in.
    EXPECT_EQ(board.nextOutputTime(), Micros(174 + 100 + 174));
    pc.pause(Micros(174 + 100 + 3125)); // 18 bytes take 3125 us
    EXPECT_EQ(pc.drain().size(), 18u);
    EXPECT_EQ(board.transcript().entries().back().time, Micros(174 + 100 + 3125));
}

TEST_F(LinkCommandsTest, ACommandLeftWaitingIsDroppedAfterTheIdleBound) {
    pc.letters("mD");
    pc.pause(3s);
    pc.letters("?");
    EXPECT_EQ(text(pc.await(18)), "QX-BRD877A V6.76\r\n");
    EXPECT_EQ(board.state().powerDelayMs, 0);
}

TEST_F(LinkCommandsTest, AnInterruptedLetterSequenceGivesWayToTheNextCommand) {
    pc.letters("m?");
    EXPECT_EQ(pc.await(18).size(), 18u);
}

} // namespace
} // namespace corvex::sim::test
