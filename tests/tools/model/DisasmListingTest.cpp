// The overwrite search codes and the disassembly listing of both cores, on small program
// images built word by word.
#include "tools/model/DisasmListing.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using namespace corvex;
using namespace corvex::tools;

namespace {

// A program image of words, every other word erasedWord.
struct Image {
    // Each word takes two bytes, high byte first, so a fresh image of 1024 words is 2048 bytes,
    // all of them the erased word's bytes.
    Image(std::int32_t words, std::int32_t erasedWord)
        : bytes(static_cast<std::size_t>(words) * 2) {
        for (std::int32_t a = 0; a < words; ++a)
            set(a, erasedWord);
    }
    // The address is a word address and must be below the word count given to the constructor. For
    // example, 0x2805 at address 0 stores 0x28 in byte 0 and 0x05 in byte 1; the cast keeps only
    // the low eight bits of each half.
    void set(std::int32_t address, std::int32_t word) {
        bytes[static_cast<std::size_t>(address) * 2] = static_cast<std::uint8_t>(word >> 8);
        bytes[static_cast<std::size_t>(address) * 2 + 1] = static_cast<std::uint8_t>(word);
    }
    std::vector<std::uint8_t> bytes;
};

// The configuration word 0x3FF1 and the ID text "1234" reach the header as __CONFIG H'3FF1' and
// __IDLOCS H'1234'. The empty codes mark no word, so Changeable_Count stays 0 unless a test sets
// codes.
ListingInput inputFor(const Image& image, std::int32_t words, std::string device) {
    return {.program = image.bytes,
            .PGM_SIZE_WORD = words,
            .configWord = 0x3FF1,
            .idText = "1234",
            .Device_Str = device,
            .includeFile = includeFileOf(device, false),
            .codes = {}};
}

// A trailing newline adds no empty last line, but a blank line before it does; the footer test
// relies on this for its final empty line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The line that lists address (its "; 00000A" comment).
std::string lineAt(const Listing& listing, std::int32_t address) {
    std::ostringstream tag;
    // For address 10 the tag is "; 00000A  (", which is the address column followed by the opening
    // of the opcode column.
    tag << "; " << hexDigits(address, 6) << "  (";
    for (const std::string& line : linesOf(listing.text))
        if (line.find(tag.str()) != std::string::npos)
            return line;
    // Empty when no line lists the address; the tests use this to check that words past the listed
    // range are not listed.
    return "";
}

// A 14-bit listing, with no progress callback.
Listing list14(const Image& image, std::int32_t words, std::string device = "16F84A",
               SearchCodes codes = {}) {
    ListingInput input = inputFor(image, words, std::move(device));
    input.codes = std::move(codes);
    return disassemblyListing(Core14Listing, input, nullptr);
}

} // namespace

// Each box is read as hexadecimal and its text is upper-cased ("a5" becomes A5). An empty box
// gives 0 with empty text, and "12G", which is not all hexadecimal, gives -1.
TEST(SearchCodes, BoxesGiveHexadecimalCodesAndUpperCaseTexts) {
    const SearchCodes codes = readSearchCodes({"3FFF", "a5", "", "12G"});
    EXPECT_EQ(codes[0].value, 0x3FFF);
    EXPECT_EQ(codes[1].value, 0xA5);
    EXPECT_EQ(codes[1].text, "A5");
    EXPECT_EQ(codes[2].value, 0);
    EXPECT_EQ(codes[2].text, "");
    EXPECT_EQ(codes[3].value, -1);
}

// A word matches a code when it has every one bit of the code: 0x2804 & 0x2800 == 0x2800 and
// 0x2804 & 0x0004 == 0x0004, so both codes match, in box order, each followed by a space. 0x2004
// lacks bit 0x0800, so 0x2800 does not match it.
TEST(SearchCodes, AWordTakesTheCodesWhoseOnesItHas) {
    const SearchCodes codes = readSearchCodes({"2800", "", "0004", ""});
    const OverwriteMark mark = overwriteMark(0x2804, codes);
    EXPECT_EQ(mark.Changeable_Mark, "changeable ");
    EXPECT_EQ(mark.Matched_Codes, "2800 0004 ");
    EXPECT_FALSE(overwriteMark(0x2004, readSearchCodes({"2800", "", "", ""})).changeable());
    // An empty box is skipped even when another box holds its code (0).
    EXPECT_EQ(overwriteMark(0x0000, readSearchCodes({"", "0", "", ""})).Matched_Codes, "0 ");
    // A code that is not hexadecimal fits no word.
    EXPECT_FALSE(overwriteMark(0x3FFF, readSearchCodes({"XYZ", "", "", ""})).changeable());
}

