// Program memory through the write latches: a row is programmed when its last latch is
// loaded, when loading moves to another row or when the loading ends.
#include "sim/WriteLatches.h"
#include "sim/ChipCatalog.h"

#include <gtest/gtest.h>

namespace corvex::sim {
namespace {

class WriteLatchesTest : public ::testing::Test {
protected:
    Chip chip{*findChipModel("PIC16F877A")}; // rows of 8 words
    WriteLatches latches{chip};
};

TEST_F(WriteLatchesTest, RowIsProgrammedWhenItsLastLatchIsLoaded) {
    for (std::uint32_t a = 8; a < 15; ++a) {
        EXPECT_EQ(latches.load(chip, a, static_cast<std::uint16_t>(a)).cycles, 0u);
        EXPECT_EQ(chip.read(a), 0x3FFF) << "still in the latches";
    }
    const LatchCycles last = latches.load(chip, 15, 15);
    EXPECT_EQ(last.cycles, 1u);
    EXPECT_TRUE(last.ok());
    for (std::uint32_t a = 8; a < 16; ++a)
        EXPECT_EQ(chip.read(a), a);
    EXPECT_EQ(latches.flush(chip).cycles, 0u) << "nothing left";
}

TEST_F(WriteLatchesTest, ALoadIntoAnotherRowProgramsTheRowBefore) {
    latches.load(chip, 3, 0x1111);
    const LatchCycles moved = latches.load(chip, 9, 0x2222);
    EXPECT_EQ(moved.cycles, 1u);
    EXPECT_EQ(chip.read(3), 0x1111);
    EXPECT_EQ(chip.read(2), 0x3FFF) << "an unloaded latch changes nothing";
    EXPECT_EQ(chip.read(9), 0x3FFF);
    EXPECT_EQ(latches.flush(chip).cycles, 1u);
    EXPECT_EQ(chip.read(9), 0x2222);
}

TEST_F(WriteLatchesTest, AFailedCellIsNamed) {
    chip.program(5, 0x0F0F);
    latches.load(chip, 4, 0x0000);
    latches.load(chip, 5, 0x3030);
    const LatchCycles done = latches.flush(chip);
    EXPECT_FALSE(done.ok());
    EXPECT_EQ(done.failedAt, 5u);
    EXPECT_EQ(chip.read(4), 0x0000) << "the rest of the row is programmed";
}

TEST(WriteLatchesOneWide, EachLoadProgramsItsCell) {
    Chip chip(*findChipModel("PIC16F84A"));
    WriteLatches latches(chip);
    EXPECT_EQ(latches.load(chip, 7, 0x2805).cycles, 1u);
    EXPECT_EQ(chip.read(7), 0x2805);
}

TEST(WriteLatchesPic18, RowsAreTheWriteBuffer) {
    Chip chip(*findChipModel("PIC18F4550")); // 32-byte write buffer
    WriteLatches latches(chip);
    for (std::uint32_t a = 0; a < 31; ++a)
        latches.load(chip, a, 0x00);
    EXPECT_EQ(chip.read(30), 0xFF);
    EXPECT_EQ(latches.load(chip, 31, 0x00).cycles, 1u);
    EXPECT_EQ(chip.read(30), 0x00);
}

} // namespace
} // namespace corvex::sim
