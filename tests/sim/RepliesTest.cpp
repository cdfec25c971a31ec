// The portion rule of long replies: released by "@", a final short portion followed at once
// by the end mark.
#include "PcSide.h"

#include <gtest/gtest.h>

#include <numeric>

namespace corvex::sim::test {
namespace {

Bytes counting(std::size_t n) {
    Bytes data(n);
    std::iota(data.begin(), data.end(), std::uint8_t{0x10});
    return data;
}

class RepliesTest : public ::testing::Test {
protected:
    // "T" answers with n counting bytes (n is its parameter), released as ack says.
    void replyWith(Ack ack) {
        board.commands().add("T", [ack](Exchange& ex) {
            ex.read(1, [ack](Exchange& ex, std::span<const std::uint8_t> n) {
                ex.reply(counting(n[0]), ack);
            });
        });
    }

    Board board{linkCommandsOnly()};
    PcSide pc{board};
};

TEST_F(RepliesTest, SixteenBytePortionsEachReleasedByOneAcknowledgement) {
    replyWith(Ack::Every16);
    pc.letters("T");
    pc.byte(40);
    EXPECT_EQ(pc.await(40, 1s).size(), 16u);
    pc.letters("@");
    EXPECT_EQ(pc.await(40, 1s).size(), 16u);
    pc.letters("@");
    const Bytes last = pc.await(9, 1s);
    ASSERT_EQ(last.size(), 9u);
    EXPECT_EQ(last.back(), kEndMark);
    EXPECT_TRUE(board.idle());
    EXPECT_EQ(render(board.transcript()), "> \"T(\"\n"
                                          "< 10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F\n"
                                          "> \"@\"\n"
                                          "< \" !\" 22 \"#$%&'()*+,-./\"\n"
                                          "> \"@\"\n"
                                          "< \"01234567@\"\n");
}

TEST_F(RepliesTest, ReplyOfWholePortionsEndsWithTheEndMarkAloneAfterTheLastAcknowledgement) {
    replyWith(Ack::Every16);
    pc.letters("T");
    pc.byte(32);
    EXPECT_EQ(pc.await(33, 1s).size(), 16u);
    pc.letters("@");
    EXPECT_EQ(pc.await(33, 1s).size(), 16u);
    pc.letters("@");
    EXPECT_EQ(pc.await(1, 1s), Bytes{kEndMark});
}

TEST_F(RepliesTest, EightWordConfigurationReadGetsItsEndMarkAsByteSeventeen) {
    replyWith(Ack::Every16);
    pc.letters("T");
    pc.byte(16);
    EXPECT_EQ(pc.await(16, 1s).size(), 16u);
    pc.pause(1ms);
    EXPECT_TRUE(pc.drain().empty());
    pc.letters("@");
    EXPECT_EQ(pc.await(1, 1s), Bytes{kEndMark});
}

TEST_F(RepliesTest, AcknowledgementSentBeforeTheDataArrivesStillReleasesTheEnd) {
    replyWith(Ack::Every16);
    pc.letters("T");
    pc.byte(16);
    pc.letters("@");
    EXPECT_EQ(pc.await(17, 1s).size(), 17u);
}

TEST_F(RepliesTest, EachAcknowledgementReleasesOnePortionEvenBeforeThePcHasIt) {
    replyWith(Ack::Every16);
    pc.letters("T");
    pc.byte(48);
    pc.letters("@@", 0us); // a second "@" while the first portion is on its way
    EXPECT_EQ(pc.await(49, 1s).size(), 48u);
    pc.letters("@");
    EXPECT_EQ(pc.await(1, 1s), Bytes{kEndMark});
    EXPECT_TRUE(board.idle());
}

TEST_F(RepliesTest, EmptyReplyIsTheEndMarkAlone) {
    replyWith(Ack::Every16);
    pc.letters("T");
    pc.byte(0);
    EXPECT_EQ(pc.await(1, 1s), Bytes{kEndMark});
    EXPECT_TRUE(board.idle());
}

TEST_F(RepliesTest, EightBytePortions) {
    replyWith(Ack::Every8);
    pc.letters("T");
    pc.byte(20);
    EXPECT_EQ(pc.await(21, 1s).size(), 8u);
    pc.letters("@");
    EXPECT_EQ(pc.await(21, 1s).size(), 8u);
    pc.letters("@");
    EXPECT_EQ(pc.await(5, 1s).size(), 5u);
}

TEST_F(RepliesTest, UnacknowledgedReplyComesWhole) {
    replyWith(Ack::None);
    pc.letters("T");
    pc.byte(100);
    const Bytes all = pc.await(101, 1s);
    ASSERT_EQ(all.size(), 101u);
    EXPECT_EQ(all.back(), kEndMark);
}

TEST_F(RepliesTest, NothingMoreComesWithoutAnAcknowledgement) {
    replyWith(Ack::Every16);
    pc.letters("T");
    pc.byte(64);
    EXPECT_EQ(pc.await(65, 1s).size(), 16u);
    EXPECT_TRUE(pc.await(1, 1s).empty());
}

TEST_F(RepliesTest, ExtraAcknowledgementsAfterTheEndAreIgnored) {
    replyWith(Ack::Every8);
    pc.letters("T");
    pc.byte(8);
    pc.letters("@@@@");
    EXPECT_EQ(pc.await(9, 1s).size(), 9u);
    EXPECT_TRUE(board.idle());
    pc.letters("?");
    EXPECT_EQ(pc.await(18).size(), 18u);
}

TEST_F(RepliesTest, AnyOtherByteAbandonsTheReplyAndStartsANewCommand) {
    replyWith(Ack::Every16);
    pc.letters("T");
    pc.byte(64);
    EXPECT_EQ(pc.await(16, 1s).size(), 16u);
    pc.letters("***");
    pc.pause(100ms);
    EXPECT_TRUE(pc.drain().empty());
    pc.letters("?");
    EXPECT_EQ(text(pc.await(18)), "QX-BRD877A V6.76\r\n");
    pc.letters("@");
    EXPECT_TRUE(pc.await(1, 1s).empty());
}

TEST_F(RepliesTest, ContinuationRunsAfterTheEndMark) {
    board.commands().add("T", [](Exchange& ex) {
        ex.reply({1, 2}, Ack::None, [](Exchange& ex) {
            ex.read(1, [](Exchange& ex, std::span<const std::uint8_t> b) { ex.send(b); });
        });
    });
    pc.letters("T");
    EXPECT_EQ(pc.await(3, 1s), (Bytes{1, 2, kEndMark}));
    pc.byte(0x55);
    EXPECT_EQ(pc.await(1, 1s), Bytes{0x55});
}

TEST_F(RepliesTest, WorkDelaysWhatFollowsAndTheEndMarkCloses) {
    board.commands().add("T", [](Exchange& ex) {
        ex.work(30ms);
        ex.sendEndMark();
    });
    board.inject(Fault::noEndMark("T"));
    pc.letters("T", 0us);
    EXPECT_TRUE(pc.await(1, 1s).empty()) << "the fault takes the lone end mark";
    pc.letters("T", 0us);
    const Micros sent = pc.now();
    EXPECT_EQ(pc.await(1, 1s), Bytes{kEndMark});
    EXPECT_EQ(pc.now() - sent, 30ms + board.timing().replyLatency);
}

TEST_F(RepliesTest, HandlersSeeTheChipNowInTheSocket) {
    board.commands().add("T", [](Exchange& ex) {
        ex.reply(ex.chip().dump(ex.chip().deviceIdAddress(), 1), Ack::None);
    });
    pc.letters("T");
    EXPECT_EQ(pc.await(3, 1s), (Bytes{0x0E, 0x25, kEndMark}));
    board.insert(emptySocket(Core::Midrange14));
    pc.letters("T");
    EXPECT_EQ(pc.await(3, 1s), (Bytes{0x00, 0x00, kEndMark}));
    board.insert(*findChipModel("PIC16F628A"));
    board.chip().setEeprom(0, 0x5A);
    EXPECT_EQ(board.chip().readEeprom(0), 0x5A);
    board.transcript().clear();
    pc.letters("T");
    pc.await(3, 1s);
    EXPECT_EQ(render(board.transcript()), "> \"T\"\n< 10 \"e@\"\n");
}

// The program's receive loops poll the input count and acknowledge by their own rule; the
// board must bring every such loop to the whole reply.
struct PollingCase {
    const char* name;
    Ack ack;
    std::size_t dataBytes;
    bool everyPollAtMultiplesOfEight; // the PIC18 rule: 0 included, repeated on equal counts
};

class PollingLoopTest : public ::testing::TestWithParam<PollingCase> {};

TEST_P(PollingLoopTest, ProgramsAcknowledgementRuleBringsTheWholeReply) {
    const PollingCase c = GetParam();
    Board board(linkCommandsOnly());
    board.commands().add("T", [c](Exchange& ex) { ex.reply(counting(c.dataBytes), c.ack); });
    PcSide pc(board);
    pc.letters("T");
    const std::size_t expected = c.dataBytes + 1;
    Bytes got;
    std::size_t acknowledged = 0;
    for (int poll = 0; poll < 100000 && got.size() < expected; ++poll) {
        const Bytes more = pc.drain();
        got.insert(got.end(), more.begin(), more.end());
        const std::size_t count = got.size();
        if (count >= expected)
            break;
        if (c.everyPollAtMultiplesOfEight ? count % 8 == 0
                                          : count != acknowledged && count % 16 == 0) {
            pc.letters("@");
            acknowledged = count;
        }
        pc.pause(100us);
    }
    ASSERT_EQ(got.size(), expected);
    EXPECT_EQ(got.back(), kEndMark);
    EXPECT_EQ(Bytes(got.begin(), got.end() - 1), counting(c.dataBytes));
    pc.pause(1s);
    EXPECT_TRUE(pc.drain().empty());
    EXPECT_TRUE(board.idle());
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PollingLoopTest,
    ::testing::Values(PollingCase{"Eeprom128", Ack::Every16, 256, false},
                      PollingCase{"Baseline261Words", Ack::Every16, 522, false},
                      PollingCase{"ConfigSixteenWords", Ack::Every16, 32, false},
                      PollingCase{"Pic18Block", Ack::Every16, 8192, true},
                      PollingCase{"Pic18IdBytes", Ack::Every16, 8, true},
                      PollingCase{"Pic18ConfigBytes", Ack::Every16, 256, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvex::sim::test
