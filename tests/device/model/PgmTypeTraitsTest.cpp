#include "device/model/PgmTypeTraits.h"

#include "platform/FileIo.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

using namespace corvex;
using namespace corvex::pgmtype;

namespace {

TEST(PgmTypeTraits, EveryKeyOfTheDeviceDatabaseHasARow) {
    const auto file = platform::readFile(std::string(CORVEX_DATA) + "/device6.ini");
    ASSERT_EQ(file.status, platform::FileContents::Status::Read);
    std::istringstream lines(file.bytes);
    std::set<std::string> keys;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name, key;
        if (words >> name >> key && name == "PGM_TYPE")
            keys.insert(key);
    }
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys)
        EXPECT_NE(keyOf(key), Key::Unlisted) << key;
}

TEST(PgmTypeTraits, EachKeyHasOneRowThatSpellsIt) {
    for (int k = static_cast<int>(Key::k10F2); k <= static_cast<int>(Key::k18C_01); ++k) {
        const auto key = static_cast<Key>(k);
        EXPECT_FALSE(textOf(key).empty()) << k;
        EXPECT_EQ(keyOf(textOf(key)), key) << textOf(key);
    }
    EXPECT_EQ(textOf(Key::Unlisted), "");
}

TEST(PgmTypeTraits, PredicatesByKeyAndByThePic18Beginning) {
    const struct {
        const char* key;
        bool twelve, fourteen, eeprom, pic18, pic18F, parity;
    } cases[] = {
        {"10F2", true, false, false, false, false, false},
        {"5F28", true, false, false, false, false, false},
        {"12C6", false, true, true, false, false, false},
        {"FLASH2", false, true, false, false, false, false},
        {"EPROM2", false, true, false, false, false, true},
        {"BRD877A", false, true, true, false, false, false},
        {"BRD887", false, true, true, false, false, false},
        {"18F_00", false, false, false, true, true, false},
        {"18C_01", false, false, false, true, false, false},
        // Keys of no row: PIC18 by their beginning, nothing else at all.
        {"18F_99", false, false, false, true, true, false},
        {"18X", false, false, false, true, false, false},
        {"flash0", false, false, false, false, false, false},
        {"", false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(is12Bit(c.key), c.twelve) << c.key;
        EXPECT_EQ(is14Bit(c.key), c.fourteen) << c.key;
        EXPECT_EQ(is14BitWithEeprom(c.key), c.eeprom) << c.key;
        EXPECT_EQ(isPic18(c.key), c.pic18) << c.key;
        EXPECT_EQ(isPic18F(c.key), c.pic18F) << c.key;
        EXPECT_EQ(hasParityBits(c.key), c.parity) << c.key;
    }
}

TEST(PgmTypeTraits, OnlyTheListedPic18KeysGetThePic18Panel) {
    EXPECT_EQ(traitsOf("18F_01").panel, Panel::Pic18);
    EXPECT_EQ(traitsOf("18F_99").panel, Panel::Other);
    EXPECT_EQ(traitsOf("18C_00").panel, Panel::Other);
}

} // namespace
