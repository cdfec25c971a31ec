// A device is known to the program in several tables: the dispatch rows of the operation
// commands, the built family modules, the identity tables of their sheets, the device groups of
// device selection and the device list (data/device6.ini); the emulator knows its chip's
// calibration words. These tests fail when a name is in one and missing in another.
#include "device/model/DeviceGroups.h"
#include "device/model/DeviceListRead.h"
#include "device/model/DeviceValueMapping.h"
#include "families/midrange14/Profiles.h"
#include "families/midrange14/Profiles87x.h"
#include "families/registry/FamilyModules.h"
#include "link/ops/EraseCodes.h"
#include "sim/ChipFacts.h"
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

// Names of the dispatch table that the device list does not have: the PIC12C518 and
// PIC12C519 are named with the PIC12C5XXX parts, the list has their PIC12CE versions.
constexpr std::string_view kNotInDeviceList[] = {"PIC12C518", "PIC12C519"};

// The algorithm keys of the one-time-programmable chips: the board's own algorithms program
// them without an erase.
constexpr std::string_view kOneTimeKeys[] = {"12C5", "12C6", "5X18", "5X28", "EPROM", "EPROM2"};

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

// The algorithm key of a device of the device list (deviceFile, its text).
std::string algorithmKeyOf(std::string_view deviceFile, std::string_view device) {
    const auto description = readDeviceDescription(deviceFile, device, false);
    return description ? description.value->values.PGM_TYPE : std::string{};
}

// The calibration words of the emulated chip of device (none for a device the emulator does
// not know).
std::vector<std::uint16_t> emulatedCalibrationWords(std::string_view deviceFile,
                                                    std::string_view device) {
    const std::string key = algorithmKeyOf(deviceFile, device);
    const std::optional<sim::AlgorithmFacts> facts = sim::algorithmFacts(key);
    return facts ? sim::familyFacts(device, key, *facts).calibration : std::vector<std::uint16_t>{};
}

// The module whose Device_Init device selection runs for a device ("" for none): its own late
// set-up, else its group's.
std::string_view setUpOf(std::string_view device) {
    const std::string_view late = lateInitModuleOf(device);
    return late.empty() ? familyInitModuleOf(deviceGroupOf(device)) : late;
}

std::set<std::string_view> dispatchNamesOf(std::string_view module) {
    std::set<std::string_view> names;
    for (const ui::DispatchRow& row : ui::dispatchRows())
        if (row.module == module)
            names.insert(row.names.begin(), row.names.end());
    return names;
}

TEST(DeviceTables, EveryModuleTheTablesNameIsBuilt) {
    for (const NamedModule& entry : modulesNamedByTheTables())
        EXPECT_TRUE(built(entry.module)) << entry.module << " (" << entry.where << ") is not built";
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

// Without a row a device goes to the board's own algorithms, which program a flash chip only
// when they know its erase.
TEST(DeviceTables, EveryListedDeviceWithoutARowIsOneTheBoardPrograms) {
    const std::string deviceFile = test::deviceFileText();
    const DeviceListRead list = readDeviceList(deviceFile);
    ASSERT_FALSE(list.error.has_value());
    const std::set<std::string_view> names = dispatchNames();
    for (const std::string& name : list.names) {
        if (names.contains(name))
            continue;
        const std::string key = algorithmKeyOf(deviceFile, name);
        EXPECT_TRUE(contains(kOneTimeKeys, key) || link::boardErasesChip(name))
            << name << " (" << key
            << ") has no dispatch row, and the board's own algorithms cannot erase it";
    }
}

TEST(DeviceTables, EveryGroupedDeviceHasADispatchRow) {
    const std::set<std::string_view> names = dispatchNames();
    for (DeviceGroup group : deviceGroups()) {
        EXPECT_FALSE(deviceNamesOf(group).empty());
        for (std::string_view name : deviceNamesOf(group))
            EXPECT_TRUE(names.contains(name)) << name << " is grouped but has no dispatch row";
    }
}

// The devices of one row share one set-up, and a module with a Device_Init sets up its own.
TEST(DeviceTables, EveryDeviceOfARowGetsTheSetUpOfItsRow) {
    for (const ui::DispatchRow& row : ui::dispatchRows()) {
        const std::string_view first = row.names.front();
        const FamilyModule* module = families::familyModuleNamed(row.module);
        for (std::string_view name : row.names) {
            EXPECT_EQ(setUpOf(name), setUpOf(first))
                << name << " is set up otherwise than " << first << ", in the same row";
            if (module && module->Device_Init)
                EXPECT_EQ(setUpOf(name), row.module)
                    << name << ": its module's Device_Init must set it up";
        }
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

// The emulated chips of a 14-bit module's devices hold as many calibration words as its sheet
// keeps, each with a factory value apart from the erased word, so that a lost calibration word
// shows in a round trip; device selection sets up their panel. Every emulated chip with
// calibration words is a device of these sheets.
TEST(DeviceTables, EmulatedChipsHoldTheCalibrationWordsOfTheirSheets) {
    using namespace families::midrange14;
    const std::string deviceFile = test::deviceFileText();
    const Profile* sheets[] = {
        &PIC16F6XX, &PIC1XF63X, &PIC12F609,  &PIC12F683,  &PIC16F88X,  &QXBRD887,
        &PIC16F91X, &PIC16F877, &PIC16F877A, &QXBRD877,   &QXBRD877A,  &PIC16F785,
        &PIC16F716, &PIC16F7X7, &PIC16F19xx, &PIC1XF18XX, &PIC16F1939,
    };
    std::set<std::string_view> devices;
    for (const Profile* sheet : sheets) {
        ASSERT_NE(families::familyModuleNamed(sheet->name), nullptr) << sheet->name;
        for (std::string_view device : dispatchNamesOf(sheet->name)) {
            devices.insert(device);
            const std::vector<std::uint16_t> words = emulatedCalibrationWords(deviceFile, device);
            EXPECT_EQ(words.size(), sheet->layout.calibrationWords) << device;
            for (std::uint16_t word : words)
                EXPECT_NE(word, 0x3FFF) << device;
            if (sheet->layout.calibrationWords > 0)
                EXPECT_FALSE(setUpOf(device).empty())
                    << device << ": its calibration words need the device panel's set-up";
        }
    }
    for (std::string_view device : dispatchNames())
        if (!devices.contains(device))
            EXPECT_TRUE(emulatedCalibrationWords(deviceFile, device).empty())
                << device << ": its emulated chip has calibration words that no sheet keeps";
}

} // namespace
} // namespace corvex
