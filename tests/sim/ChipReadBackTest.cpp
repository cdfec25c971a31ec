// Each core's program-mode address sequence, read back through the program's own wire
// primitives: the chip's cells come back in the order the core walks them, with the
// acknowledgement rules the program uses.
#include "link/wire/WireReceive.h"
#include "link/wire/WireSend.h"
#include "support/WireBench.h"

#include <gtest/gtest.h>

namespace corvex {
namespace {

using namespace std::chrono_literals;
using link::AckPolicy;
using test::WireBench;

sim::BoardConfig holding(const char* chip) {
    sim::BoardConfig config;
    config.chip = *sim::findChipModel(chip);
    return config;
}

class ChipReadBack : public ::testing::Test {
protected:
    void use(const char* chip) {
        bench = std::make_unique<WireBench>(holding(chip));
        bench->link().MSCom.setPortOpen(true);
        bench->link().MSCom.setInputMode(platform::ComInputMode::Binary);
    }
    link::Wire wire() { return bench->wire(); }
    const std::vector<std::uint8_t>& rx() { return bench->link().Rx_Buffer; }
    sim::Chip& chip() { return bench->board().chip(); }

    // A 12- or 14-bit read: letters, a two-byte count, the reply in acknowledged portions.
    std::vector<std::uint8_t> readWords(const char* letters, std::uint16_t count, AckPolicy ack) {
        link::openExchange(wire(), link::kModeVpp, letters);
        link::sendCount2(wire(), count);
        EXPECT_TRUE(link::receive(wire(), 2u * count + 1, link::kData, ack).complete());
        return rx();
    }
    // The word of reply word j, high byte first.
    static std::uint16_t word(const std::vector<std::uint8_t>& reply, std::size_t j) {
        return static_cast<std::uint16_t>(reply.at(2 * j) << 8 | reply.at(2 * j + 1));
    }
    // A PIC18 read: "X", letters, the address plus one and a count of three bytes each.
    void openPic18(const char* letters, std::uint32_t address, std::uint32_t count) {
        link::openExchange(wire(), link::kModeVpp, std::string("X") + letters);
        link::sendCount3(wire(), address + 1);
        link::sendCount3(wire(), count);
    }

