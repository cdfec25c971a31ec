#include "fwupdate/model/TransferPlan.h"

#include "core/model/HexRecords.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>

namespace corvex::fwupdate {
namespace {

// A data record of whole words at word address, each word given high byte first.
std::string record(unsigned wordAddress, std::initializer_list<std::uint16_t> words) {
    std::vector<std::uint8_t> bytes;
    for (std::uint16_t w : words) {
        bytes.push_back(static_cast<std::uint8_t>(w & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(w >> 8));
    }
    std::string out;
    hex::appendRecord(out, hex::Data, static_cast<std::uint16_t>(wordAddress * 2), bytes);
    return out;
}

std::string hexFile(std::initializer_list<std::string> records) {
    std::string out;
    for (const std::string& r : records)
        out += r;
    return out + ":00000001FF\r\n";
}

std::string hex4(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value);
    return text;
}

// The plan in short: a run of fills as "fill first-last", a word as "word address data", a
// skip as "skip address".
std::string summary(const std::vector<Step>& plan) {
    std::string out;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const Step& s = plan[i];
        if (!out.empty())
            out += ", ";
        switch (s.kind) {
        case StepKind::Fill: {
            std::size_t last = i;
            while (last + 1 < plan.size() && plan[last + 1].kind == StepKind::Fill &&
                   plan[last + 1].address == plan[last].address + 1)
                ++last;
            out += "fill " + hex4(s.address) + "-" + hex4(plan[last].address);
            i = last;
            break;
        }
        case StepKind::Word:
            out += "word " + hex4(s.address) + " " + hex4(s.source.high << 8 | s.source.low);
            break;
        case StepKind::Skip:
            out += "skip " + hex4(s.address);
            break;
        }
    }
    return out;
}

TEST(TransferPlan, FillsHolesBelow1F00AndSendsOnlyTheBoardsAddresses) {
    struct Case {
        const char* what;
        std::string file;
        std::string plan;
    };
    const Case cases[] = {
        {"a first word at 4 follows fills of 0 to 3", hexFile({record(4, {0x2805})}),
         "fill 0000-0003, word 0004 2805"},
        {"nothing is filled after the last word, which ends at 0FFF",
         hexFile({record(0, {0x0000, 0x2804}), record(0xFFF, {0x3412})}),
         "word 0000 0000, word 0001 2804, fill 0002-0FFE, word 0FFF 3412"},
        {"the loader's block is skipped, the top block sent without fills",
         hexFile({record(0x1EFF, {0x0001, 0x0002}), record(0x1FDF, {0x0003, 0x0004}),
                  record(0x1FFE, {0x0005, 0x0006})}),
         "fill 0000-1EFE, word 1EFF 0001, skip 1F00, skip 1FDF, word 1FE0 0004, word 1FFE 0005, "
         "skip 1FFF"},
        {"words out of order move the next address back",
         hexFile({record(0x10, {0x0110}), record(0x05, {0x0105}), record(0x07, {0x0107})}),
         "fill 0000-000F, word 0010 0110, word 0005 0105, fill 0006-0006, word 0007 0107"},
        {"the configuration word and EEPROM records are skipped, holes before them filled",
         hexFile({record(0x10, {0x3FF2}), record(0x2007, {0x3F32}), record(0x2100, {0x0001})}),
         "fill 0000-000F, word 0010 3FF2, fill 0011-1EFF, skip 2007, skip 2100"},
        {"an extended-address record of 0 changes nothing",
         hexFile({":020000040000FA\r\n", record(2, {0x1234})}), "fill 0000-0001, word 0002 1234"},
    };
    for (const Case& c : cases) {
        const FirmwareFile file = readFirmwareFile(c.file);
        ASSERT_TRUE(file.ok()) << c.what << ": " << file.error;
        EXPECT_EQ(summary(transferPlan(file.words)), c.plan) << c.what;
    }
}

TEST(TransferPlan, AFillNamesTheFileWordThatCausedIt) {
    const std::vector<FileWord> words{{3, 0x12, 0x34}};
    const auto plan = transferPlan(words);
    ASSERT_EQ(plan.size(), 4u);
    for (std::uint16_t a = 0; a < 3; ++a)
        EXPECT_EQ(plan[a], (Step{StepKind::Fill, a, words[0]}));
    EXPECT_TRUE(transferPlan({}).empty());
}

TEST(TransferPlan, PacketsAndTheSumsThatAcknowledgeThem) {
    const Step word{StepKind::Word, 0x0010, {0x0010, 0x28, 0x05}};
    EXPECT_EQ(word.packet(), (Packet{0x00, 0x10, 0x28, 0x05}));
    EXPECT_EQ(packetSum(word.packet()), 0x3D);
    const Step fill{StepKind::Fill, 0x0001, {0x0004, 0x28, 0x05}};
    EXPECT_EQ(fill.packet(), (Packet{0x00, 0x01, 0x3F, 0xFF}));
    EXPECT_EQ(packetSum(fill.packet()), 0x3F);
    const Step high{StepKind::Word, 0x1FFE, {0x1FFE, 0xFF, 0xFF}};
    EXPECT_EQ(packetSum(high.packet()), 0x1B);
    EXPECT_EQ(packetSum(kEndPacket), 0xFC);
}

TEST(TransferPlan, AddressesTheBoardTakes) {
    for (unsigned a : {0x0000u, 0x1EFFu, 0x1FE0u, 0x1FFEu})
        EXPECT_TRUE(isSent(static_cast<std::uint16_t>(a))) << a;
    for (unsigned a : {0x1F00u, 0x1FDFu, 0x1FFFu, 0x2007u, 0x7FFFu})
        EXPECT_FALSE(isSent(static_cast<std::uint16_t>(a))) << a;
}

} // namespace
} // namespace corvex::fwupdate
