// A device is known to the program by one row of the device table (data/devices/devices.csv):
// its module, dispatch variant, set-up group, ID record and traits. These tests walk that table
// against what it names: the device list (data/device6.ini), the built family modules of the
// registry with their slots and the device IDs their sheets check, the dispatch rows, the
// set-ups of device selection, and the emulator's chips with their calibration words. A row
// that is incomplete, or a name forgotten in one of them, fails here.
#include "device/model/DeviceGroups.h"
#include "device/model/DeviceListRead.h"
#include "device/model/DeviceTable.h"
#include "device/model/DeviceValueMapping.h"
#include "families/registry/FamilyModules.h"
#include "link/ops/EraseCodes.h"
#include "sim/ChipFacts.h"
#include "support/DeviceFile.h"
#include "ui/ops/OperationDispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace corvex {
namespace {

using families::FamilyModule;

// The algorithm keys of the one-time-programmable chips: the board's own algorithms program
// them without an erase.
constexpr std::string_view kOneTimeKeys[] = {"12C5", "12C6", "5X18", "5X28", "EPROM", "EPROM2"};

bool contains(const auto& range, std::string_view name) {
    return std::ranges::find(range, name) != std::ranges::end(range);
}

const FamilyModule* moduleOf(const DeviceRow& row) {
    return families::familyModuleNamed(row.module);
}

// The rows of the table that name a module.
std::vector<const DeviceRow*> rowsWithAModule() {
    std::vector<const DeviceRow*> rows;
    for (const DeviceRow& row : deviceTable())
        if (!row.module.empty())
            rows.push_back(&row);
    return rows;
}

std::set<std::string_view> devicesOf(std::string_view module) {
    std::set<std::string_view> names;
    for (const DeviceRow& row : deviceTable())
        if (row.module == module)
            names.insert(row.name);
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

// Every name once; the device list holds exactly the rows not marked unlisted, with the
// algorithm key of their row.
TEST(DeviceTables, TheTableAndTheDeviceListHoldTheSameDevices) {
    const std::string deviceFile = test::deviceFileText();
    const DeviceListRead list = readDeviceList(deviceFile);
    ASSERT_FALSE(list.error.has_value());
    std::set<std::string_view> names;
    for (const DeviceRow& row : deviceTable()) {
        EXPECT_FALSE(row.name.empty());
        EXPECT_TRUE(names.insert(row.name).second) << row.name << " twice in the table";
        const bool unlisted = row.has(DeviceTrait::Unlisted);
        EXPECT_NE(contains(list.names, row.name), unlisted)
            << row.name
            << (unlisted ? " is marked unlisted but the device list has it"
                         : " is missing from the device list");
        if (!unlisted) {
            EXPECT_EQ(algorithmKeyOf(deviceFile, row.name), row.pgmType) << row.name;
        }
    }
    for (const std::string& name : list.names)
        EXPECT_TRUE(names.contains(name)) << name << " is in the device list, not in the table";
}

// Three traits follow the device's name, as the program has always told them: a new row of
// such a name must carry them. Blank skip: the PIC10F, PIC12F, PIC16F, PIC18F and QX-BRD names;
// enhanced midrange: four digits beginning with 1 after PIC12F, PIC16F, PIC12LF or PIC16LF;
// the baseline description: the PIC12C5 and PIC12F5 names.
TEST(DeviceTables, TraitsThatFollowTheNameMatchIt) {
    const auto startsWithAny = [](std::string_view name, auto... prefixes) {
        return (name.starts_with(prefixes) || ...);
    };
    for (const DeviceRow& row : deviceTable()) {
        const std::string_view name = row.name;
        EXPECT_EQ(row.has(DeviceTrait::BlankSkip),
                  startsWithAny(name, "PIC12F", "PIC16F", "QX-BRD", "PIC10F", "PIC18F"))
            << name << ": blankSkip";
        std::string_view number = name.substr(std::min<std::size_t>(name.size(), 5));
        const bool midrangeName = startsWithAny(name, "PIC12F", "PIC16F", "PIC12LF", "PIC16LF");
        number.remove_prefix(std::min(number.find_first_of("0123456789"), number.size()));
        const bool enhanced =
            midrangeName && number.size() == 4 && number.front() == '1' &&
            std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
        EXPECT_EQ(row.has(DeviceTrait::EnhancedMidrange), enhanced) << name << ": enhancedMidrange";
        EXPECT_EQ(row.has(DeviceTrait::BaselineDescription),
                  startsWithAny(name, "PIC12C5", "PIC12F5"))
            << name << ": baselineDescription";
    }
}

// A device's module is built and has a dispatch row for the device's variant; every module a
// cell or a set-up names is built; every built module, and every dispatch row, serves a device.
TEST(DeviceTables, EveryModuleTheTablesNameIsBuilt) {
    std::set<std::pair<std::string_view, std::string_view>> used;
    for (const DeviceRow* row : rowsWithAModule()) {
        EXPECT_NE(moduleOf(*row), nullptr) << row->name << ": " << row->module << " is not built";
        EXPECT_NE(ui::dispatchRowOf(row->name), nullptr)
            << row->name << ": no dispatch row for " << row->module << " " << row->variant;
        used.emplace(row->module, row->variant);
    }
    for (const ui::DispatchRow& row : ui::dispatchRows()) {
        EXPECT_TRUE(used.contains({row.module, row.variant}))
            << "no device takes the dispatch row of " << row.module << " " << row.variant;
        for (const ui::Cell& cell : row.cells)
            for (const ui::CellStep& step : cell)
                if (step.kind == ui::CellStep::Kind::Call && !step.module.empty()) {
                    EXPECT_NE(families::familyModuleNamed(step.module), nullptr)
                        << step.module << " (a cell of " << row.module << ") is not built";
                }
    }
    for (DeviceGroup group : deviceGroups())
        EXPECT_NE(families::familyModuleNamed(familyInitModuleOf(group)), nullptr)
            << familyInitModuleOf(group) << " (a device group's set-up) is not built";
    std::set<std::string_view> registered;
    for (const FamilyModule* module : families::builtModules()) {
        EXPECT_TRUE(registered.insert(module->name).second) << module->name << " twice";
        EXPECT_FALSE(devicesOf(module->name).empty())
            << module->name << " is built but no device of the table names it";
    }
}

// Without a module a device goes to the board's own algorithms, which program a flash chip
// only when they know its erase.
TEST(DeviceTables, EveryListedDeviceWithoutAModuleIsOneTheBoardPrograms) {
    const std::string deviceFile = test::deviceFileText();
    for (const DeviceRow& row : deviceTable()) {
        if (!row.module.empty() || row.has(DeviceTrait::Unlisted))
            continue;
        const std::string key = algorithmKeyOf(deviceFile, row.name);
        EXPECT_TRUE(contains(kOneTimeKeys, key) || link::boardErasesChip(row.name))
            << row.name << " (" << key
            << ") has no module, and the board's own algorithms cannot erase it";
    }
}

// The devices of one dispatch row share one set-up, a module with a Device_Init sets up its own
// devices, and a device with a set-up group has a module.
TEST(DeviceTables, EveryDeviceOfARowGetsTheSetUpOfItsRow) {
    std::map<const ui::DispatchRow*, std::string_view> first;
    for (const DeviceRow& row : deviceTable()) {
        if (row.module.empty()) {
            EXPECT_EQ(setUpOf(row.name), "") << row.name << " has a set-up but no module";
            continue;
        }
        const ui::DispatchRow* dispatch = ui::dispatchRowOf(row.name);
        const auto [other, added] = first.emplace(dispatch, row.name);
        EXPECT_EQ(setUpOf(row.name), setUpOf(other->second))
            << row.name << " is set up otherwise than " << other->second << ", in the same row";
        const FamilyModule* module = moduleOf(row);
        if (module && module->Device_Init) {
            EXPECT_EQ(setUpOf(row.name), row.module)
                << row.name << ": its module's Device_Init must set it up";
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
                        << row.module << " " << row.variant << " calls";
                }
            }
    std::set<std::string_view> setUps;
    for (DeviceGroup group : deviceGroups())
        setUps.insert(familyInitModuleOf(group));
    for (const DeviceRow& row : deviceTable())
        if (!lateInitModuleOf(row.name).empty())
            setUps.insert(lateInitModuleOf(row.name));
    for (const FamilyModule* module : families::builtModules())
        EXPECT_EQ(module->Device_Init != nullptr, setUps.contains(module->name))
            << module->name << ": a Device_Init slot and a set-up naming it go together";
}

// A module that tells its devices by the device field of the chip's ID word takes the field
// from the device table: each of its devices has a device ID there, without revision bits and
// with a device field.
TEST(DeviceTables, DevicesOfModulesThatCheckTheIdWordHaveADeviceId) {
    for (const FamilyModule* module : families::builtModules()) {
        if (module->deviceIdShift == 0)
            continue;
        const unsigned revisionBits = (1u << module->deviceIdShift) - 1;
        for (std::string_view device : devicesOf(module->name)) {
            const DeviceRow* row = deviceRowOf(device);
            EXPECT_GT(row->devid >> module->deviceIdShift, 0u)
                << device << ": " << module->name << " tells its devices by their device ID";
            EXPECT_EQ(row->devid & revisionBits, 0u) << device << ": revision bits in its devid";
        }
    }
}

// The emulated chip of every device with a module holds as many calibration words as the
// module's sheet keeps, each with a factory value apart from the erased word, so that a lost
// calibration word shows in a round trip; device selection sets up their panel.
TEST(DeviceTables, EmulatedChipsHoldTheCalibrationWordsOfTheirSheets) {
    const std::string deviceFile = test::deviceFileText();
    for (const DeviceRow* row : rowsWithAModule()) {
        const FamilyModule* module = moduleOf(*row);
        if (!module || row->has(DeviceTrait::Unlisted))
            continue;
        const std::vector<std::uint16_t> words = emulatedCalibrationWords(deviceFile, row->name);
        EXPECT_EQ(words.size(), module->calibrationWords) << row->name;
        for (std::uint16_t word : words)
            EXPECT_NE(word, 0x3FFF) << row->name;
        if (module->calibrationWords > 0) {
            EXPECT_FALSE(setUpOf(row->name).empty())
                << row->name << ": its calibration words need the device panel's set-up";
        }
    }
}

} // namespace
} // namespace corvex
