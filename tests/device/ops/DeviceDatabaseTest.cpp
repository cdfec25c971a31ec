// The shipped device database, data/device6.ini: every device the program serves is listed and
// can be selected, and each section's values are consistent with themselves, with the family
// that reads them and with the chips they describe (gputils and the generator's table).

#include "app/App.h"
#include "core/model/StrToVal.h"
#include "device/model/ConfigRows.h"
#include "device/model/DeviceValueMapping.h"
#include "device/ops/DeviceInfoRead.h"
#include "device/ops/DeviceListLoad.h"
#include "platform/FileIo.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <map>
#include <set>
#include <sys/wait.h>

using namespace corvex;

namespace {

// CORVEX_DATA is a compile-time path. Both device6.ini and the generator script are found under
// it.
const std::string DataFolder = CORVEX_DATA;

// The devices the operation dispatch names, the board-resident algorithms serve and the
// firmware modules are. Left out as chips that do not exist: PIC12F200, PIC12F202, PIC12F220,
// PIC12F222, PIC12C518, PIC12C519, PIC16F885.
const std::vector<std::string> ServedDevices = {
    "PIC12F1822", "PIC12LF1822", "PIC16F1823", "PIC16LF1823", "PIC16F1824", "PIC16LF1824",
    "PIC16F1825", "PIC16LF1825", "PIC16F1826", "PIC16LF1826", "PIC16F1827", "PIC16LF1827",
    "PIC16F1828", "PIC16LF1828", "PIC16F1829", "PIC16LF1829", "PIC16F1933", "PIC16LF1933",
    "PIC16F1934", "PIC16LF1934", "PIC16F1936", "PIC16LF1936", "PIC16F1937", "PIC16LF1937",
    "PIC16F1938", "PIC16LF1938", "PIC16F1939", "PIC16LF1939", "PIC10F200", "PIC10F202", "PIC10F204",
    "PIC10F206", "PIC10F220", "PIC10F222", "PIC12F508", "PIC12F509", "PIC12F510", "PIC16F54",
    "PIC16F57", "PIC16F882", "PIC16F883", "PIC16F884", "PIC16F886", "PIC16F887", "PIC16F913",
    "PIC16F914", "PIC16F916", "PIC16F917", "PIC16F946", "PIC16F737", "PIC16F747", "PIC16F767",
    "PIC16F777", "PIC16F631", "PIC16F677", "PIC16F684", "PIC16F685", "PIC16F687", "PIC16F688",
    "PIC16F689", "PIC16F690", "PIC12F635", "PIC16F636", "PIC16F639", "PIC12F609", "PIC12F615",
    "PIC16F610", "PIC16F616", "PIC12HV609", "PIC12HV615", "PIC16HV610", "PIC16HV616", "PIC16F785",
    "PIC16HV785", "PIC16F716", "PIC12C508", "PIC12C508A", "PIC12C509", "PIC12C509A", "PIC12F683",
    "PIC16F873", "PIC16F874", "PIC16F876", "PIC16F877", "PIC16F873A", "PIC16F874A", "PIC16F876A",
    "PIC16F877A", "QX-BRD877", "QX-BRD877A", "QX-BRD887", "PIC18F252", "PIC18F258", "PIC18F242",
    "PIC18F248", "PIC18F452", "PIC18F8720", "PIC18F1220", "PIC18F1320", "PIC18F1230", "PIC18F2220",
    "PIC18F2320", "PIC18F2420", "PIC18F2431", "PIC18F2450", "PIC18F2455", "PIC18F2515",
    "PIC18F4585", "PIC18F2550", "PIC18F2620", "PIC18F4520", "PIC18F4525", "PIC18F4550",
    "PIC18F2553", "PIC18F2523", "PIC18F2580", "PIC18F2480", "PIC18F2221", "PIC18F2321",
    "PIC18F8722", "PIC18F13K50", "PIC18F14K50", "PIC18LF13K50", "PIC18LF14K50",
    // Served by the board-resident algorithms only.
    "PIC12C672", "PIC12CE674", "PIC12CE518", "PIC12CE519", "PIC12F629", "PIC12F675", "PIC16C54",
    "PIC16C55", "PIC16C56", "PIC16C57", "PIC16C58B", "PIC16C554", "PIC16C558", "PIC16C620",
    "PIC16C620A", "PIC16C621", "PIC16C621A", "PIC16C622", "PIC16C622A", "PIC16C62A", "PIC16C63",
    "PIC16C63A", "PIC16C64", "PIC16C64A", "PIC16C65B", "PIC16C67", "PIC16C71", "PIC16C710",
    "PIC16C711", "PIC16C715", "PIC16C72", "PIC16C73B", "PIC16C74A", "PIC16C76", "PIC16C77",
    "PIC16C84", "PIC16F83", "PIC16F84", "PIC16F84A", "PIC16F627", "PIC16F627A", "PIC16F628",
    "PIC16F628A", "PIC16F648A", "PIC16F630", "PIC16F676", "PIC16F73", "PIC16F74", "PIC16F76",
    "PIC16F77", "PIC16F818", "PIC16F819", "PIC16F87", "PIC16F88", "PIC16F870", "PIC16F871",
    "PIC16F872"};

// The device ID keys (ID word bits 13 to 5) that the socket check expects; 0x1FF for a chip
// without a device ID.
const std::map<std::string, int> SocketKeys = {
    {"PIC12C672", 0x29},  {"PIC12CE674", 0x2F}, {"PIC16C554", 0x1FF}, {"PIC16C558", 0x1FF},
    {"PIC16C620", 0x1FF}, {"PIC16C620A", 0x24}, {"PIC16C621", 0x1FF}, {"PIC16C621A", 0x25},
    {"PIC16C622", 0x1FF}, {"PIC16C622A", 0x27}, {"PIC16C62A", 0x1FF}, {"PIC16C63", 0x1FF},
    {"PIC16C63A", 0x0C},  {"PIC16C64", 0x1FF},  {"PIC16C64A", 0x1FF}, {"PIC16C65B", 0x0E},
    {"PIC16C67", 0x1E},   {"PIC16C71", 0x1FF},  {"PIC16C711", 0x1FF}, {"PIC16C710", 0x1FF},
    {"PIC16C715", 0x1FF}, {"PIC16C72", 0x1FF},  {"PIC16C73B", 0x0D},  {"PIC16C74A", 0x1FF},
    {"PIC16C76", 0x1D},   {"PIC16C77", 0x1F},   {"PIC12F629", 0x7C},  {"PIC12F675", 0x7E},
    {"PIC12F683", 0x23},  {"PIC16F628", 0x3E},  {"PIC16F628A", 0x83}, {"PIC16F648A", 0x88},
    {"PIC16F630", 0x86},  {"PIC16F676", 0x87},  {"PIC16F73", 0x30},   {"PIC16F74", 0x31},
    {"PIC16F76", 0x32},   {"PIC16F77", 0x33},   {"PIC16F819", 0x27},  {"PIC16F84", 0x1FF},
    {"PIC16F84A", 0x2B},  {"PIC16F870", 0x68},  {"PIC16F871", 0x69},  {"PIC16F872", 0x47},
    {"PIC16F873", 0x4B},  {"PIC16F874", 0x49},  {"PIC16F876", 0x4F},  {"PIC16F877", 0x4D},
    {"PIC16F873A", 0x72}, {"PIC16F874A", 0x73}, {"PIC16F876A", 0x70}, {"PIC16F877A", 0x71},
    {"PIC16F88", 0x3B},   {"PIC16F87", 0x39}};

// These PGM_TYPE values mark 12-bit-core devices. Their program size is capped at 0x800 words and
// their config words at 0x0FFF.
const std::set<std::string> TwelveBitKeys = {"10F2", "12C5", "5X18", "5X28", "5F18", "5F28"};
// These are the 14-bit-core PGM_TYPE values. Each listed device must have a type from this set,
// from the 12-bit set, or beginning with "18F", and EachFamilyFindsTheKeysItReads asserts this.
const std::set<std::string> FourteenBitKeys = {"12C6",   "12F6",    "EPROM",    "EPROM2",
                                               "FLASH0", "FLASH4",  "FLASH4.9", "FLASH8",
                                               "BRD877", "BRD877A", "BRD887"};
// Devices of these types must report EEPROM_BYTE 0.
const std::set<std::string> NoEepromKeys = {"10F2", "12C5", "5X18",  "5X28",  "5F18",
                                            "5F28", "12C6", "EPROM", "EPROM2"};
// The allowed PACKAGE values are kept as strings because "28A" is one of them.
const std::set<std::string> Packages = {"8", "18", "28", "28A", "40", "14", "20", "64", "80"};

// A device is classed as PIC18 by its PGM_TYPE prefix, not its name, so board names such as
// QX-BRD877 are classed by their type.
bool isPic18(const DeviceValues& v) {
    return v.PGM_TYPE.starts_with("18F");
}

// One option row of a section: CFGn option setting mask value.
struct OptionRow {
    // word is the digit of the CFGn tag, 1 to 7, and indexes CONFIG_Present and the ConfigWords
    // arrays.
    int word = 0;
    std::string option, setting;
    std::int32_t mask = 0, value = 0;
};

// Only rows whose tag is exactly CFG1 to CFG7 are kept; every other row is skipped. Words 1 to 4
// become option, setting, mask and value, with mask and value parsed by Str_To_Val. For example,
// "CFG2 WDTE ON 8 8" gives word 2, option WDTE, setting ON, mask 8, value 8.
std::vector<OptionRow> optionRows(const DeviceSectionTable& section) {
    std::vector<OptionRow> rows;
    for (const SectionRow& row : section.rows) {
        const std::string& tag = row.words[0];
        if (tag.size() == 4 && tag.starts_with("CFG") && tag[3] >= '1' && tag[3] <= '7')
            rows.push_back({tag[3] - '0', row.words[1], row.words[2],
                            Vb_common::Str_To_Val(row.words[3]),
                            Vb_common::Str_To_Val(row.words[4])});
    }
    return rows;
}

// The settings a freshly selected device's grid shows: for every option of word n the setting
// whose bits the word holds.
std::vector<GridChoice> shownSettings(const std::vector<OptionRow>& rows,
                                      const std::vector<std::string>& gridOptions,
                                      std::int32_t word) {
    // For each grid option, the last row whose masked bits equal its value supplies the setting.
    // For word 0x3FFF, a row with mask 8 and value 8 matches, because 0x3FFF & 8 is 8. An option
    // with no matching row keeps an empty setting, which the caller reports.
    std::vector<GridChoice> grid;
    for (const std::string& option : gridOptions) {
        GridChoice choice{option, ""};
        for (const OptionRow& row : rows) {
            if (row.option == option && (word & row.mask) == row.value)
                choice.setting = row.setting;
        }
        grid.push_back(choice);
    }
    return grid;
}

// The script runs through the shell with its output discarded, and its path is single-quoted so a
// space in DataFolder stays inside one argument. The result is the script's exit status, or -1 if
// it did not exit normally.
int runGenerator(const std::string& command) {
    const std::string line =
        "python3 '" + DataFolder + "/devices/device6.py' " + command + " >/dev/null 2>&1";
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// `command -v` returns 0 only when the shell finds the name. The generator tests use this to skip,
// rather than fail, when a tool is missing.
bool haveTool(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

class DeviceDatabase : public ::testing::Test {
protected:
    // Each test parses the name list from the shipped file. select() then reads sections through
    // the app, whose second folder (the one device6.ini is read from) is DataFolder.
    DeviceDatabase() {
        const auto file = platform::readFile(DataFolder + "/device6.ini");
        text.assign(file.bytes.begin(), file.bytes.end());
        list = readDeviceList(text);
    }

    // Selects the device through the program's own selection read.
    // message holds the reason when the read refused the device.
    const DeviceState& select(const std::string& name) {
        // Device_Info_Read takes the name from Device_Name, so the name is set first. The returned
        // reference is the app's own state and changes with the next select.
        app.device.Device_Name = name;
        Mod_HFGrid::Device_Info_Read(app);
        message.reset();
        if (app.device.Ini_Error != 0)
            message = app.device.Ini_Error_Msg;
        return app.device;
    }

    std::string text;
    DeviceListRead list;
    // t must come before app, which binds to t.app during initialisation.
    test::TestApp t{platform::Folders{"", DataFolder, ""}};
    App& app = t.app;
    std::optional<std::string> message;
};

TEST_F(DeviceDatabase, ListsEveryServedDeviceOnceWithItsVersion) {
    // gtest evaluates the streamed text only when the assertion fails, so error is dereferenced
    // only when it is set. The same holds for *message below.
    ASSERT_FALSE(list.error) << list.error->reason;
    EXPECT_EQ(list.version, "1.00");
    EXPECT_LE(list.names.size(), MaxDevices);
    // Building a set drops repeats, so a size difference means a name is listed more than once.
    const std::set<std::string> listed(list.names.begin(), list.names.end());
    EXPECT_EQ(listed.size(), list.names.size()) << "a device is listed twice";
    for (const std::string& name : ServedDevices)
        EXPECT_TRUE(listed.contains(name)) << name << " is not listed";
}

TEST_F(DeviceDatabase, OrdersDevicesByFamilyAndKeepsVariantsBesideTheirChip) {
    const std::vector<std::string> families = {"PIC10", "PIC12", "PIC16", "PIC18", "QX-BRD"};
    // family returns the index of the first family prefix the name starts with. A name matching
    // none gets families.size() and must sort after every family.
    auto family = [&](const std::string& name) {
        for (std::size_t i = 0; i < families.size(); ++i)
            if (name.starts_with(families[i]))
                return i;
        return families.size();
    };
    for (std::size_t i = 1; i < list.names.size(); ++i)
        EXPECT_LE(family(list.names[i - 1]), family(list.names[i]))
            << list.names[i - 1] << " before " << list.names[i];
    // The base chip's name is built by replacing "LF" or "HV" found at index 3 to 5 with "F". For
    // example, PIC16LF1823 becomes PIC16F1823 and PIC12HV609 becomes PIC12F609. When that base
    // chip is listed, it must come directly before the variant.
    for (std::size_t i = 1; i < list.names.size(); ++i) {
        std::string sibling = list.names[i];
        for (const char* variant : {"LF", "HV"})
            if (auto at = sibling.find(variant, 3); at != std::string::npos && at <= 5)
                sibling.replace(at, 2, "F");
        if (sibling != list.names[i] && std::count(list.names.begin(), list.names.end(), sibling)) {
            EXPECT_EQ(list.names[i - 1], sibling) << list.names[i];
        }
    }
}

// Every listed name is read through the program's own selection. Each must give no message, keep
// its name and fit CMT_Table within MaxCmtRows.
TEST_F(DeviceDatabase, EveryDeviceIsSelectedWithoutAMessage) {
    for (const std::string& name : list.names) {
        const DeviceState& device = select(name);
        EXPECT_FALSE(message) << name << ": " << *message;
        EXPECT_EQ(device.Device_Name, name);
        EXPECT_LE(device.CMT_Table.size(), MaxCmtRows);
    }
}

TEST_F(DeviceDatabase, EachFamilyFindsTheKeysItReads) {
    for (const std::string& name : list.names) {
        SCOPED_TRACE(name);
        const DeviceValues& v = select(name).values;
        ASSERT_FALSE(message);
        // The type must be known before the family-dependent bounds below, so ASSERT stops this
        // device's checks on an unknown type.
        const bool twelve = TwelveBitKeys.contains(v.PGM_TYPE);
        ASSERT_TRUE(twelve || FourteenBitKeys.contains(v.PGM_TYPE) || isPic18(v)) << v.PGM_TYPE;

        EXPECT_TRUE(v.POWER_MODE == "VPP" || v.POWER_MODE == "VDD");
        EXPECT_TRUE(Packages.contains(v.PACKAGE)) << v.PACKAGE;
        EXPECT_TRUE(v.JP2 == "1-2" || v.JP2 == "2-3" || v.JP2 == "NON");
        EXPECT_GT(v.FIRM, 0.0f);
        EXPECT_LE(v.FIRM, 6.76f) << "a newer firmware than the program asks for";
        // The comment starts with a space, the device name and a space, e.g. " PIC16F84A ".
        EXPECT_TRUE(v.COMMENT.starts_with(" " + name + " "));
        // CONFIG_Present is indexed by word number, 1 to 7, and every device must have word 1.
        EXPECT_EQ(v.CONFIG_Present[1], 1);

        // Sizes fit the PC buffers and the core.
        EXPECT_GT(v.PGM_SIZE_WORD, 0);
        // The word-count ceilings are 0x800 for 12-bit devices, 0x10000 for PIC18 and 0x4000 for
        // the rest.
        EXPECT_LE(v.PGM_SIZE_WORD, twelve ? 0x800 : isPic18(v) ? 0x10000 : 0x4000);
        EXPECT_LE(v.EEPROM_BYTE, isPic18(v) ? MaxEepromBytes : 256);
        if (NoEepromKeys.contains(v.PGM_TYPE)) {
            EXPECT_EQ(v.EEPROM_BYTE, 0);
        }

        // The calibration instruction of the chips that keep one at their last address.
        const bool movlw = v.PGM_TYPE == "10F2" || v.PGM_TYPE == "12C5";
        const bool retlw = v.PGM_TYPE == "12F6" || v.PGM_TYPE == "12C6";
        EXPECT_EQ(v.CALIB, movlw ? "movlw 0x80" : retlw ? "retlw 0x80" : "");

        if (isPic18(v)) {
            for (int n = 1; n <= 7; ++n)
                EXPECT_EQ(v.CONFIG_Present[n], 1) << "CONFIG" << n;
            // A PIC18 write buffer must be 8, 16, 32 or 64 bytes and must divide the program size
            // in bytes. For example, 0x4000 words are 0x8000 bytes, a multiple of 64.
            EXPECT_TRUE(v.WRITE_BUFFER_SIZE_BYTE == 8 || v.WRITE_BUFFER_SIZE_BYTE == 16 ||
                        v.WRITE_BUFFER_SIZE_BYTE == 32 || v.WRITE_BUFFER_SIZE_BYTE == 64);
            EXPECT_EQ(v.PGM_SIZE_WORD * 2 % v.WRITE_BUFFER_SIZE_BYTE, 0);
        } else {
            // A CP of zero fails here. ConfigurationRowsAgreeWithTheirOptions also needs a CP row
            // whose value equals v.CP.
            EXPECT_NE(v.CP, 0) << "no CP option";
        }
    }
}

TEST_F(DeviceDatabase, DeviceIdsFollowTheirFamilyRule) {
    for (const std::string& name : list.names) {
        SCOPED_TRACE(name);
        const DeviceValues& v = select(name).values;
        ASSERT_FALSE(message);
        if (isPic18(v)) {
            // PIC18 devices must have a device ID, with DEVID1 0x1F or 0x0F. Other families may
            // have none (Devid_Value 0), but an ID they do have must fit 14 bits with DEVID1 0x1F.
            EXPECT_TRUE(v.DEVID1 == 0x1F || v.DEVID1 == 0x0F) << v.DEVID1;
            EXPECT_NE(v.Devid_Value, 0);
        } else if (v.Devid_Value != 0) {
            EXPECT_EQ(v.DEVID1, 0x1F);
            EXPECT_LE(v.Devid_Value, 0x3FFF) << "a 14-bit device ID word";
        }
        EXPECT_EQ(v.Devid_Rev, 0) << "revision bits in the expected ID";
        if (auto key = SocketKeys.find(name); key != SocketKeys.end()) {
            // Shifting right by 5 drops the low five ID bits to give the socket key, and no ID
            // maps to 0x1FF. For example, PIC16F877A expects 0x71, so its Devid_Value >> 5 must be
            // 0x71 (0x0E20 to 0x0E3F).
            EXPECT_EQ(v.Devid_Value == 0 ? 0x1FF : v.Devid_Value >> 5, key->second);
        }
    }
}

TEST_F(DeviceDatabase, NoTwoChipsShareADeviceId) {
    // A shared ID lets the device check pass the wrong chip. The PIC16F636 and PIC16F639 are one
    // die, the board's firmware modules are the chips they run on, and two EPROM parts carry the
    // IDs of later flash chips (the socket check's table expects them so).
    const std::map<std::string, std::string> sameId = {
        {"PIC16F639", "PIC16F636"}, {"QX-BRD877", "PIC16F877"},  {"QX-BRD877A", "PIC16F877A"},
        {"QX-BRD887", "PIC16F887"}, {"PIC16F685", "PIC16C621A"}, {"PIC16F819", "PIC16C622A"}};
    // The key pairs the PIC18 flag with the ID, so equal numbers in a PIC18 and a non-PIC18 device
    // are not a clash. emplace keeps the first owner, so a later device that resolves to a
    // different chip name fails.
    std::map<std::pair<bool, std::int32_t>, std::string> owner;
    for (const std::string& name : list.names) {
        const DeviceValues& v = select(name).values;
        // Devices with no device ID cannot clash and are skipped.
        if (v.Devid_Value == 0)
            continue;
        const std::string chip = sameId.contains(name) ? sameId.at(name) : name;
        auto [at, fresh] = owner.emplace(std::pair{isPic18(v), v.Devid_Value}, chip);
        EXPECT_EQ(at->second, chip) << name << " has the device ID of " << at->second;
    }
}

TEST_F(DeviceDatabase, ConfigurationRowsAgreeWithTheirOptions) {
    for (const std::string& name : list.names) {
        SCOPED_TRACE(name);
        const DeviceState& device = select(name);
        ASSERT_FALSE(message);
        const DeviceValues& v = device.values;
        const ConfigWords& c = v.config;
        const auto rows = optionRows(device.Device_Section);
        // This is the full width of one config word per family. Non-PIC18 words must default to
        // it.
        const std::int32_t width = isPic18(v)                           ? 0xFFFF
                                   : TwelveBitKeys.contains(v.PGM_TYPE) ? 0x0FFF
                                                                        : 0x3FFF;

        // The first row of an option fixes its word, and any later row in another word fails. Each
        // row's value must lie inside its mask, and its mask inside that word's CFG_Mask.
        std::map<std::string, int> wordOfOption;
        for (const OptionRow& row : rows) {
            auto [at, fresh] = wordOfOption.emplace(row.option, row.word);
            EXPECT_EQ(at->second, row.word) << row.option << " in two words";
            EXPECT_EQ(v.CONFIG_Present[row.word], 1) << row.option;
            EXPECT_EQ(row.value & ~row.mask, 0) << row.option << " " << row.setting;
            EXPECT_EQ(row.mask & ~c.CFG_Mask[row.word], 0) << row.option << " outside the word";
        }

        for (int n = 1; n <= 7; ++n) {
            if (!v.CONFIG_Present[n])
                continue;
            SCOPED_TRACE("CONFIG" + std::to_string(n));
            if (isPic18(v)) {
                // PIC18 words must have no option bits and an Xor equal to the Mask. Other words
                // must default to the full width, use it as Xor, and keep mask and option bits
                // disjoint.
                EXPECT_EQ(c.CFG_Option[n], 0) << "the verifies fail every word with option bits";
                EXPECT_EQ(c.CFG_Mask[n], c.CFG_Xor[n]);
            } else {
                EXPECT_EQ(c.CFG_Default[n], width) << "an erased word reads all ones";
                EXPECT_EQ(c.CFG_Xor[n], width);
                EXPECT_EQ(c.CFG_Mask[n] & c.CFG_Option[n], 0);
            }

            // covered collects the mask of each option's first row in word n. A new option
            // touching bits already taken fails, and later rows of the same option are not counted
            // again.
            std::int32_t covered = 0;
            std::set<std::string> options;
            for (const OptionRow& row : rows) {
                if (row.word != n)
                    continue;
                if (options.insert(row.option).second) {
                    EXPECT_EQ(covered & row.mask, 0) << row.option << " overlaps";
                    covered |= row.mask;
                }
            }
            // The erased word shows one setting of every option, and rebuilding the word from
            // the settings shown gives the word back.
            const auto grid = shownSettings(rows, device.Grid_Options[n], c.CFG_Value[n]);
            for (const GridChoice& choice : grid)
                EXPECT_FALSE(choice.setting.empty()) << choice.option << " shows no setting";
            // CFG_Word_Rebuild turns the shown settings back into word n. Getting CFG_Value[n]
            // back proves that the rows and the grid agree.
            EXPECT_EQ(Mod_HFGrid::CFG_Word_Rebuild(c, n, device.Device_Section, grid),
                      c.CFG_Value[n]);
        }

        if (!isPic18(v)) {
            // The unprotected setting of "CP" keeps every code-protect bit at one.
            const bool unprotected = std::any_of(rows.begin(), rows.end(), [&](const auto& row) {
                return row.option == "CP" && row.value == v.CP;
            });
            // At least one CP row must have v.CP as its value.
            EXPECT_TRUE(unprotected);
        }
    }
}

// A data-sheet fact laid over gputils: CONFIG2L of the PIC18F13K50 reads "---1 1111" when
// erased, as on its three twins, so that an erased chip blank-checks.
TEST_F(DeviceDatabase, Pic18F1xK50ErasedConfigurationIsTheChips) {
    for (const char* name : {"PIC18F13K50", "PIC18LF13K50", "PIC18F14K50", "PIC18LF14K50"}) {
        const ConfigWords& c = select(name).values.config;
        EXPECT_EQ(c.CFG_Default[2], 0x1F1F) << name;
        EXPECT_EQ(c.CFG_Xor[2], 0x1F1F) << name;
    }
}

TEST_F(DeviceDatabase, Pic18ProtectionAndEraseValuesMatchTheBlocks) {
    for (const std::string& name : list.names) {
        const DeviceValues& v = select(name).values;
        if (!isPic18(v))
            continue;
        SCOPED_TRACE(name);
        // The block count is the number of set bits in the low byte of CP_MASK_CF5, so 0x0F gives
        // 4. The mask must stay inside CONFIG5's mask, always carry 0x4000, and carry 0x8000
        // exactly when the chip has EEPROM.
        const int blocks = std::popcount(static_cast<unsigned>(v.CP_MASK_CF5 & 0xFF));
        EXPECT_GE(blocks, 1);
        EXPECT_EQ(v.CP_MASK_CF5 & ~v.config.CFG_Mask[5], 0);
        EXPECT_TRUE(v.CP_MASK_CF5 & 0x4000) << "boot-block protection";
        EXPECT_EQ((v.CP_MASK_CF5 & 0x8000) != 0, v.EEPROM_BYTE > 0) << "EEPROM protection";

        // Value 2 always writes 3C0004h; value 1 writes 3C0005h or nothing. The first PIC18
        // parts, erased by one write to 3C0004h, take the command as the word 00xxh; the others
        // take it in both halves of the word.
        const bool singleWrite = v.ERASE3C0005_04_CHIP._1U == 0;
        // An erase code is well formed when its second write goes to 0x04 with a low byte of at
        // least 0x80. The high byte must be 0 for single-write chips, or else equal the low byte,
        // as in 0x81 and 0x81. The first write must be all zero, except on two-write chips with
        // _1U 0x05, where its two halves must be equal.
        auto wellFormed = [singleWrite](const EraseCode& code) {
            const bool command =
                code._2U == 0x04 && code._2L >= 0x80 && code._2H == (singleWrite ? 0 : code._2L);
            const bool high = singleWrite        ? code._1U == 0 && code._1H == 0 && code._1L == 0
                              : code._1U == 0x05 ? code._1H == code._1L
                                                 : code._1U == 0 && code._1H == 0 && code._1L == 0;
            return command && high;
        };
        EXPECT_TRUE(wellFormed(v.ERASE3C0005_04_CHIP));
        if (v.EEPROM_BYTE > 0) {
            EXPECT_TRUE(wellFormed(v.ERASE3C0005_04_EEPROM));
        } else {
            EXPECT_EQ(v.ERASE3C0005_04_EEPROM._2U, 0);
        }
        // Indexes 0 through blocks are checked as well formed, so 4 blocks use codes 0 to 4. Every
        // later code up to 8 must have _2U zero.
        for (int b = 0; b <= 8; ++b) {
            const EraseCode& code = v.ERASE3C0005_04_BLOCK[b];
            if (b <= blocks) {
                EXPECT_TRUE(wellFormed(code)) << "block " << b;
            } else {
                EXPECT_EQ(code._2U, 0) << "block " << b << " beyond the chip";
            }
        }
        // The first PIC18 parts are blank when each word equals its mask.
        if (v.ERASE3C0005_04_CHIP._1U == 0 && name.find("F8720") == std::string::npos) {
            for (int n = 1; n <= 7; ++n)
                EXPECT_EQ(v.config.CFG_Default[n], v.config.CFG_Mask[n]) << "CONFIG" << n;
        }
    }
}

TEST(DeviceDatabaseSource, IsWhatTheGeneratorWritesFromTheTable) {
    if (!haveTool("python3"))
        GTEST_SKIP() << "python3 is not installed";
    EXPECT_EQ(runGenerator("check"), 0) << "data/device6.ini differs from its table";
}

TEST(DeviceDatabaseSource, AgreesWithGputils) {
    if (!haveTool("python3") || !haveTool("gpasm"))
        GTEST_SKIP() << "python3 or gputils is not installed";
    EXPECT_EQ(runGenerator("gputils"), 0) << "run data/devices/device6.py gputils";
}

} // namespace
