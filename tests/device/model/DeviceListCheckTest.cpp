// The device list checks every section by mapping its rows as they are read, without storing
// them; a selection stores the rows first and maps them after. Both must say the same of every
// section: the same fault with the same line, or none.

#include "device/model/DeviceListRead.h"
#include "device/model/DeviceValueMapping.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

// What the list says of the section named name: its fault, or none when it is listed.
std::optional<DeviceFileError> listed(const DeviceFileIndex& file, const std::string& name) {
    const DeviceListRead read = listDevices(file);
    for (const SkippedDevice& skipped : read.skipped)
        if (skipped.name == name)
            return skipped.error;
    EXPECT_NE(std::find(read.names.begin(), read.names.end(), name), read.names.end()) << name;
    return std::nullopt;
}

void expectAgreement(const std::string& text, const std::string& name, bool reads,
                     const char* what) {
    const DeviceFileIndex file(text);
    const auto fromList = listed(file, name);
    const auto selected = readDeviceDescription(file, name, false);
    EXPECT_EQ(static_cast<bool>(selected), reads) << what;
    ASSERT_EQ(fromList.has_value(), !selected) << what;
    if (fromList) {
        EXPECT_EQ(fromList->reason, selected.error.reason) << what;
        EXPECT_EQ(fromList->line, selected.error.line) << what;
    }
}

std::string repeated(const std::string& row, int times) {
    std::string rows;
    for (int i = 0; i < times; ++i)
        rows += row;
    return rows;
}

} // namespace

TEST(DeviceListCheck, SaysOfEachSectionWhatASelectionSays) {
    struct Case {
        const char* what;
        std::string rows; // between the name line and "#END"
        bool reads;
    };
    const std::string sizes = "PGM_SIZE_WORD 0x3FF\nEEPROM_BYTE 0x7F\n";
    const std::string flash = "PGM_TYPE FLASH0\n" + sizes;
    const std::string pic18 = "PGM_TYPE 18F_00\n" + sizes;
    const Case cases[] = {
        {"a section that reads", flash + "CONFIG1 0x3FFF 0 0 0x3FFF\nCFG1 OSC LP 0x3 0x0\n", true},
        {"keys in other letter case", "pgm_type FLASH0\nPgm_Size_Word 0x3FF\neeprom_byte 0\n",
         true},
        {"words cut by Tabs", "PGM_TYPE\tFLASH0\n\tPGM_SIZE_WORD \t0x3FF\nEEPROM_BYTE 0\n", true},
        {"comment and empty rows", "; note\n\n" + flash + ";PGM_TYPE X\n", true},
        {"a missing key", "PGM_TYPE FLASH0\nEEPROM_BYTE 0\n", false},
        {"the first of two faults", flash + "POWER_MODE vpp\nVDD_VPP_DELAY x\n", false},
        {"a fault, then a row of too many words",
         "PGM_TYPE X\n" + sizes + "CFG1" + repeated(" w", 70) + "\n", false},
        {"a fault, then more rows than a table holds",
         "PGM_TYPE X\n" + sizes + repeated("CFG1 A B 1 1\n", 300), false},
        {"a 257th row, stored and never mapped",
         flash + repeated("CFG1 A B 1 1\n", 253) + "PGM_TYPE X\n", true},
        {"a fault, then no #END before the next section", "PGM_TYPE X\n" + sizes + "#BEGIN\n",
         false},
        {"#END in other letter case ends the mapping", flash + "#end\nPGM_TYPE X\nCFG0 A\n", true},
        {"a row of more words than are stored", flash + "COMMENT" + repeated(" w", 40) + "\n",
         true},
        {"long values joined",
         flash + "CONFIG1 0x00000001 00000000 0x00000000 00000000 "
                 "0x00000000 00000000\n",
         true},
        {"the last of repeated sizes", flash + "PGM_SIZE_WORD 0x10000\n", false},
        {"a PIC18 write buffer too small",
         pic18 + "WRITE_BUFFER_SIZE_BYTE 8\n"
                 "WRITE_BUFFER_SIZE_BYTE 4\n",
         false},
        {"a PIC18 write buffer missing", pic18, false},
        {"an erase code", flash + "ERASE3C0005-04_CHIP 0x000000 0x04G080\n", false},
        {"an erase key of no target", flash + "ERASE3C0005-04_BLOCK9 0x000000 0x040080\n", false},
        {"calibration rows", flash + "CALIB(retlw) 34\nCALIB(movlw) 34\n", true},
        {"a calibration row in capitals", flash + "CALIB(RETLW) 34\n", false},
    };
    for (const auto& c : cases) {
        const std::string text = "VERSION 1\n#BEGIN\nPIC1\n" + c.rows + "#END\n";
        expectAgreement(text, "PIC1", c.reads, c.what);
    }
    // The comment table too full for the section's selection.
    const std::string comments = repeated("CMT A B C\n", 130);
    expectAgreement(comments + "#BEGIN\nPIC1\n" + flash + "#END\n", "PIC1", false,
                    "too many CMT rows");
}