// 3FFF matches only words with all 14 bits set, which is 1024 minus the two changed words, or
// 1022. Code 0 has no one bits, so it matches all 1024 words.
TEST(SearchCodes, ErasedCodeMarksOnlyErasedWordsAndZeroMarksEveryWord) {
    Image image(1024, 0x3FFF);
    image.set(3, 0x3FFE);
    image.set(4, 0x0000);
    EXPECT_EQ(list14(image, 1024, "16F84A", readSearchCodes({"3FFF", "", "", ""})).Changeable_Count,
              1022);
    EXPECT_EQ(list14(image, 1024, "16F84A", readSearchCodes({"0000", "", "", ""})).Changeable_Count,
              1024);
    const Listing both = list14(image, 1024, "16F84A", readSearchCodes({"3FFF", "0", "", ""}));
    EXPECT_EQ(both.Changeable_Count, 1024); // a word counts once
    EXPECT_TRUE(lineAt(both, 0).ends_with("(3FFF)  changeable 3FFF 0 "));
    // 0x3FFE lacks bit 0, so only the code 0 matches it.
    EXPECT_TRUE(lineAt(both, 3).ends_with("(3FFE)  changeable 0 "));
}

// The listing is the 12 header lines, one line per word, END, and then the footer: a boxed heading
// of five lines, one line per register from 0x00 to 0x4F, and a final empty line, giving 5 + 0x50
// + 1 lines.
TEST(DisasmListing, HeaderAndFooterOfAnErasedDevice) {
    const Listing listing = list14(Image(1024, 0x3FFF), 1024);
    const std::vector<std::string> lines = linesOf(listing.text);
    const std::vector<std::string> header{
        "\t\tLIST\tP=16F84A,ST=OFF",
        "",
        "\t\tINCLUDE\tP16F84A.INC",
        "\t\tERRORLEVEL  -302,-306",
        "",
        "\t\t__CONFIG    H'3FF1'",
        "\t\t__IDLOCS    H'1234'",
        "",
        ";               ---------------------------------------------------------",
        ";               mnemonic operand                  address opcode  comment",
        ";               ---------------------------------------------------------",
        ""};
    // This assertion guards the fixed indexes below against a short listing.
    ASSERT_GT(lines.size(), header.size() + 1024);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 12), header);
    // The erased word 0x3FFF is listed as DA data rather than an instruction.
    EXPECT_EQ(lines[12], "\t\tDA    \t 0x3FFF  \t\t; 000000  (3FFF)  ");
    EXPECT_EQ(lines[12 + 1023], "\t\tDA    \t 0x3FFF  \t\t; 0003FF  (3FFF)  ");
    EXPECT_EQ(lines[12 + 1024], "                END");
    const std::vector<std::string> footer(lines.begin() + 12 + 1025, lines.end());
    ASSERT_EQ(footer.size(), 5u + 0x50 + 1);
    EXPECT_EQ(footer[0], "");
    EXPECT_EQ(footer[1], ";================================================");
    EXPECT_EQ(footer[2], "; 使用レジスタの確認");
    EXPECT_EQ(footer[3], "; バンクのチェックは行われません");
    EXPECT_EQ(footer[4], ";================================================");
    EXPECT_EQ(footer[5], ";not used\t0x00\t\t\t\t;");
    EXPECT_EQ(footer[5 + 0x4F], ";not used\t0x4F\t\t\t\t;");
    EXPECT_EQ(footer.back(), "");
    EXPECT_EQ(listing.Changeable_Count, 0);
    // An erased image has no jumps, so no L_ label appears.
    EXPECT_EQ(listing.text.find("L_"), std::string::npos);
}

