// Rows written as a device family writes them, run against the emulated board with a chip in
// its socket: what the chip holds comes back through each reply form, and a word written by
// one row reads back through another.
#include "link/wire/ExchangeRun.h"
#include "support/WireBench.h"

#include <gtest/gtest.h>

using namespace corvex;
using namespace std::chrono_literals;
using corvex::test::WireBench;
using link::AckPolicy;
using link::Bound;
using link::Count;
using link::Exchange;
using link::Field;
using link::ReplyForm;

namespace {

// The 14-bit frame: stale input dropped before and after the mode letter.
constexpr link::Opening kFrame14{.discardAfterMode = true};
// The PIC18 frame: the mode letter, then the discard.
constexpr link::Opening kFramePic18{.discardBefore = false, .discardAfterMode = true};

// 14-bit: the first eight words of configuration memory, the device check's read. The board
// holds its end mark until the program has acknowledged the 16 data bytes.
constexpr Exchange kConfigurationWords{
    .opening = kFrame14,
    .letters = "rsc",
    .fields = {Field::fixed(0x00), Field::fixed(0x08)},
    .reply = ReplyForm::Bytes,
    .length = Count::fixed(17),
    .ack = AckPolicy::onceAt(16),
    .bound = Bound::total(10s),
    .endMark = true,
};

// 14-bit: argument 0 words of program memory from word 0, released 16 bytes at a time.
constexpr Exchange kProgramMemory{
    .opening = kFrame14,
    .letters = "rsp",
    .fields = {Field::arg(0, 2)},
    .reply = ReplyForm::Bytes,
    .length = Count::of(0, 2, 1),
    .ack = AckPolicy::newMultiple(16),
    .bound = link::kData,
    .endMark = true,
};

// 14-bit: one word (argument 1) written at a position of the program walk (argument 0); the
// board answers "@", or "*" and the word the chip holds instead.
constexpr Exchange kWriteWord{
    .opening = kFrame14,
    .letters = "bw",
    .fields = {Field::arg(0, 2), Field::arg(1, 2)},
    .reply = ReplyForm::Bytes,
    .length = Count::fixed(1),
    .endMark = true,
};
constexpr Exchange kReadWord{
    .opening = kFrame14,
    .letters = "br",
    .fields = {Field::arg(0, 2)},
    .reply = ReplyForm::Bytes,
    .length = Count::fixed(3),
    .endMark = true,
};

// PIC18: argument 0 bytes of program memory from address 0 (the value sent is the address
// plus one), taken in chunks of 16.
constexpr Exchange kPic18Program{
    .opening = kFramePic18,
    .letters = "Xrsp",
    .fields = {Field::fixed(0x000001, 3), Field::arg(0, 3)},
    .reply = ReplyForm::Bytes,
    .length = Count::of(0),
    .ack = AckPolicy::chunks(16),
    .bound = Bound::total(3s),
};

// PIC18: the two device ID bytes, DEVID1 and DEVID2.
constexpr Exchange kPic18DeviceId{
    .opening = kFramePic18,
    .letters = "Xrsc",
    .fields = {Field::fixed(0x3FFFFF, 3), Field::fixed(2, 3)},
    .reply = ReplyForm::Bytes,
    .length = Count::fixed(3),
    .bound = link::kData,
    .endMark = true,
};

// PIC18: argument 0 EEPROM bytes from 0 and the end mark, without acknowledgements.
constexpr Exchange kPic18Eeprom{
    .opening = kFramePic18,
    .letters = "Xrsd",
    .fields = {Field::fixed(0x000001, 3), Field::arg(0, 3)},
    .reply = ReplyForm::Bytes,
    .length = Count::of(0, 1, 1),
    .bound = link::kData,
    .endMark = true,
};

sim::BoardConfig holding(const char* chip) {
    sim::BoardConfig config;
    config.chip = *sim::findChipModel(chip);
    return config;
}

sim::Bytes withMark(sim::Bytes bytes) {
    bytes.push_back('@');
    return bytes;
}

class ExchangeRoundTrip : public ::testing::Test {
protected:
    void use(const char* chip) {
        bench = std::make_unique<WireBench>(holding(chip));
        bench->link().MSCom.setPortOpen(true);
    }
    link::Outcome run(const Exchange& row, link::Args args = {}) {
        return link::run(bench->wire(), row, {.args = args, .mode = link::kModeVpp});
    }
    sim::Chip& chip() { return bench->board().chip(); }