    std::unique_ptr<WireBench> bench;
};

TEST_F(ChipReadBack, BaselineWalksFromTheConfigurationWordToTheBackupOscCal) {
    use("PIC10F200");
    const std::uint32_t p = 256;
    chip().program(0x0FFF, 0x0FEA);
    for (std::uint32_t a = 0; a + 1 < p; ++a)
        chip().program(a, static_cast<std::uint16_t>(a * 11));
    for (std::uint32_t i = 0; i < 4; ++i)
        chip().program(p + i, static_cast<std::uint16_t>(0x0A0 + i));

    const auto reply = readWords("rsp", p + 5, AckPolicy::newMultiple(16));
    ASSERT_EQ(reply.size(), 2 * (p + 5) + 1);
    EXPECT_EQ(word(reply, 0), 0x0FEA) << "the configuration word first";
    for (std::uint32_t a = 0; a + 1 < p; ++a)
        ASSERT_EQ(word(reply, 1 + a), (a * 11) & 0x0FFF) << a;
    EXPECT_EQ(word(reply, p), 0x0C24) << "the OSCCAL word ends program memory";
    for (std::uint32_t i = 0; i < 4; ++i)
        EXPECT_EQ(word(reply, p + 1 + i), 0x0A0 + i) << "ID word " << i;
    EXPECT_EQ(reply.back(), link::kEndMark);

    link::openExchange(wire(), link::kModeVdd, "br");
    link::sendCount2(wire(), static_cast<std::uint16_t>(p + 6));
    ASSERT_TRUE(link::receive(wire(), 3, link::kSingleReply).complete());
    EXPECT_EQ(rx(), (std::vector<std::uint8_t>{0x0C, 0x24, '@'}))
        << "the backup OSCCAL word after the ID words";
    EXPECT_EQ(bench->sent().substr(bench->sent().size() - 5), "Nbr\x01\x06");
}

TEST_F(ChipReadBack, MidrangeWalksProgramMemoryTheConfigurationSpaceAndTheEeprom) {
    use("PIC16F887");
    for (std::uint32_t a = 0; a < 8192; ++a)
        chip().program(a, static_cast<std::uint16_t>(a * 13));
    chip().program(0x2000, 0x0001);
    chip().program(0x2008, 0x3EFF);
    for (std::uint32_t i = 0; i < 256; ++i)
        chip().writeEeprom(i, static_cast<std::uint8_t>(255 - i));

    auto reply = readWords("rsp", 8192, AckPolicy::newMultiple(16));
    ASSERT_EQ(reply.size(), 2 * 8192 + 1u);
    for (std::uint32_t a = 0; a < 8192; ++a)
        ASSERT_EQ(word(reply, a), (a * 13) & 0x3FFF) << a;

    reply = readWords("rsc", 10, AckPolicy::newMultiple(16));
    ASSERT_EQ(reply.size(), 21u);
    EXPECT_EQ(word(reply, 0), 0x0001) << "ID word 0 at 0x2000";
    EXPECT_EQ(word(reply, 6), 0x2085) << "device ID and revision";
    EXPECT_EQ(word(reply, 7), 0x3FFF) << "configuration word 1";
    EXPECT_EQ(word(reply, 8), 0x3EFF) << "configuration word 2";
    EXPECT_EQ(word(reply, 9), 0x215A) << "calibration word";

    reply = readWords("rsd", 256, AckPolicy::newMultiple(16));
    ASSERT_EQ(reply.size(), 513u);
    for (std::uint32_t i = 0; i < 256; ++i)
        ASSERT_EQ(reply[2 * i + 1], 255 - i) << i;
}

TEST_F(ChipReadBack, EnhancedMidrangeConfigurationSpaceIsAt0x8000) {
    use("PIC16F1827");
    chip().program(0x8000, 0x1234);
    const auto reply = readWords("rsc", 8, AckPolicy::onceAt(16));
    ASSERT_EQ(reply.size(), 17u);
    EXPECT_EQ(word(reply, 0), 0x1234);
    EXPECT_EQ(word(reply, 6), 0x27A5);
    EXPECT_EQ(reply[16], link::kEndMark);
}

TEST_F(ChipReadBack, Pic18ReadsWithBothAcknowledgementRules) {
    use("PIC18F4550");
    for (std::uint32_t a = 0; a < 32768; ++a)
        chip().program(a, static_cast<std::uint8_t>(a * 3 + (a >> 8)));

    // The whole program memory in 16-byte chunks, each taken and then acknowledged.
    openPic18("rsp", 0, 32768);
    std::vector<std::uint8_t> all;
    while (all.size() < 32768) {
        ASSERT_TRUE(link::waitForExactly(wire(), 16, link::Bound::total(3s)).complete())
            << all.size();
        const auto chunk = link::readInput(wire());
        all.insert(all.end(), chunk.begin(), chunk.end());
        link::acknowledge(wire(), false);
    }
    EXPECT_EQ(all, chip().dump(0, 32768));
    ASSERT_TRUE(link::receive(wire(), 1, link::kSingleReply).complete());
    EXPECT_EQ(rx(), std::vector<std::uint8_t>{'@'}) << "after the last chunk";

    // An 8192-byte block with "@" on every poll at a multiple of 8.
    openPic18("rsp", 0x4000, 0x2000);
    ASSERT_TRUE(link::receive(wire(), 8193, link::kData, AckPolicy::everyPollAtMultiple(8, false))
                    .complete());
    auto expected = chip().dump(0x4000, 0x2000);
    expected.push_back('@');
    EXPECT_EQ(rx(), expected);

    // ID, configuration and device ID: 16 bytes, then "@" from each side.
    chip().program(0x200000, 0x5A);
    for (const auto& [address, first] :
         {std::pair{0x200000u, 0x5A}, std::pair{0x300000u, 0x00}, std::pair{0x3FFFFEu, 0x03}}) {
        link::discardInput(wire());
        openPic18("rsc", address, 16);
        ASSERT_TRUE(link::receive(wire(), 17, link::kData, AckPolicy::onceAt(16)).complete());
        EXPECT_EQ(rx().at(0), first) << std::hex << address;
        EXPECT_EQ(rx().at(16), '@');
    }
    EXPECT_EQ(rx().at(1), 0x12) << "DEVID2";
}

} // namespace
} // namespace corvex