// The 16F877 names bank-1 registers only in a trailing comment, as in PORTA with ;TRISA. Words
// such as 0x0061, 0x0100 and 0x3F00 are listed as DA, while 0x3E3F lists as ADDLW. The number of
// tabs after the operand changes with the operand's length.
TEST(DisasmListing, LinesOfTheInstructionTable) {
    // word, line after the two tabs (no label, no code), on a 16F877 (no bank tracking).
    const std::pair<std::int32_t, std::string> cases[] = {
        {0x1683, "BSF   \t STATUS,RP0\t\t; 000000  (1683)  "},
        {0x0065, "TRIS  \t 5  \t\t\t; 000000  (0065)  "},
        {0x0064, "CLRWDT \t   \t\t\t; 000000  (0064)  "},
        {0x0061, "DA    \t 0x0061  \t\t; 000000  (0061)  "},
        {0x3E3F, "ADDLW \t H'3F'  \t\t; 000000  (3E3F)  "},
        {0x3F00, "DA    \t 0x3F00  \t\t; 000000  (3F00)  "},
        {0x0785, "ADDWF \t PORTA,F\t;TRISA \t; 000000  (0785)  "},
        {0x0081, "MOVWF \t TMR0  \t\t;OPTION\t; 000000  (0081)  "},
        {0x0188, "CLRF  \t PORTD  \t;TRISD \t; 000000  (0188)  "},
        {0x0AA0, "INCF  \t 0x20,F\t\t\t; 000000  (0AA0)  "},
        {0x1D03, "BTFSS \t STATUS,Z\t\t; 000000  (1D03)  "},
        {0x1A20, "BTFSC \t 0x20,4\t\t\t; 000000  (1A20)  "},
        {0x0103, "CLRW   \t   \t\t\t; 000000  (0103)  "},
        {0x0100, "DA    \t 0x0100  \t\t; 000000  (0100)  "},
        {0x0685, "XORWF \t PORTA,F\t;TRISA \t; 000000  (0685)  "},
        {0x0101, "DA    \t 0x0101  \t\t; 000000  (0101)  "},
        {0x0062, "OPTION \t   \t\t\t; 000000  (0062)  "},
    };
    for (const auto& [word, line] : cases) {
        // A fresh image for each case leaves only address 0 different from the erased word.
        Image image(2048, 0x3FFF);
        image.set(0, word);
        // Any failing word is printed in hexadecimal.
        EXPECT_EQ(lineAt(list14(image, 2048, "16F877"), 0), "\t\t" + line) << std::hex << word;
    }
}

TEST(DisasmListing, FlowEndsAndLabelsOnATwoKiloWordDevice) {
    Image image(2048, 0x3FFF);
    image.set(0, 0x2805); // goto 5
    image.set(1, 0x2010); // call 0x10
    image.set(2, 0x3401); // retlw 1
    const Listing listing = list14(image, 2048, "16F877");
    const std::vector<std::string> lines = linesOf(listing.text);
    EXPECT_EQ(lines[12], "\t\tGOTO  \t L_0005  \t\t; 000000  (2805)  ");
    EXPECT_EQ(lines[13], "\t\t\t\t\t;");
    EXPECT_EQ(lines[14], "\t\tCALL  \t L_0010  \t\t; 000001  (2010)  ");
    EXPECT_EQ(lines[16], "\t\t\t\t\t;");
    EXPECT_TRUE(lineAt(listing, 5).starts_with("L_0005\t\tDA"));
    EXPECT_TRUE(lineAt(listing, 0x10).starts_with("L_0010\t\tDA"));
}

TEST(DisasmListing, NoLabelsAboveTwoKiloWordsAndNoneOutsideTheProgram) {
    Image image(8192, 0x3FFF);
    image.set(0, 0x2805);
    image.set(1, 0x2FFF); // goto 0x7FF
    // Only 4096 of the 8192 words are listed, and above 2048 words the targets are written as
    // numbers, so no L_ label appears at all.
    const Listing big = list14(image, 4096, "16F877");
    EXPECT_EQ(lineAt(big, 0), "\t\tGOTO  \t 0x0005  \t\t; 000000  (2805)  ");
    EXPECT_EQ(big.text.find("L_"), std::string::npos);
    // A 1K device: the target 0x7FF is no listed word, so it gets no label to jump to.
    const Listing small = list14(image, 1024, "16F84A");
    // The target 0x7FF is past the 1024 listed words, so it stays a number, while the target 5
    // still gets its label.
    EXPECT_EQ(lineAt(small, 1), "\t\tGOTO  \t 0x07FF  \t\t; 000001  (2FFF)  ");
    EXPECT_TRUE(lineAt(small, 5).starts_with("L_0005"));
}

