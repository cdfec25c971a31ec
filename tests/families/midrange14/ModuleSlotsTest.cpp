// The slots of the 14-bit modules follow from their sheets: the EEPROM steps from the sheet's
// EEPROM reach, the extended window's sequences from the reach and from whether the program-
// memory button runs the whole programming run.
#include "families/midrange14/Modules.h"

#include <gtest/gtest.h>

namespace corvex::families::midrange14 {
namespace {

TEST(ModuleSlots, FollowTheSheet) {
    struct Case {
        const FamilyModule* module;
        bool eepromSteps, eepromSequence, areaSequence;
    };
    const Case cases[] = {
        {&kModulePIC16F6XX, true, true, true},    {&kModulePIC16F785, true, true, true},
        {&kModulePIC16F877A, true, true, true},   {&kModulePIC16F716, true, false, true},
        {&kModulePIC16F7X7, false, false, false},
    };
    for (const Case& c : cases) {
        const FamilyModule& m = *c.module;
        for (Procedure step : {m.Erase_EE, m.Write_EE, m.Verify_EE, m.Read_EE})
            EXPECT_EQ(step != nullptr, c.eepromSteps) << m.name;
        EXPECT_EQ(m.Write_EE_All != nullptr, c.eepromSequence) << m.name;
        EXPECT_EQ(m.Write_PGM_CFG != nullptr, c.areaSequence) << m.name;
        for (Procedure slot : {m.Blank_All, m.Verify_All, m.Program_All, m.Read_All, m.Chip_Erase,
                               m.Erase_PGM, m.Write_PGM, m.Verify_PGM, m.Read_PGM, m.Read_CFG})
            EXPECT_NE(slot, nullptr) << m.name;
    }
}

} // namespace
} // namespace corvex::families::midrange14
