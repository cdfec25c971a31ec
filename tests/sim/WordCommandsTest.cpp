// One word at a position of the program-mode address sequence: read with "b" "r", programmed
// with "b" "W" (12-bit) or "b" "w" (14-bit), byte-exact and round trip.
#include "PcSide.h"

#include <gtest/gtest.h>

namespace corvex::sim::test {
namespace {

class WordCommandsTest : public ::testing::Test {
protected:
    void use(const char* chip) {
        board.insert(*findChipModel(chip));
        board.transcript().clear();
    }
    Bytes readAt(std::uint16_t position) {
        pc.letters("Nbr");
        pc.byte(static_cast<std::uint8_t>(position >> 8));
        pc.byte(static_cast<std::uint8_t>(position));
        return pc.await(3, 1s);
    }
    // Sends the command; the last byte goes at lastSent.
    Bytes writeAt(const char* letters, std::uint16_t position, std::uint16_t word) {
        pc.letters(letters);
        pc.byte(static_cast<std::uint8_t>(position >> 8));
        pc.byte(static_cast<std::uint8_t>(position));
        pc.byte(static_cast<std::uint8_t>(word >> 8));
        lastSent = pc.now();
        pc.byte(static_cast<std::uint8_t>(word), 0us);
        Bytes reply = pc.await(1, 1s);
        answered = pc.now();
        pc.pause(1ms);
        return joined(reply, pc.drain());
    }

    Micros lastSent{0};
    Micros answered{0};

    Board board;
    PcSide pc{board};
};

TEST_F(WordCommandsTest, TwelveBitPositionsCountFromTheConfigurationWord) {
    use("PIC10F200"); // 256 words: OSCCAL at position 257, IDs 258-261, backup OSCCAL 262
    board.chip().program(0x0FFF, 0x0FEA);
    board.chip().program(0x101, 0x0002);
    EXPECT_EQ(readAt(257), (Bytes{0x0C, 0x24, kEndMark}));
    EXPECT_EQ(readAt(262), (Bytes{0x0C, 0x24, kEndMark}));
    EXPECT_EQ(readAt(259), (Bytes{0x00, 0x02, kEndMark}));
    EXPECT_EQ(readAt(1), (Bytes{0x0F, 0xEA, kEndMark}));
    EXPECT_EQ(render(board.transcript()), "> \"Nbr\" 01 01\n< 0C \"$@\"\n"
                                          "> \"Nbr\" 01 06\n< 0C \"$@\"\n"
                                          "> \"Nbr\" 01 03\n< 00 02 \"@\"\n"
                                          "> \"Nbr\" 00 01\n< 0F EA \"@\"\n");
}

TEST_F(WordCommandsTest, TwelveBitCalibrationWordsGoBackAfterAChipErase) {
    use("PIC10F200");
    ASSERT_TRUE(board.chip().erase({EraseArea::Chip}));
    EXPECT_EQ(readAt(257), (Bytes{0x0F, 0xFF, kEndMark}));
    EXPECT_EQ(writeAt("NbW", 257, 0x0C1A), Bytes{kEndMark});
    EXPECT_EQ(answered - lastSent, 2ms + board.timing().replyLatency) << "one programming cycle";
    EXPECT_EQ(readAt(257), (Bytes{0x0C, 0x1A, kEndMark}));
    EXPECT_EQ(board.chip().read(0xFF), 0x0C1A);
    board.transcript().clear();
    EXPECT_EQ(writeAt("NbW", 262, 0x0C1A), (Bytes{'*', 0x0C, 0x00}))
        << "the backup word is kept: only bits of it can be cleared";
    EXPECT_EQ(render(board.transcript()), "> \"NbW\" 01 06 0C 1A\n< \"*\" 0C 00\n");
}

TEST_F(WordCommandsTest, FourteenBitPositionsCountFromProgramWordZero) {
    use("PIC12F629"); // 1024 words: the calibration word at position 1024
    EXPECT_EQ(readAt(1024), (Bytes{0x34, 0x48, kEndMark}));
    ASSERT_TRUE(board.chip().erase({EraseArea::Chip}));
    EXPECT_EQ(writeAt("nbw", 1024, 0x343C), Bytes{kEndMark});
    EXPECT_EQ(readAt(1024), (Bytes{0x34, 0x3C, kEndMark}));
    EXPECT_EQ(board.chip().read(1023), 0x343C);
}

TEST_F(WordCommandsTest, OneWordThroughAWholeRowOfLatchesLeavesItsNeighbours) {
    use("PIC16F877A"); // rows of 8 words
    board.chip().program(8, 0x1111);
    EXPECT_EQ(writeAt("nbw", 10, 0x2222), Bytes{kEndMark});
    EXPECT_EQ(board.chip().read(8), 0x1111);
    EXPECT_EQ(board.chip().read(9), 0x2222);
    EXPECT_EQ(board.chip().read(10), 0x3FFF);
}

TEST_F(WordCommandsTest, EachCoreHasItsOwnWriteLetter) {
    use("PIC16F877A");
    writeAt("nbW", 1, 0x0000);
    pc.pause(3s);
    EXPECT_EQ(board.chip().read(0), 0x3FFF) << "\"b\" \"W\" is no 14-bit command";
    use("PIC10F200");
    writeAt("Nbw", 2, 0x0000);
    pc.pause(3s);
    EXPECT_EQ(board.chip().read(1), 0x0FFF) << "\"b\" \"w\" is no 12-bit command";
    pc.letters("?");
    EXPECT_EQ(text(pc.await(18, 1s)), "QX-BRD877A V6.76\r\n");
}

} // namespace
} // namespace corvex::sim::test