// With bank tracking on the 16F84A, file 1 reads OPTION_REG after bsf RP0 and TMR0 after bcf RP0.
// Address 6 is the target of the goto at 8, so its bank is unknown there: it gets the bank-0 name
// with the bank-1 name as a comment.
TEST(DisasmListing, BankOfThe16F84FollowsRp0AndIsUndeterminedAtALabel) {
    Image image(1024, 0x3FFF);
    image.set(0, 0x1683); // bsf STATUS,RP0
    image.set(1, 0x0081); // movwf OPTION_REG
    image.set(2, 0x0088); // movwf EECON1
    image.set(3, 0x1283); // bcf STATUS,RP0
    image.set(4, 0x0081); // movwf TMR0
    image.set(5, 0x1683);
    image.set(6, 0x0081); // at a label: undetermined
    image.set(7, 0x0089);
    image.set(8, 0x2806); // goto 6
    const Listing listing = list14(image, 1024);
    EXPECT_EQ(lineAt(listing, 1), "\t\tMOVWF \t OPTION_REG  \t\t; 000001  (0081)  ");
    EXPECT_EQ(lineAt(listing, 2), "\t\tMOVWF \t EECON1  \t\t; 000002  (0088)  ");
    EXPECT_EQ(lineAt(listing, 4), "\t\tMOVWF \t TMR0  \t\t\t; 000004  (0081)  ");
    EXPECT_EQ(lineAt(listing, 6), "L_0006\t\tMOVWF \t TMR0  \t\t;OPTION\t; 000006  (0081)  ");
    EXPECT_EQ(lineAt(listing, 7), "\t\tMOVWF \t 0x09  \t;EECON2\t\t; 000007  (0089)  ");
    // The registers named are listed as used.
    EXPECT_NE(listing.text.find(";\t\t0x01\t\t\t\t;"), std::string::npos);
    EXPECT_NE(listing.text.find(";\t\t0x09\t\t\t\t;"), std::string::npos);
    EXPECT_NE(listing.text.find(";not used\t0x02\t\t\t\t;"), std::string::npos);
}

// Every word is goto 0x7FF in an image of 16 words.
TEST(DisasmListing, SizesBeyondTheBufferAndStops) {
    Image image(16, 0x2FFF); // every word goto 0x7FF
    // More words than the buffer holds: only the buffer is listed.
    const Listing listing = list14(image, 100000, "16F877");
    EXPECT_FALSE(lineAt(listing, 15).empty());
    // The image holds only 16 words, so nothing is listed at address 16 even though 100000 words
    // were asked for.
    EXPECT_TRUE(lineAt(listing, 16).empty());
    int calls = 0;
    // The callback returns false on its third call. The listing then stops and is marked
    // incomplete, and the count of 3 shows that the callback is not called after it asks to stop.
    const Listing stopped = disassemblyListing(Core14Listing, inputFor(image, 16, "16F877"),
                                               [&calls](std::int32_t) { return ++calls < 3; });
    EXPECT_FALSE(stopped.complete);
    EXPECT_EQ(calls, 3);
}

TEST(DisasmListing, ProgressEveryTenthPercent) {
    // Only non-empty texts that differ from the last one kept are collected, so the expected list
    // holds each step once, in order.
    std::vector<std::string> shown;
    for (std::int32_t i = 0; i < 2 * 1024; i += 2)
        if (const std::string text = progressText(i, 1024);
            !text.empty() && (shown.empty() || shown.back() != text))
            shown.push_back(text);
    EXPECT_EQ(shown, (std::vector<std::string>{"0%", "10%", "20%", "30%", "40%", "50%", "60%",
                                               "70%", "80%", "90%", "100%"}));
    EXPECT_EQ(countText(12), "12個所のコード置き換えが可能です。");
}