    std::unique_ptr<WireBench> bench;
};

} // namespace

TEST_F(ExchangeRoundTrip, FourteenBitProgramMemoryComesBackWordForWord) {
    use("PIC16F877A");
    for (std::uint32_t a = 0; a < chip().programCells(); ++a)
        chip().program(a, static_cast<std::uint16_t>(a * 3));
    const auto words = chip().programCells();
    const auto outcome = run(kProgramMemory, {words});
    ASSERT_EQ(outcome.result, "OK");
    EXPECT_EQ(outcome.bytes, withMark(chip().dump(0, words)));

    bench->clearTranscript();
    ASSERT_EQ(run(kProgramMemory, {8}).result, "OK");
    EXPECT_EQ(bench->transcript(), "> \"nrsp\" 00 08\n< " + sim::renderBytes(chip().dump(0, 8)) +
                                       "\n> \"@\"\n< \"@\"\n");
}

TEST_F(ExchangeRoundTrip, FourteenBitConfigurationWordsHoldTheDeviceId) {
    use("PIC16F877A");
    const auto outcome = run(kConfigurationWords);
    ASSERT_EQ(outcome.result, "OK");
    ASSERT_EQ(outcome.bytes.size(), 17u);
    const auto id = static_cast<std::uint16_t>((outcome.bytes[12] & 0x3F) << 8 | outcome.bytes[13]);
    EXPECT_EQ(id, chip().model().deviceId);
    EXPECT_EQ(outcome.bytes, withMark(chip().dumpWalk(sim::Walk::Configuration, 0, 8)));
}

TEST_F(ExchangeRoundTrip, WordWrittenByOneRowReadsBackThroughAnother) {
    use("PIC16F877A");
    const auto written = run(kWriteWord, {3, 0x1234});
    EXPECT_EQ(written.result, "OK");
    EXPECT_EQ(chip().read(2), 0x1234); // position 3 is program word 2
    const auto read = run(kReadWord, {3});
    ASSERT_EQ(read.result, "OK");
    EXPECT_EQ(read.bytes, (sim::Bytes{0x12, 0x34, '@'}));

    // A bit that is already programmed cannot come back: the board reports what the chip holds.
    const auto refused = run(kWriteWord, {3, 0x3FFF});
    EXPECT_EQ(refused.why, link::Why::NoEndMark);
    EXPECT_EQ(refused.bytes.front(), '*');
}

TEST_F(ExchangeRoundTrip, Pic18ProgramMemoryComesBackInChunks) {
    use("PIC18F4550");
    for (std::uint32_t a = 0; a < 0x2000; ++a)
        chip().program(a, static_cast<std::uint8_t>(a * 7));
    std::vector<std::size_t> progress;
    const auto outcome =
        link::run(bench->wire(), kPic18Program,
                  {.args = {0x2000}, .mode = link::kModeVdd, .progress = [&](std::size_t taken) {
                       progress.push_back(taken);
                   }});
    ASSERT_EQ(outcome.result, "OK");
    EXPECT_EQ(outcome.bytes, chip().dump(0, 0x2000));
    EXPECT_EQ(progress.size(), 0x2000u / 16);
    EXPECT_EQ(progress.back(), 0x2000u);
}

TEST_F(ExchangeRoundTrip, Pic18DeviceIdAndEeprom) {
    use("PIC18F4550");
    chip().writeEeprom(0, 0x5A);
    chip().writeEeprom(2, 0xA5);
    const auto id = run(kPic18DeviceId);
    ASSERT_EQ(id.result, "OK");
    const auto deviceId = static_cast<std::uint16_t>(id.bytes[1] << 8 | id.bytes[0]);
    EXPECT_EQ(deviceId & 0xFFE0, *chip().model().deviceId & 0xFFE0);
    const auto eeprom = run(kPic18Eeprom, {4});
    ASSERT_EQ(eeprom.result, "OK");
    EXPECT_EQ(eeprom.bytes, (sim::Bytes{0x5A, 0xFF, 0xA5, 0xFF, '@'}));
    EXPECT_EQ(bench->transcript(), "> \"nXrsc?\" FF FF 00 00 02\n< " +
                                       sim::renderBytes(std::span(id.bytes).first(2)) +
                                       " \"@\"\n> \"nXrsd\" 00 00 01 00 00 04\n< \"Z\" FF A5 "
                                       "FF \"@\"\n");
}
