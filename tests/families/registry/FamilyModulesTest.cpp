#include "families/registry/FamilyModules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace corvex;

TEST(FamilyModules, NamesAreUniqueAndFoundOnlyExactly) {
    std::set<std::string> names;
    for (const families::FamilyModule* module : families::builtModules()) {
        ASSERT_NE(module, nullptr);
        EXPECT_FALSE(module->name.empty());
        EXPECT_TRUE(names.insert(std::string(module->name)).second) << module->name;
        EXPECT_EQ(families::familyModuleNamed(module->name), module);
    }
    EXPECT_EQ(families::familyModuleNamed(""), nullptr);
    EXPECT_EQ(families::familyModuleNamed("PIC16F84A"), nullptr);
}
