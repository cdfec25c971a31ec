#include "PcSide.h"
#include "sim/Commands.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace corvex::sim::test {
namespace {

TEST(CommandTableTest, RefusesSequencesThatCouldNotBeToldApart) {
    CommandTable table;
    table.add("rsc", [](Exchange&) {});
    EXPECT_THROW(table.add("rsc", [](Exchange&) {}), std::invalid_argument);
    EXPECT_THROW(table.add("rs", [](Exchange&) {}), std::invalid_argument);
    EXPECT_THROW(table.add("rscX", [](Exchange&) {}), std::invalid_argument);
    EXPECT_THROW(table.add("rsc", Core::Pic18, [](Exchange&) {}), std::invalid_argument);
    EXPECT_THROW(table.add("", [](Exchange&) {}), std::invalid_argument);
    EXPECT_NO_THROW(table.add("rsd", [](Exchange&) {}));
    EXPECT_NO_THROW(table.add("Xrsc", [](Exchange&) {}));
    EXPECT_TRUE(table.startsLonger("r", Core::Midrange14));
    EXPECT_TRUE(table.startsLonger("rs", Core::Midrange14));
    EXPECT_FALSE(table.startsLonger("rsc", Core::Midrange14));
    EXPECT_FALSE(table.startsLonger("q", Core::Midrange14));
}

TEST(CommandTableTest, CoresShareLettersButNeverWithinOneCore) {
    CommandTable table;
    table.add("rsp", Core::Baseline12, [](Exchange&) {});
    table.add("rsp", Core::Midrange14, [](Exchange&) {});
    EXPECT_NE(table.find("rsp", Core::Baseline12), table.find("rsp", Core::Midrange14));
    EXPECT_EQ(table.find("rsp", Core::Pic18), nullptr);
    EXPECT_THROW(table.add("rsp", {Core::Pic18, Core::Midrange14}, [](Exchange&) {}),
                 std::invalid_argument);
    EXPECT_THROW(table.add("rs", Core::Baseline12, [](Exchange&) {}), std::invalid_argument);
    EXPECT_NO_THROW(table.add("rs", Core::Pic18, [](Exchange&) {}))
        << "a PIC18 chip never sees the longer ones";
    EXPECT_TRUE(table.startsLonger("rs", Core::Midrange14));
    EXPECT_FALSE(table.startsLonger("rs", Core::Pic18));
}

TEST(CommandTableTest, StandardCommandsIncludeTheLinkCommandsForEveryCore) {
    CommandTable table;
    installStandardCommands(table);
    for (Core core : {Core::Baseline12, Core::Midrange14, Core::Pic18})
        for (const char* key : {"*", "?", "N", "mD", "n"})
            EXPECT_NE(table.find(key, core), nullptr) << key;
    EXPECT_NE(table.find("rsp", Core::Baseline12), nullptr);
    EXPECT_EQ(table.find("Xrsp", Core::Midrange14), nullptr);
}

class MultiLetterCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (std::string key : {"rsc", "rsp", "Xrsp", "bd"})
            board.commands().add(key, [key](Exchange& ex) {
                ex.readNumber(2, [key](Exchange& ex, std::uint32_t count) {
                    ex.send(key + ":" + std::to_string(count));
                });
            });
    }

    Board board{linkCommandsOnly()};
    PcSide pc{board};
};

TEST_F(MultiLetterCommandsTest, EachSequenceRunsItsOwnHandlerAfterTheModeLetter) {
    pc.letters("nrsc");
    pc.byte(0x00);
    pc.byte(0x08);
    EXPECT_EQ(text(pc.await(5, 1s)), "rsc:8");
    pc.letters("Nrsp");
    pc.byte(0x04);
    pc.byte(0x00);
    EXPECT_EQ(text(pc.await(8, 1s)), "rsp:1024");
    EXPECT_EQ(board.state().powerMode, 'N');
    pc.letters("Xrsp");
    pc.byte(0x20);
    pc.byte(0x00);
    EXPECT_EQ(text(pc.await(9, 1s)), "Xrsp:8192");
}

TEST_F(MultiLetterCommandsTest, ParameterBytesAreNotLetters) {
    pc.letters("bd");
    pc.letters("?*");
    EXPECT_EQ(text(pc.await(8, 1s)), "bd:16170");
    EXPECT_TRUE(board.idle());
}

TEST_F(MultiLetterCommandsTest, BrokenSequenceIsDroppedAndTheBoardGoesOn) {
    pc.letters("rsq");
    pc.letters("rsc");
    pc.byte(0);
    pc.byte(1);
    EXPECT_EQ(text(pc.await(5, 1s)), "rsc:1");
    EXPECT_EQ(render(board.transcript()), "> \"rsqrsc\" 00 01\n"
                                          "< \"rsc:1\"\n");
}

TEST_F(MultiLetterCommandsTest, ResynchronisationInTheMiddleOfTheLetters) {
    pc.letters("Xr***");
    pc.letters("?");
    EXPECT_EQ(text(pc.await(18, 1s)), "QX-BRD877A V6.76\r\n");
}

TEST_F(MultiLetterCommandsTest, HalfSentLettersAreForgottenAfterTheIdleBound) {
    pc.letters("rs");
    pc.pause(3s);
    pc.letters("c");
    pc.byte(0);
    pc.byte(8);
    EXPECT_TRUE(pc.await(1, 1s).empty());
}

// The board decides by the core of the chip in its socket.
TEST(CoreDispatchTest, SharedLettersMeanWhatTheChipsCoreNeeds) {
    Board board(linkCommandsOnly());
    board.commands().add("rsp", Core::Baseline12, [](Exchange& ex) { ex.send("twelve"); });
    board.commands().add("rsp", Core::Midrange14, [](Exchange& ex) { ex.send("fourteen"); });
    PcSide pc(board);
    board.insert(*findChipModel("PIC10F200"));
    pc.letters("Nrsp");
    EXPECT_EQ(text(pc.await(6, 1s)), "twelve");
    board.insert(*findChipModel("PIC16F628A"));
    pc.letters("nrsp");
    EXPECT_EQ(text(pc.await(8, 1s)), "fourteen");
    board.insert(*findChipModel("PIC18F452"));
    pc.letters("nrsp");
    pc.letters("?");
    EXPECT_EQ(text(pc.await(18, 1s)), "QX-BRD877A V6.76\r\n")
        << "a letter sequence this core lacks is dropped like any unknown one";
}

} // namespace
} // namespace corvex::sim::test
