// The PIC12F683's calibration selectors: each calibration word to the items its three
// selectors show, the lists and their set-up at device selection.
#include "families/midrange14/Profiles.h"
#include "families/midrange14/SignMagnitudeCalibration.h"
#include "families/midrange14/configblock/ConfigBlock.h"

#include "F683Bench.h"

#include <gtest/gtest.h>

namespace corvex::families::midrange14 {
namespace {

// The number an FCAL item shows.
int shownNumber(const std::string& item) {
    return std::stoi(item);
}

// Every FCAL field, sign bit 12 over magnitude bits 11-6, selects the item that shows its
// signed value; the field 0x40 (minus zero) shows 0, as 0x00 does.
TEST(SignMagnitudeCalibration, EveryFcalFieldToItsItemAndBack) {
    const std::vector<std::string> items = signedFcalItems();
    ASSERT_EQ(items.size(), 128u);
    for (unsigned field = 0; field < 128; ++field) {
        const int index = signMagnitudeItemsOf(static_cast<std::uint16_t>(field << 6)).fcal;
        const int magnitude = static_cast<int>(field & 0x3F);
        const int value = (field & 0x40) != 0 ? -magnitude : magnitude;
        ASSERT_GE(index, 1) << field;
        ASSERT_LE(index, 127) << field;
        EXPECT_EQ(shownNumber(items[static_cast<std::size_t>(index)]), value) << field;
    }
    EXPECT_EQ(signMagnitudeItemsOf(0x1000).fcal, 64);
    EXPECT_EQ(items[0], "-64 (最小値)");
    EXPECT_EQ(items[63], "-1");
    EXPECT_EQ(items[64], "0 (中央値)");
    EXPECT_EQ(items[127], "63 (最代値)");
}

TEST(SignMagnitudeCalibration, WordsToItems) {
    struct Case {
        std::uint16_t word;
        int bod, por, fcal;
    };
    for (const Case& c : {Case{0x0FDF, 7, 3, 127}, Case{0x0FFF, 7, 3, 127}, Case{0x1000, 0, 0, 64},
                          Case{0x1040, 0, 0, 63}, Case{0x1FC0, 0, 0, 1}, Case{0x215A, 2, 3, 69}}) {
        const SignMagnitudeItems items = signMagnitudeItemsOf(c.word);
        EXPECT_EQ(items.bod, c.bod) << std::hex << c.word;
        EXPECT_EQ(items.por, c.por) << std::hex << c.word;
        EXPECT_EQ(items.fcal, c.fcal) << std::hex << c.word;
    }
}

// Selection: tab 4 alone, the largest items, everything disabled.
TEST(SignMagnitudeCalibration, DeviceSelection) {
    test::F683Bench bench;
    auto& main = bench.main();
    auto& info = main.SSTab_MCU_Information;
    EXPECT_EQ(info.Tab(), 4);
    for (int tab = 0; tab < 10; ++tab)
        EXPECT_EQ(info.TabVisible(tab), tab == 4) << tab;
    EXPECT_EQ(main.Cmb_BOD_Calib.Text(), "7  (最大値)");
    EXPECT_EQ(main.Cmb_POR_Calib.Text(), "3  (最大値)");
    EXPECT_EQ(main.Cmb_FCAL_Calib.Text(), "63 (最代値)");
    EXPECT_EQ(main.Cmb_BOD_Calib.ListCount(), 8);
    EXPECT_EQ(main.Cmb_POR_Calib.ListCount(), 4);
    EXPECT_EQ(main.Cmb_FCAL_Calib.ListCount(), 128);
    for (const forms::Control* control :
         {static_cast<const forms::Control*>(&main.Cmb_BOD_Calib),
          static_cast<const forms::Control*>(&main.Cmb_POR_Calib),
          static_cast<const forms::Control*>(&main.Cmb_FCAL_Calib),
          static_cast<const forms::Control*>(&main.Chk_12F_CalibData_Select)})
        EXPECT_FALSE(control->Enabled());
    EXPECT_TRUE(info.Visible());
    EXPECT_TRUE(main.Frame2.Visible());
}

} // namespace
} // namespace corvex::families::midrange14
