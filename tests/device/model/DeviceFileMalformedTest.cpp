// Files that are not what device6.ini should be: each read ends with a result or a reason,
// never a crash, and a reason that concerns a line names it.

#include "device/model/DeviceListRead.h"
#include "device/model/DeviceValueMapping.h"
#include "platform/TextDecoding.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

struct Input {
    const char* what;
    std::string bytes;
};

std::vector<Input> malformedInputs() {
    const std::string section = "#BEGIN\nPIC1\nPGM_TYPE FLASH0\nPOWER_MODE VPP\nPGM_SIZE_WORD 0\n"
                                "EEPROM_BYTE 0\n";
    return {
        {"empty", ""},
        {"nul bytes", std::string("#BEGIN\0\nPIC1\0\n#END\n", 19)},
        {"quotes only", "\"\"\"\n\",\",\"\n"},
        {"carriage returns only", std::string(1000, '\r')},
        {"not text", std::string(4096, '\xFF')},
        {"one huge word", section + std::string(1 << 20, 'A') + "\n#END\n"},
        {"many empty lines", section + std::string(100000, '\n') + "#END\n"},
        {"nested sections", "#BEGIN\nPIC1\n#BEGIN\nPIC1\n#END\n#END\n"},
        {"name line at the end", "#BEGIN\nPIC1"},
        {"value beyond 31 bits",
         section + "CONFIG1 0x00000001 00000000 0x00000000 00000000 0x00000000 00000000 0\n#END\n"},
        {"sign and fraction", section + "VDD_VPP_DELAY -0.5\nFIRM 1e400\n#END\n"},
        {"option row of word 0", section + "CFG0 A B 1 1\n#END\n"},
    };
}

} // namespace

TEST(DeviceFileMalformed, EveryReadEndsWithAResultOrAReason) {
    for (const auto& input : malformedInputs()) {
        const std::string text = platform::decodeTextFile(input.bytes);
        const auto list = readDeviceList(text);
        if (list.error) {
            EXPECT_FALSE(list.error->reason.empty()) << input.what;
        }
        const auto read = readDeviceDescription(text, "PIC1", false);
        if (!read) {
            EXPECT_FALSE(read.error.reason.empty()) << input.what;
        } else {
            EXPECT_GE(read.value->values.PGM_SIZE_WORD, 1) << input.what;
        }
    }
}

TEST(DeviceFileMalformed, ReasonsOfSomeOfThem) {
    auto reason = [](const std::string& bytes) {
        return readDeviceDescription(platform::decodeTextFile(bytes), "PIC1", false).error;
    };
    const auto inputs = malformedInputs();
    EXPECT_EQ(reason(inputs[7].bytes).reason, "#End が見つかりませんでした。");
    EXPECT_EQ(reason(inputs[7].bytes).line, 3);
    EXPECT_EQ(reason(inputs[10].bytes).reason, "FIRM の値 '1e400' は数値ではありません。");
    EXPECT_EQ(reason(inputs[11].bytes).reason,
              "'CFG0' はキーでも、コンフィグ1～7 のオプション行でもありません。");
}
