// The board's reads through each core's program-mode address sequence, byte-exact, and round
// trips: what a chip holds comes back through the exchange in the order its core walks it.
#include "PcSide.h"

#include <gtest/gtest.h>

namespace corvex::sim::test {
namespace {

Bytes words(std::initializer_list<std::uint16_t> values) {
    Bytes out;
    for (std::uint16_t w : values)
        appendWord(out, w);
    return out;
}

class MemoryReadsTest : public ::testing::Test {
protected:
    void use(const char* chip) {
        board.insert(*findChipModel(chip));
        board.transcript().clear();
    }
    // Letters and a two-byte count, high byte first.
    void ask(const char* letters, std::uint16_t count) {
        pc.letters(letters);
        pc.byte(static_cast<std::uint8_t>(count >> 8));
        pc.byte(static_cast<std::uint8_t>(count));
    }
    // Letters, an address value and a count of three bytes each.
    void askPic18(const char* letters, std::uint32_t value, std::uint32_t count) {
        pc.letters(letters);
        for (std::uint32_t field : {value, count})
            for (int shift : {16, 8, 0})
                pc.byte(static_cast<std::uint8_t>(field >> shift));
    }

    Board board{holding("PIC10F200")};
    PcSide pc{board};
};

TEST_F(MemoryReadsTest, TwelveBitProgramReadStartsAtTheConfigurationWord) {
    board.chip().program(0x0FFF, 0x0FEA);
    board.chip().program(0, 0x0A55);
    ask("Nrsp", 0x0003);
    EXPECT_EQ(pc.await(7, 1s), joined(words({0x0FEA, 0x0A55, 0x0FFF}), Bytes{kEndMark}));
    EXPECT_EQ(render(board.transcript()), "> \"Nrsp\" 00 03\n"
                                          "< 0F EA 0A \"U\" 0F FF \"@\"\n");
    ask("Nrsc", 0x0001);
    EXPECT_EQ(pc.await(3, 1s), joined(words({0x0FEA}), Bytes{kEndMark})) << "one sequence";
}

TEST_F(MemoryReadsTest, FourteenBitReadsProgramConfigurationAndEeprom) {
    use("PIC16F84A");
    board.chip().program(1, 0x2805);
    board.chip().writeEeprom(1, 0x5A);
    ask("nrsp", 0x0002);
    pc.await(5, 1s);
    ask("nrsc", 0x0008);
    EXPECT_EQ(pc.await(17, 1s).size(), 16u) << "the end mark waits for the acknowledgement";
    pc.letters("@");
    EXPECT_EQ(pc.await(1, 1s), Bytes{kEndMark});
    ask("nrsd", 0x0002);
    pc.await(5, 1s);
    EXPECT_EQ(render(board.transcript()), "> \"nrsp\" 00 02\n"
                                          "< \"?\" FF \"(\" 05 \"@\"\n"
                                          "> \"nrsc\" 00 08\n"
                                          "< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF"
                                          " 05 \"e?\" FF\n"
                                          "> \"@\"\n"
                                          "< \"@\"\n"
                                          "> \"nrsd\" 00 02\n"
                                          "< 00 FF 00 \"Z@\"\n");
}

TEST_F(MemoryReadsTest, Pic18ReadsAddressBytesGivenAsTheAddressPlusOne) {
    use("PIC18F4550");
    board.chip().program(0, 0x12);
    board.chip().program(1, 0xEF);
    board.chip().writeEeprom(0, 0x5A);
    askPic18("nXrsp", 0x000001, 0x000003);
    EXPECT_EQ(pc.await(4, 1s), (Bytes{0x12, 0xEF, 0xFF, kEndMark}));
    askPic18("Xrsc", 0x3FFFFF, 0x000002);
    EXPECT_EQ(pc.await(3, 1s), (Bytes{0x03, 0x12, kEndMark})) << "DEVID1, DEVID2";
    askPic18("Xrsd", 0x000001, 0x000002);
    EXPECT_EQ(pc.await(3, 1s), (Bytes{0x5A, 0xFF, kEndMark}));
    EXPECT_EQ(render(board.transcript()), "> \"nXrsp\" 00 00 01 00 00 03\n"
                                          "< 12 EF FF \"@\"\n"
                                          "> \"Xrsc?\" FF FF 00 00 02\n"
                                          "< 03 12 \"@\"\n"
                                          "> \"Xrsd\" 00 00 01 00 00 02\n"
                                          "< \"Z\" FF \"@\"\n");
}

TEST_F(MemoryReadsTest, WholeBaselineChipComesBackInItsWalkingOrder) {
    Chip& chip = board.chip();
    const std::uint32_t n = chip.model().programWords; // 256, OSCCAL in word 255
    for (std::uint32_t a = 0; a + 1 < n; ++a)
        chip.program(a, static_cast<std::uint16_t>(a * 5));
    for (std::uint32_t i = 0; i < 4; ++i)
        chip.program(n + i, static_cast<std::uint16_t>(0x0100 + i));
    chip.program(0x0FFF, 0x0FEA); // CP off
    const std::uint32_t count = n + 5;
    ask("Nrsp", static_cast<std::uint16_t>(count));
    const Bytes reply = pc.awaitPortions(2 * count + 1);
    ASSERT_EQ(reply.size(), 2 * count + 1);
    Bytes expected = chip.dump(0x0FFF, 1);
    const Bytes rest = chip.dump(0, n + 4);
    expected.insert(expected.end(), rest.begin(), rest.end());
    expected.push_back(kEndMark);
    EXPECT_EQ(reply, expected);
    EXPECT_EQ(Bytes(reply.end() - 11, reply.end() - 9), words({0x0C24})) << "OSCCAL";
    EXPECT_TRUE(board.idle());
}

TEST_F(MemoryReadsTest, WholeMidrangeAndPic18ChipsComeBack) {
    use("PIC16F877A");
    Chip& chip = board.chip();
    for (std::uint32_t a = 0; a < chip.programCells(); ++a)
        chip.program(a, static_cast<std::uint16_t>(a * 3));
    ask("nrsp", 0x2000);
    Bytes reply = pc.awaitPortions(2 * 8192 + 1);
    EXPECT_EQ(reply, joined(chip.dump(0, 8192), Bytes{kEndMark}));

    use("PIC18F4550");
    Chip& pic18 = board.chip();
    for (std::uint32_t a = 0; a < pic18.programCells(); ++a)
        pic18.program(a, static_cast<std::uint8_t>(a * 7));
    askPic18("nXrsp", 0x002001, 0x002000); // the second 8 KB
    reply = pc.awaitPortions(8193);
    EXPECT_EQ(reply, joined(pic18.dump(0x2000, 8192), Bytes{kEndMark}));
}

TEST_F(MemoryReadsTest, CodeProtectedMemoryComesBackAsZeros) {
    use("PIC16F628A");
    board.chip().program(0, 0x2805);
    board.chip().program(0x2007, 0x1FFF);
    ask("nrsp", 0x0001);
    EXPECT_EQ(pc.await(3, 1s), (Bytes{0x00, 0x00, kEndMark}));
}

TEST_F(MemoryReadsTest, ACountOfStrayBytesNeverFillsTheBoard) {
    use("PIC18F4550");
    askPic18("Xrsd", 0x000001, 0xFFFFFF);
    EXPECT_EQ(pc.await(1 << 21, 1s).size(), (1u << 18) + 1) << "256 KiB and the end mark";
}

} // namespace
} // namespace corvex::sim::test
