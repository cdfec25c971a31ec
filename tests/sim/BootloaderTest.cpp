// The loader of the board's own firmware: "U", 4-byte packets answered by their sum, the end
// packet, and the identity that follows what was written.
#include "PcSide.h"

#include <gtest/gtest.h>

namespace corvex::sim::test {
namespace {

class BootloaderTest : public ::testing::Test {
protected:
    // Sends a packet as one write and returns the board's answer.
    Bytes packet(std::uint16_t address, std::uint16_t word) {
        Bytes bytes;
        appendWord(bytes, address);
        appendWord(bytes, word);
        pc.write(bytes);
        return pc.await(1, 2s);
    }
    void end() {
        pc.write({0xFF, 0xFF, 0xFF, 0xFF});
        pc.pause(10ms);
    }
    std::string identity() {
        pc.letters("?");
        return text(pc.await(18, 1s));
    }
    // Writes text into the identity table as RETLW words and ends the update.
    void flashIdentity(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i)
            packet(static_cast<std::uint16_t>(Firmware::kIdentityTable + i),
                   static_cast<std::uint16_t>(0x3400 | text[i]));
        end();
    }

    Board board;
    PcSide pc{board};
};

TEST_F(BootloaderTest, EntryPacketsAndEndByteExact) {
    pc.letters("U");
    EXPECT_EQ(pc.await(1), Bytes{'U'});
    EXPECT_EQ(packet(0x0000, 0x2805), Bytes{0x2D});
    EXPECT_EQ(packet(0x0001, 0x3FFF), Bytes{0x3F});
    EXPECT_EQ(packet(0x1FE0, 0x3451), Bytes{0x84});
    end();
    EXPECT_EQ(render(board.transcript()), "> \"U\"\n"
                                          "< \"U\"\n"
                                          "> 00 00 \"(\" 05\n"
                                          "< \"-\"\n"
                                          "> 00 01 \"?\" FF\n"
                                          "< \"?\"\n"
                                          "> 1F E0 \"4Q\"\n"
                                          "< 84\n"
                                          "> FF FF FF FF\n");
    EXPECT_TRUE(board.idle());
}

TEST_F(BootloaderTest, TheImageHoldsWhatWasWrittenAndTheIdentityFollowsIt) {
    pc.letters("U");
    pc.await(1);
    const auto& image = board.state().firmware.image();
    ASSERT_EQ(image.size(), 0x2000u);
    EXPECT_EQ(image[0x0000], 0x3FFF);
    EXPECT_EQ(image[Firmware::kIdentityTable], 0x3400 | 'Q'); // the factory firmware's table
    packet(0x0004, 0x0185);
    packet(0x1EFF, 0x3FF0);
    flashIdentity("QX-BRD877A V6.80");
    EXPECT_EQ(image[0x0004], 0x0185);
    EXPECT_EQ(image[0x1EFF], 0x3FF0);
    EXPECT_EQ(identity(), "QX-BRD877A V6.80\r\n");
    EXPECT_EQ(board.state().firmware.identity(), "QX-BRD877A V6.80");
}

TEST_F(BootloaderTest, ABoardLeftHalfFlashedAnswersNoIdentity) {
    pc.letters("U");
    pc.await(1);
    packet(0x0000, 0x2805);
    pc.pause(3s); // the program gave up; the board drops the update after its idle bound
    EXPECT_EQ(identity(), "\r\n");
    // The loader is still there: a new update brings the board back.
    pc.letters("U");
    EXPECT_EQ(pc.await(1), Bytes{'U'});
    flashIdentity("QX-BRD877A V6.81");
    EXPECT_EQ(identity(), "QX-BRD877A V6.81\r\n");
}

TEST_F(BootloaderTest, TheLoaderKeepsItsOwnBlockAndAWornCellReportsWhatItHolds) {
    board.state().firmware.weakCell = 0x0010;
    pc.letters("U");
    pc.await(1);
    EXPECT_EQ(packet(0x1F00, 0x0000), Bytes{0x1F});
    EXPECT_EQ(board.state().firmware.image()[0x1F00], 0x3FFF);
    // 0x0010 keeps 0x3FFF: the sum is of 00 10 3F FF, not of the word sent.
    EXPECT_EQ(packet(0x0010, 0x2805), Bytes{0x4E});
    EXPECT_EQ(board.state().firmware.image()[0x0010], 0x3FFF);
    // A word wider than 14 bits keeps its 14 bits, and the sum says so.
    EXPECT_EQ(packet(0x0011, 0xFFFF), Bytes{0x4F});
}

TEST_F(BootloaderTest, AnImageWithoutAnIdentityTableAnswersNone) {
    pc.letters("U");
    pc.await(1);
    packet(Firmware::kIdentityTable, 0x3FFF);
    end();
    EXPECT_EQ(identity(), "\r\n");
}

} // namespace
} // namespace corvex::sim::test
