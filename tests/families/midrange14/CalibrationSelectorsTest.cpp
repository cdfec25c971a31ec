#include "families/midrange14/CalibrationSelectors.h"

#include <gtest/gtest.h>

namespace corvex::families::midrange14 {
namespace {

TEST(CalibrationSelectors, FcalListRunsFromPlus63ToMinus64) {
    const std::vector<std::string> items = fcalItems();
    ASSERT_EQ(items.size(), 128u);
    EXPECT_EQ(items[0], "+63 (最大値)");
    EXPECT_EQ(items[1], "+62");
    EXPECT_EQ(items[62], "+1");
    EXPECT_EQ(items[63], "+0  (中央値)");
    EXPECT_EQ(items[64], "-1");
    EXPECT_EQ(items[126], "-63");
    EXPECT_EQ(items[127], "-64 (最小値)");
}

// Every field value a list offers goes to its item and back; values a list lacks have none.
TEST(CalibrationSelectors, EveryListItemSpellsItsFieldAndBack) {
    struct Case {
        const SelectorList* list;
        int values;
        std::vector<int> missing;
    };
    for (const Case& c :
         {Case{&kEightStep, 8, {}}, Case{&kSevenStepBor, 8, {0}}, Case{&kFourStepPor, 4, {}}}) {
        for (int value = 0; value < c.values; ++value) {
            const auto index = indexOfField(*c.list, value);
            if (std::find(c.missing.begin(), c.missing.end(), value) != c.missing.end()) {
                EXPECT_FALSE(index.has_value()) << value;
                continue;
            }
            ASSERT_TRUE(index.has_value()) << value;
            EXPECT_EQ(fieldOfItem(*c.list, c.list->items[*index]), value);
        }
    }
    const std::vector<std::string> fcal = fcalItems();
    for (int field = 0; field < 128; ++field)
        EXPECT_EQ(fcalOfItem(fcal[fcalIndexOf(field)]), field) << field;
}

TEST(CalibrationSelectors, ItemIndexesOfFieldValues) {
    EXPECT_EQ(indexOfField(kEightStep, 4), 3);
    EXPECT_EQ(indexOfField(kEightStep, 0), 4);
    EXPECT_EQ(indexOfField(kEightStep, 2), 6);
    EXPECT_EQ(indexOfField(kFourStepPor, 0), 3);
    EXPECT_EQ(indexOfField(kSevenStepBor, 1), 6);
    EXPECT_EQ(fcalIndexOf(0x40), 127);
    EXPECT_EQ(fcalIndexOf(0x3F), 0);
    EXPECT_EQ(fcalIndexOf(0), 63);
}

TEST(CalibrationSelectors, TextsThatSpellNoValueGiveZero) {
    EXPECT_EQ(fieldOfItem(kEightStep, "12"), 0);
    EXPECT_EQ(fieldOfItem(kEightStep, "1x1"), 0);
    EXPECT_EQ(fieldOfItem(kFourStepPor, "10"), 2);
    EXPECT_EQ(fcalOfItem("abc"), 0);
    EXPECT_EQ(fcalOfItem("-64 (最小値)"), 0x40);
    EXPECT_EQ(fcalOfItem("-1"), 0x7F);
    EXPECT_EQ(fcalOfItem("+0  (中央値)"), 0);
}

// Decoding a word and composing it again gives the word, for every field value of each layout.
TEST(CalibrationSelectors, WordsComposeFromTheirFields) {
    for (int fcal = 0; fcal < 128; ++fcal) {
        for (int por = 0; por < 8; ++por)
            for (int bor = 0; bor < 8; ++bor) {
                const auto word = static_cast<std::uint16_t>(0x2000 | fcal << 6 | por << 3 | bor);
                EXPECT_EQ(calibrationWord1(calibrationFields1(word, PorBor::ThreeBit), 0), word);
                if (por < 4) {
                    EXPECT_EQ(calibrationWord1(calibrationFields1(word, PorBor::TwoBitPor), 0),
                              word);
                }
            }
        const auto fcalOnly = static_cast<std::uint16_t>(0x203F | fcal << 6);
        EXPECT_EQ(calibrationWord1(calibrationFields1(fcalOnly, PorBor::None), 0x3F), fcalOnly);
    }
    for (int wur = 0; wur < 8; ++wur)
        for (int lvd = 0; lvd < 8; ++lvd) {
            const auto word = static_cast<std::uint16_t>(0x3FC0 | wur << 3 | lvd);
            EXPECT_EQ(calibrationWord2(calibrationFields2(word, Word2::WakeUpAndLvd),
                                       Word2::WakeUpAndLvd),
                      word);
        }
    for (int lvd = 0; lvd < 8; ++lvd) {
        const auto word = static_cast<std::uint16_t>(0x3FF8 | lvd);
        EXPECT_EQ(calibrationWord2(calibrationFields2(word, Word2::LvdOnly), Word2::LvdOnly), word);
    }
}

TEST(CalibrationSelectors, WorkedValues) {
    // The defaults: "010" and "010"; "00" and "001"; FCAL "+0".
    EXPECT_EQ(calibrationWord1({0, 2, 2}, 0), 0x2012);
    EXPECT_EQ(calibrationWord1({0, 0, 1}, 0), 0x2001);
    EXPECT_EQ(calibrationWord1({0, 0, 0}, 0x3F), 0x203F);
    EXPECT_EQ(calibrationWord2({0, 0}, Word2::WakeUpAndLvd), 0x3FC0);
    EXPECT_EQ(calibrationWord2({7, 7}, Word2::WakeUpAndLvd), 0x3FFF);
    EXPECT_EQ(calibrationWord2({7, 0}, Word2::WakeUpAndLvd), 0x3FF8);
    // LVD alone: bits 13-3 set whatever WUR would say; "010" gives 0x3FFA.
    EXPECT_EQ(calibrationWord2({0, 2}, Word2::LvdOnly), 0x3FFA);
    EXPECT_EQ(calibrationFields2(0x3FC5, Word2::LvdOnly).wur, 0);
    EXPECT_EQ(calibrationWord1({fcalOfItem("-64 (最小値)"), 0, 0}, 0), 0x3000);
    EXPECT_EQ(calibrationWord1({fcalOfItem("-1"), 0, 0}, 0), 0x3FC0);
}

} // namespace
} // namespace corvex::families::midrange14
