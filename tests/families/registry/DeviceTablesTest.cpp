// A device is known to the program in several tables: the dispatch rows of the operation
// commands, the built family modules, the identity tables of their sheets, the device groups of
// device selection and the device list (data/device6.ini). These tests fail when a name is in
// one and missing in another. The modules that are not built yet are one list here; the issue
// that builds a module takes it off the list.
#include "device/model/DeviceGroups.h"
#include "device/model/DeviceListRead.h"
#include "families/registry/FamilyModules.h"
#include "support/DeviceFile.h"
#include "ui/ops/OperationDispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace corvex {
namespace {

using families::FamilyModule;

// The modules that the tables name and that are not built yet: their devices are refused by
// the operation commands unless the board's own algorithms program them.
// Empty while every module is built; the checks still run over it.
constexpr std::array<std::string_view, 0> kNotBuiltYet{};

// Names of the dispatch table that the device list does not have: the PIC12C518 and
// PIC12C519 are named with the PIC12C5XXX parts, the list has their PIC12CE versions.
constexpr std::string_view kNotInDeviceList[] = {"PIC12C518", "PIC12C519"};

bool contains(const auto& range, std::string_view name) {
    return std::ranges::find(range, name) != std::ranges::end(range);
}

bool built(std::string_view module) {
    return families::familyModuleNamed(module) != nullptr;
}

// Every module name a table uses, with the table it comes from and whether the table names
// its Device_Init.
struct NamedModule {
    std::string_view module;
    std::string where;
    bool setUp = false;
};

std::vector<NamedModule> modulesNamedByTheTables() {
    std::vector<NamedModule> named;
    for (const ui::DispatchRow& row : ui::dispatchRows()) {
        const std::string where = "dispatch row of " + std::string(row.names.front());
        named.push_back({row.module, where});
        for (const ui::Cell& cell : row.cells)
            for (const ui::CellStep& step : cell)
                if (step.kind == ui::CellStep::Kind::Call && !step.module.empty())
                    named.push_back({step.module, where});
    }
    for (DeviceGroup group : deviceGroups())
        named.push_back({familyInitModuleOf(group),
                         "device group of " + std::string(deviceNamesOf(group).front()), true});
    for (const ui::DispatchRow& row : ui::dispatchRows())
        for (std::string_view name : row.names)
            if (!lateInitModuleOf(name).empty())
                named.push_back(
                    {lateInitModuleOf(name), "late set-up of " + std::string(name), true});
    return named;
}

std::set<std::string_view> dispatchNames() {
    std::set<std::string_view> names;
    for (const ui::DispatchRow& row : ui::dispatchRows())
        names.insert(row.names.begin(), row.names.end());
    return names;
}

std::set<std::string_view> dispatchNamesOf(std::string_view module) {
    std::set<std::string_view> names;
    for (const ui::DispatchRow& row : ui::dispatchRows())
        if (row.module == module)
            names.insert(row.names.begin(), row.names.end());
    return names;
}

TEST(DeviceTables, EveryModuleTheTablesNameIsBuiltOrListedAsNotBuiltYet) {
    std::set<std::string_view> named;
    for (const NamedModule& entry : modulesNamedByTheTables()) {
        named.insert(entry.module);
        EXPECT_NE(built(entry.module), contains(kNotBuiltYet, entry.module))
            << entry.module << " (" << entry.where
            << ") must be built or listed as not built yet, not both";
    }
    for (std::string_view module : kNotBuiltYet)
        EXPECT_TRUE(named.contains(module)) << module << " is listed but no table names it";
    for (const FamilyModule* module : families::builtModules())
        EXPECT_FALSE(dispatchNamesOf(module->name).empty())
            << module->name << " is built but no dispatch row names it";
}

TEST(DeviceTables, EveryDispatchNameIsInTheDeviceList) {
    const DeviceListRead list = readDeviceList(test::deviceFileText());
    ASSERT_FALSE(list.error.has_value());
    for (std::string_view name : dispatchNames())
        EXPECT_NE(contains(list.names, name), contains(kNotInDeviceList, name))
            << name << " is in the dispatch table; the device list must have it";
}

TEST(DeviceTables, EveryGroupedDeviceHasADispatchRow) {
    const std::set<std::string_view> names = dispatchNames();
    for (DeviceGroup group : deviceGroups()) {
        EXPECT_FALSE(deviceNamesOf(group).empty());
        for (std::string_view name : deviceNamesOf(group))
            EXPECT_TRUE(names.contains(name)) << name << " is grouped but has no dispatch row";
    }
}

TEST(DeviceTables, BuiltModulesFillTheSlotsTheirTablesCall) {
    for (const ui::DispatchRow& row : ui::dispatchRows())
        for (const ui::Cell& cell : row.cells)
            for (const ui::CellStep& step : cell) {
                if (step.kind != ui::CellStep::Kind::Call)
                    continue;
                const FamilyModule* module =
                    families::familyModuleNamed(step.module.empty() ? row.module : step.module);
                if (module) {
                    EXPECT_NE(module->*step.slot, nullptr)
                        << module->name << " leaves a slot empty that the dispatch row of "
                        << row.names.front() << " calls";
                }
            }
    std::set<std::string_view> setUps;
    for (const NamedModule& named : modulesNamedByTheTables())
        if (named.setUp)
            setUps.insert(named.module);
    for (const FamilyModule* module : families::builtModules())
        EXPECT_EQ(module->Device_Init != nullptr, setUps.contains(module->name))
            << module->name << ": a Device_Init slot and a device group naming it go together";
}

TEST(DeviceTables, SheetsIdentifyTheDevicesOfTheirRows) {
    for (const FamilyModule* module : families::builtModules()) {
        if (module->deviceIds.empty())
            continue;
        std::set<std::string_view> identified;
        for (const families::DeviceId& id : module->deviceIds) {
            EXPECT_TRUE(identified.insert(id.device).second) << id.device << " twice";
            EXPECT_GT(id.field, 0u) << id.device;
        }
        EXPECT_EQ(identified, dispatchNamesOf(module->name)) << module->name;
    }
}

} // namespace
} // namespace corvex
