// The 12-bit instruction decoder over every one of the 4096 words, against gpdasm (gputils) as
// an independent decoder of the same instruction set, and the OSCCAL information texts.

#include "device/model/Core12Disasm.h"

#include "support/RunTool.h"
#include "support/TempDir.h"
#include "support/WordsHex.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <vector>

using namespace corvex;

namespace {

std::string decode(int word) {
    return core12::Core12_Disasm(word >> 8, word & 0xFF);
}

// A decoded text as mnemonic and numeric operands: "DECF 0x05 ,W" and gpdasm's
// "decf 0x05, 0x0" are both {"DECF", {5, 0}}.
struct Instruction {
    std::string mnemonic;
    std::vector<long> operands;
    bool operator==(const Instruction&) const = default;
};

Instruction parseOurs(const std::string& text) {
    Instruction in;
    std::istringstream words(text);
    words >> in.mnemonic;
    std::string operand;
    while (words >> operand) {
        if (operand.starts_with(","))
            operand.erase(0, 1);
        if (operand == "W" || operand == "F")
            in.operands.push_back(operand == "F" ? 1 : 0);
        else
            in.operands.push_back(std::stol(operand, nullptr, 0));
    }
    return in;
}

Instruction parseGpdasm(const std::string& text) {
    Instruction in;
    std::istringstream words(text);
    words >> in.mnemonic;
    for (char& c : in.mnemonic)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string operand;
    while (std::getline(words >> std::ws, operand, ','))
        in.operands.push_back(std::stol(operand, nullptr, 0));
    return in;
}

// An Intel HEX file of 2048 12-bit words first .. first + 2047 at addresses 0 to 2047.
std::string wordsFile(int first) {
    std::vector<int> words;
    for (int w = 0; w < 2048; ++w)
        words.push_back(first + w);
    return test::wordsHexFile(words);
}

// gpdasm's text of every word, by word value.
std::map<int, std::string> gpdasmTexts() {
    test::TempDir dir;
    std::map<int, std::string> texts;
    for (int first : {0, 2048}) {
        const std::string path = dir.write("words.hex", wordsFile(first));
        const auto run = test::runTool({"gpdasm", "-p16c57", path});
        EXPECT_TRUE(run.started) << "gpdasm (package gputils) is needed by this test";
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::istringstream lines(run.out);
        std::string line;
        const std::regex form(R"(^([0-9a-f]+):\s+[0-9a-f]+\s+(.*?)\s*$)");
        std::smatch m;
        while (std::getline(lines, line))
            if (std::regex_match(line, m, form))
                texts[first + std::stoi(m[1], nullptr, 16)] = m[2];
    }
    return texts;
}

} // namespace

TEST(Core12Disasm, EveryWordHasOneTextOfTheDecodersForm) {
    const std::regex form(R"(^(NOP|OPTION|SLEEP|CLRWDT|CLRW|)"
                          R"((TRIS|MOVWF|CLRF|RETLW|CALL|MOVLW|IORLW|ANDLW|XORLW) 0x[0-9A-F]{2}|)"
                          R"([A-Z]+ 0x[0-9A-F]{2} ,[WF]|)"
                          R"((BCF|BSF|BTFSC|BTFSS) 0x[0-9A-F]{2} ,[0-7]|)"
                          R"(GOTO 0x[01][0-9A-F]{2})$)");
    for (int word = 0; word < 4096; ++word)
        EXPECT_TRUE(std::regex_match(decode(word), form)) << word << " " << decode(word);
    // The high part and the low byte are taken as their 4 and 8 bits.
    EXPECT_EQ(core12::Core12_Disasm(0x1C, 0x105), "MOVLW 0x05");
}

// gpdasm writes "dw" for the words that encode no instruction; the decoder gives every word a
// text by its fields. The two ranges where this happens are the only differences.
TEST(Core12Disasm, AgreesWithGpdasmWhereverBothDecode) {
    const auto theirs = gpdasmTexts();
    ASSERT_EQ(theirs.size(), 4096u);
    std::vector<int> differences;
    for (int word = 0; word < 4096; ++word) {
        const std::string& their = theirs.at(word);
        if (their.starts_with("dw")) {
            differences.push_back(word);
            continue;
        }
        EXPECT_EQ(parseOurs(decode(word)), parseGpdasm(their))
            << std::hex << word << ": " << decode(word) << " / " << their;
    }
    std::vector<int> documented;
    for (int word = 0x008; word <= 0x01F; ++word) // no instruction; decoded as TRIS (low 3 bits)
        documented.push_back(word);
    for (int word = 0x041; word <= 0x05F; ++word) // no instruction; decoded as CLRF (low 5 bits)
        documented.push_back(word);
    EXPECT_EQ(differences, documented);
    std::vector<int> withoutInstruction;
    for (int word = 0; word < 4096; ++word)
        if (!core12::Core12_Decode(word).instruction)
            withoutInstruction.push_back(word);
    EXPECT_EQ(withoutInstruction, documented);
    EXPECT_EQ(decode(0x008), "TRIS 0x00");
    EXPECT_EQ(decode(0x041), "CLRF 0x01");
}

TEST(Core12Disasm, OsccalInformationForTypedText) {
    const std::pair<const char*, const char*> cases[] = {
        {"C00", "中心値 +0"},      {"C50", "中心値 +40"},
        {"C7F", "中心値 +63"},     {"c7E", "中心値 +63"},
        {"C80", "中心値 -64"},     {"CFF", "中心値 -1"},
        {"C", "中心値 +0"},        {"", "NOP"},
        {"003", "SLEEP"},          {"004", "CLRWDT"},
        {"040", "CLRW"},           {"080", "SUBWF 0x00 ,W"},
        {"005", "TRIS 0x05"},      {"008", "TRIS 0x00"},
        {"025", "MOVWF 0x05"},     {"066", "CLRF 0x06"},
        {"0A5", "SUBWF 0x05 ,F"},  {"0C5", "DECF 0x05 ,W"},
        {"2E1", "DECFSZ 0x01 ,F"}, {"3B0", "SWAPF 0x10 ,F"},
        {"5E3", "BSF 0x03 ,7"},    {"805", "RETLW 0x05"},
        {"9FF", "CALL 0xFF"},      {"A1F", "GOTO 0x01F"},
        {"B00", "GOTO 0x100"},     {"F0F", "XORLW 0x0F"},
        {"DG2", "IORLW 0x02"},     {"7", "BTFSS 0x00 ,0"},
        {"Ｃ50", "CLRF 0x10"}, // a full-width C is not C
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(core12::OSCCAL_Info_Text(typed), shown) << typed;
}
