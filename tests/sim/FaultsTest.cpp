// Each injected fault, byte-exact: the program's waits and checks are tested against these.
#include "PcSide.h"

#include <gtest/gtest.h>

namespace corvex::sim::test {
namespace {

class FaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "E": the 2-byte reply of an erase, "K": 20 bytes in 16-byte portions.
        board.commands().add("E", [](Exchange& ex) { ex.reply({}, Ack::None); });
        board.commands().add("K", [](Exchange& ex) { ex.reply(Bytes(20, 0x3F), Ack::Every16); });
    }

    std::string identity() {
        pc.letters("?");
        return text(pc.await(18, 1s));
    }

    Board board{linkCommandsOnly()};
    PcSide pc{board};
};

TEST_F(FaultsTest, SilenceOfOneCommandStrikesOnce) {
    board.inject(Fault::silence("?"));
    EXPECT_EQ(identity(), "");
    EXPECT_EQ(identity(), "QX-BRD877A V6.76\r\n");
}

// A fault for a later exchange of its command lets the earlier ones pass, other commands too.
TEST_F(FaultsTest, FaultAfterSomeExchangesOfItsCommand) {
    board.inject(Fault::silence("?").after(2));
    EXPECT_EQ(identity(), "QX-BRD877A V6.76\r\n");
    pc.letters("E");
    EXPECT_EQ(pc.await(1, 1s), bytesOf("@"));
    EXPECT_EQ(identity(), "QX-BRD877A V6.76\r\n");
    EXPECT_EQ(identity(), "");
    EXPECT_EQ(identity(), "QX-BRD877A V6.76\r\n");
}

TEST_F(FaultsTest, SilenceLeavesOtherCommandsAlone) {
    board.inject(Fault::silence("E"));
    EXPECT_EQ(identity(), "QX-BRD877A V6.76\r\n");
    pc.letters("E");
    EXPECT_TRUE(pc.await(1, 1s).empty());
}

TEST_F(FaultsTest, PersistentSilenceIsADeadBoard) {
    board.inject(Fault::silence({}, true));
    EXPECT_EQ(identity(), "");
    EXPECT_EQ(identity(), "");
    pc.letters("mD");
    pc.byte(5);
    EXPECT_TRUE(pc.await(1, 1s).empty());
    EXPECT_EQ(board.state().powerDelayMs, 0) << "a silent board changes nothing";
    board.clearFaults();
    EXPECT_EQ(identity(), "QX-BRD877A V6.76\r\n");
}

TEST_F(FaultsTest, MissingEndMark) {
    board.inject(Fault::noEndMark("E"));
    pc.letters("E");
    EXPECT_TRUE(pc.await(1, 1s).empty());
    pc.letters("E");
    EXPECT_EQ(pc.await(1, 1s), bytesOf("@"));
}

TEST_F(FaultsTest, MissingEndMarkAfterPortions) {
    board.inject(Fault::noEndMark("K"));
    pc.letters("K");
    EXPECT_EQ(pc.await(21, 1s).size(), 16u);
    pc.letters("@");
    EXPECT_EQ(pc.await(5, 1s), Bytes(4, 0x3F));
    EXPECT_TRUE(board.idle());
}

TEST_F(FaultsTest, WrongEndMark) {
    board.inject(Fault::wrongEndMark("K", {'#'}));
    pc.letters("K");
    pc.await(16, 1s);
    pc.letters("@");
    EXPECT_EQ(render(board.transcript()).substr(render(board.transcript()).rfind('<')),
              "< \"????#\"\n");
}

TEST_F(FaultsTest, GarbageBeforeTheReply) {
    board.inject(Fault::garbage("?", {0xFF, 0x00, 'x'}));
    pc.letters("?");
    EXPECT_EQ(renderBytes(pc.await(21, 1s)), "FF 00 \"xQX-BRD877A V6.76\" 0D 0A");
    // An exchange that answers nothing, a mode letter, lets its garbage out after its letters.
    board.inject(Fault::garbage("n", {0x55}));
    pc.letters("n");
    EXPECT_EQ(renderBytes(pc.await(1, 1s)), "\"U\"");
}