// With the family flag set, 16C57 includes the family file P16C5X.INC. Without the flag, the file
// is P followed by the device name and .INC. On this core the erased word 0x0FFF lists as XORLW
// H'FF', as at L_0025.
TEST(Core12Listing, HeaderLabelsAndLines) {
    EXPECT_EQ(includeFileOf("16C57", true), "P16C5X.INC");
    EXPECT_EQ(includeFileOf("12C508", false), "P12C508.INC");
    Image image(2048, 0x0FFF);
    image.set(0, 0x0A05); // goto 5
    image.set(0x1F, 0x0A05);
    image.set(1, 0x0925);  // call 0x25
    image.set(2, 0x0C3F);  // movlw 0x3F
    image.set(3, 0x0026);  // movwf 6
    image.set(4, 0x0666);  // btfsc 6,3
    image.set(5, 0x0543);  // bsf STATUS,Z
    image.set(6, 0x0006);  // tris 6
    image.set(7, 0x0001);  // TRIS of no port: data
    image.set(8, 0x0045);  // no instruction: data
    image.set(9, 0x02A3);  // incf STATUS,F
    image.set(10, 0x0800); // retlw 0
    image.set(11, 0x0002); // option
    // The empty ID text is used here.
    ListingInput input{.program = image.bytes,
                       .PGM_SIZE_WORD = 1024,
                       .configWord = 0x0FFF,
                       .idText = "",
                       .Device_Str = "16C57",
                       .includeFile = includeFileOf("16C57", true),
                       .codes = {}};
    // With 1024 words, the targets get labels, so both gotos, at 0 and at 0x1F, jump to L_0005.
    const Listing listing = disassemblyListing(Core12Listing, input, nullptr);
    const std::vector<std::string> lines = linesOf(listing.text);
    EXPECT_EQ(lines[0], "\t\tLIST\tP=16C57,ST=OFF");
    EXPECT_EQ(lines[2], "\t\tINCLUDE\tP16C5X.INC");
    EXPECT_EQ(lines[3], "\t\tERRORLEVEL  -302,-306");
    EXPECT_EQ(lineAt(listing, 0), "\t\tGOTO  \t L_0005  \t\t; 000000  (0A05)  ");
    EXPECT_EQ(lineAt(listing, 0x1F), "\t\tGOTO  \t L_0005  \t\t; 00001F  (0A05)  ");
    EXPECT_EQ(lineAt(listing, 1), "\t\tCALL  \t L_0025  \t\t; 000001  (0925)  ");
    EXPECT_TRUE(lineAt(listing, 0x25).starts_with("L_0025\t\tXORLW \t H'FF'"));
    EXPECT_EQ(lineAt(listing, 2), "\t\tMOVLW \t H'3F'  \t\t; 000002  (0C3F)  ");
    EXPECT_EQ(lineAt(listing, 3), "\t\tMOVWF \t 0x06  \t\t\t; 000003  (0026)  ");
    EXPECT_EQ(lineAt(listing, 4), "\t\tBTFSC \t 0x06,3\t\t\t; 000004  (0666)  ");
    EXPECT_EQ(lineAt(listing, 5), "L_0005\t\tBSF   \t STATUS,Z\t\t; 000005  (0543)  ");
    EXPECT_EQ(lineAt(listing, 6), "\t\tTRIS  \t 6  \t\t\t; 000006  (0006)  ");
    EXPECT_EQ(lineAt(listing, 7), "\t\tDA    \t 0x0001  \t\t; 000007  (0001)  ");
    EXPECT_EQ(lineAt(listing, 8), "\t\tDA    \t 0x0045  \t\t; 000008  (0045)  ");
    EXPECT_EQ(lineAt(listing, 9), "\t\tINCF  \t STATUS,F\t\t; 000009  (02A3)  ");
    EXPECT_EQ(lineAt(listing, 10), "\t\tRETLW \t H'00'  \t\t; 00000A  (0800)  ");
    EXPECT_EQ(lineAt(listing, 11), "\t\tOPTION \t   \t\t\t; 00000B  (0002)  ");
    // The register list runs to 0x7F on every 12-bit device.
    EXPECT_NE(listing.text.find(";not used\t0x7F\t\t\t\t;"), std::string::npos);
    EXPECT_NE(listing.text.find(";\t\t0x06\t\t\t\t;"), std::string::npos);
    // 2048 words: no labels, addresses as numbers.
    input.PGM_SIZE_WORD = 2048;
    // At 2048 words, the labels are gone and the targets are written as numbers.
    const Listing big = disassemblyListing(Core12Listing, input, nullptr);
    EXPECT_EQ(lineAt(big, 0), "\t\tGOTO  \t 0x0005  \t\t; 000000  (0A05)  ");
    EXPECT_EQ(big.text.find("L_"), std::string::npos);
}