TEST_F(FaultsTest, TruncatedReplyStopsShortAndTheBoardRecovers) {
    board.inject(Fault::truncate("?", 10));
    pc.letters("?");
    EXPECT_EQ(text(pc.await(18, 1s)), "QX-BRD877A");
    EXPECT_EQ(identity(), "QX-BRD877A V6.76\r\n");
}

TEST_F(FaultsTest, TruncatedPortionedReply) {
    board.inject(Fault::truncate("K", 18));
    pc.letters("K");
    EXPECT_EQ(pc.await(16, 1s).size(), 16u);
    pc.letters("@");
    EXPECT_EQ(pc.await(5, 1s).size(), 2u);
}

TEST_F(FaultsTest, DisconnectAfterSomeBytesTakesTheBoardAway) {
    board.inject(Fault::disconnectAfter(5));
    pc.letters("?");
    EXPECT_EQ(text(pc.await(18, 1s)), "QX-BR");
    EXPECT_TRUE(board.disconnected());
    EXPECT_EQ(identity(), "");
    board.reconnect();
    EXPECT_EQ(identity(), "QX-BRD877A V6.76\r\n");
    EXPECT_EQ(render(board.transcript()), "> \"?\"\n"
                                          "< \"QX-BR\"\n"
                                          "> \"?\"\n"
                                          "< \"QX-BRD877A V6.76\" 0D 0A\n")
        << "while disconnected nothing reaches the board";
}

TEST_F(FaultsTest, DisconnectAtOnce) {
    board.inject(Fault::disconnectAfter(0));
    EXPECT_TRUE(board.disconnected());
    EXPECT_EQ(identity(), "");
}

// A cable cut at one exchange: the board takes none of its bytes (nothing reaches the chip)
// and answers nothing; once the line has been quiet, the next exchange is served as usual.
TEST_F(FaultsTest, ACutExchangeNeverReachesTheBoard) {
    board.inject(Fault::cut("mD"));
    pc.letters("mD");
    pc.byte(7);
    EXPECT_TRUE(pc.await(1, 1s).empty());
    EXPECT_NE(board.state().powerDelayMs, 7) << "a cut exchange does not act";
    EXPECT_EQ(identity(), "QX-BRD877A V6.76\r\n");
    pc.letters("mD");
    pc.byte(7);
    EXPECT_EQ(pc.await(1, 1s), Bytes{7});
    EXPECT_EQ(board.state().powerDelayMs, 7);
}

// A refused exchange: "*" in place of the end mark, and nothing it would change is changed.
TEST_F(FaultsTest, ARefusedExchangeAnswersItsRefusalAndChangesNothing) {
    board.inject(Fault::refuse("mD"));
    board.inject(Fault::refuse("E"));
    pc.letters("mD");
    pc.byte(7);
    EXPECT_EQ(pc.await(1, 1s), Bytes{7});
    EXPECT_NE(board.state().powerDelayMs, 7) << "a refused exchange does not act";
    pc.letters("mD");
    pc.byte(7);
    EXPECT_EQ(pc.await(1, 1s), Bytes{7});
    EXPECT_EQ(board.state().powerDelayMs, 7)
        << "a refusal of an exchange without end mark is spent";
    pc.letters("E");
    EXPECT_EQ(pc.await(1, 1s), bytesOf("*"));
    pc.letters("E");
    EXPECT_EQ(pc.await(1, 1s), bytesOf("@")) << "a one-shot refusal is spent";
}

TEST_F(FaultsTest, FaultForAnyCommandWaitsForOneItChanges) {
    board.inject(Fault::noEndMark());
    pc.letters("n?");
    EXPECT_EQ(pc.await(18, 1s).size(), 18u) << "the identity has no end mark to lose";
    pc.letters("E");
    EXPECT_TRUE(pc.await(1, 1s).empty());
    pc.letters("E");
    EXPECT_EQ(pc.await(1, 1s), bytesOf("@"));
}

} // namespace
} // namespace corvex::sim::test
