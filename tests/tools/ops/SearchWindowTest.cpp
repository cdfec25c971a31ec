// The overwrite search window: which devices it searches, the search with its marks and count,
// the listing file, the save, a window closed mid-search; and the listings of both cores
// against gputils: gpdasm decodes the same words, gpasm assembles the listing back to them.
#include "tools/windows/frmSerch.h"

#include "forms/TestHost.h"
#include "support/RunTool.h"
#include "support/TempDir.h"
#include "support/WordsHex.h"
#include "support/WorkFolderApp.h"
#include "tools/model/SearchTexts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

using namespace corvex;

namespace {

struct SearchWindow : ::testing::Test {
    test::WorkFolderApp work;
    App& app = *work.app;
    forms::TestHost& host = *work.host;
    tools::frmSerch& window = app.frmSerch();

    // Selects the device, fills its program with words(address) and opens the window.
    void open(const std::string& pgmType, const std::string& name, int words,
              const std::function<int(int)>& word) {
        work.selectDevice(pgmType, name, words, 0);
        for (int a = 0; a < words; ++a) {
            app.buffers.PGM_Buffer[static_cast<std::size_t>(a) * 2] =
                static_cast<std::uint8_t>(word(a) >> 8);
            app.buffers.PGM_Buffer[static_cast<std::size_t>(a) * 2 + 1] =
                static_cast<std::uint8_t>(word(a));
        }
        app.frmMain().Text_ID.Text = "1234";
        window.Unload();
        app.frmMain().mnuSerch_Click();
    }
    std::string listingFile() const { return work.workFile("dis_asm.asm"); }
};

// A listing line: its address and its instruction as mnemonic and operand texts.
struct Line {
    std::string mnemonic;
    std::vector<std::string> operands;
};

std::map<int, Line> linesOf(const std::string& listing) {
    std::map<int, Line> lines;
    std::istringstream in(listing);
    const std::regex form(
        R"(^[^\t]*\t\t(\S+)\s*\t ([^\t]*).*\t; ([0-9A-F]{6})  \([0-9A-F]{4}\)  .*$)");
    std::smatch m;
    for (std::string text; std::getline(in, text);) {
        if (!std::regex_match(text, m, form))
            continue;
        Line line{m[1], {}};
        std::istringstream operands(m[2]);
        for (std::string op; std::getline(operands, op, ',');)
            if (const auto end = op.find_last_not_of(' '); end != std::string::npos)
                line.operands.push_back(op.substr(0, end + 1));
        lines[std::stoi(m[3], nullptr, 16)] = line;
    }
    return lines;
}

// The EQU values of a gputils header: "STATUS EQU H'0003'".
std::map<std::string, long> headerSymbols(const std::string& device) {
    std::map<std::string, long> symbols;
    std::ifstream in("/usr/share/gputils/header/p" + device + ".inc");
    const std::regex equ(R"(^(\w+)\s+EQU\s+H'([0-9A-Fa-f]+)'.*)");
    std::smatch m;
    for (std::string text; std::getline(in, text);)
        if (std::regex_match(text, m, equ))
            symbols[m[1]] = std::stol(m[2], nullptr, 16);
    // The listing names STATUS bits 3 and 4 PD and TO; gputils' headers call them NOT_PD and
    // NOT_TO.
    symbols["PD"] = 3;
    symbols["TO"] = 4;
    return symbols;
}

// An operand as a number: labels, registers (within the bank: fileMask), literals, bits.
long valueOf(const std::string& op, const std::map<std::string, long>& symbols, long fileMask) {
    if (op.starts_with("L_") || op.starts_with("0x"))
        return std::stol(op.substr(2), nullptr, 16);
    if (op.starts_with("H'"))
        return std::stol(op.substr(2, op.size() - 3), nullptr, 16);
    if (op == "W" || op == "F")
        return op == "F" ? 1 : 0;
    if (std::isdigit(static_cast<unsigned char>(op[0])))
        return std::stol(op);
    const auto found = symbols.find(op);
    return found == symbols.end() ? -1 : found->second & fileMask;
}

struct Decoded {
    std::string mnemonic;
    std::vector<long> operands;
    bool operator==(const Decoded&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Decoded& d) {
    out << d.mnemonic;
    for (long v : d.operands)
        out << " " << v;
    return out;
}

// gpdasm's decoding of the words, by address.
std::map<int, Decoded> gpdasmOf(const std::vector<int>& words, const std::string& device) {
    test::TempDir dir;
    const auto run =
        test::runTool({"gpdasm", "-p" + device, dir.write("w.hex", test::wordsHexFile(words))});
    EXPECT_TRUE(run.started) << "gpdasm (package gputils) is needed by this test";
    std::map<int, Decoded> decoded;
    std::istringstream in(run.out);
    const std::regex form(R"(^([0-9a-f]+):\s+[0-9a-f]+\s+(\S+)\s*(.*?)\s*$)");
    std::smatch m;
    for (std::string text; std::getline(in, text);) {
        if (!std::regex_match(text, m, form))
            continue;
        Decoded d{m[2], {}};
        for (char& c : d.mnemonic)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        std::istringstream operands(m[3]);
        for (std::string op; std::getline(operands >> std::ws, op, ',');)
            d.operands.push_back(std::stol(op, nullptr, 0));
        decoded[std::stoi(m[1], nullptr, 16)] = d;
    }
    return decoded;
}

// The words where the listing and gpdasm differ, after the agreed readings: the listing writes
// data ("DA") where gpdasm names an instruction, and TRIS takes the port's low three bits.
std::vector<int> differences(const std::string& listing, const std::vector<int>& words,
                             const std::string& device, long fileMask) {
    const auto ours = linesOf(listing);
    const auto theirs = gpdasmOf(words, device);
    const auto symbols = headerSymbols(device);
    EXPECT_EQ(ours.size(), words.size());
    std::vector<int> dataOnlyHere;
    for (const auto& [address, line] : ours) {
        const Decoded& their = theirs.at(address);
        if (line.mnemonic == "DA") {
            if (their.mnemonic != "DW")
                dataOnlyHere.push_back(words[static_cast<std::size_t>(address)]);
            continue;
        }
        Decoded mine{line.mnemonic, {}};
        for (const std::string& op : line.operands)
            mine.operands.push_back(valueOf(op, symbols, fileMask));
        Decoded expected = their;
        if (expected.mnemonic == "TRIS")
            expected.operands[0] &= 7;
        EXPECT_EQ(mine, expected) << std::hex << address << ": "
                                  << words[static_cast<std::size_t>(address)];
    }
    return dataOnlyHere;
}

// The program words of an Intel HEX file by word address.
std::map<int, int> hexWords(const std::string& hex) {
    std::map<int, int> words;
    std::istringstream in(hex);
    long base = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.size() < 11 || line[0] != ':')
            continue;
        auto byte = [&line](std::size_t i) {
            return std::stoi(line.substr(1 + 2 * i, 2), nullptr, 16);
        };
        const int count = byte(0), type = byte(3);
        const long address = base + (byte(1) << 8 | byte(2));
        if (type == 4)
            base = static_cast<long>(byte(4) << 8 | byte(5)) << 16;
        if (type != 0)
            continue;
        for (int i = 0; i + 1 < count; i += 2)
            words[static_cast<int>((address + i) / 2)] =
                byte(4 + static_cast<std::size_t>(i)) | byte(5 + static_cast<std::size_t>(i)) << 8;
    }
    return words;
}

// gpasm's words for the listing, the first count of them.
std::vector<int> assembled(const std::string& listing, int count) {
    test::TempDir dir;
    const std::string source = dir.write("dis_asm.asm", listing);
    const auto run =
        test::runTool({"gpasm", "-D", "PD=3", "-D", "TO=4", "-o", dir.file("out.hex"), source});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto words = hexWords(dir.read("out.hex"));
    std::vector<int> result;
    for (int a = 0; a < count; ++a)
        result.push_back(words.contains(a) ? words.at(a) : -1);
    return result;
}

// The addresses where gpasm's words differ from the program's.
std::vector<int> mismatches(const std::vector<int>& assembledWords, const std::vector<int>& words) {
    std::vector<int> addresses;
    for (std::size_t a = 0; a < words.size(); ++a)
        if (a >= assembledWords.size() || assembledWords[a] != words[a])
            addresses.push_back(static_cast<int>(a));
    return addresses;
}

std::vector<int> range(int first, int last) {
    std::vector<int> words;
    for (int w = first; w <= last; ++w)
        words.push_back(w);
    return words;
}

} // namespace

TEST_F(SearchWindow, TheCoreOfTheDeviceAtLoadingDecidesWhetherItSearches) {
    const std::tuple<const char*, const char*, int, bool> cases[] = {
        {"12C5", "PIC12C508", 512, false},    {"10F2", "PIC12F509", 1024, false},
        {"5F18", "PIC16F54", 512, false},     {"FLASH0", "PIC16F84A", 1024, true},
        {"18F_00", "PIC18F2420", 8192, true},
    };
    for (const auto& [pgmType, name, words, searches] : cases) {
        open(pgmType, name, words, [](int) { return 0; });
        EXPECT_EQ(window.CmdSerch.Enabled(), searches) << name;
    }
    EXPECT_TRUE(window.Family_16C5X_Flag == false);
}

TEST_F(SearchWindow, ADeviceOfAnotherCoreIsNotListedAsFourteenBitWords) {
    open("18F_00", "PIC18F2420", 8192, [](int) { return 0xFFFF; });
    window.CmdSerch.press();
    EXPECT_EQ(window.Lbl_flag_cnt.Caption(), tools::texts::Only14Bit);
    EXPECT_EQ(listingFile(), "");
}

TEST_F(SearchWindow, SearchMarksCountsWritesAndShowsTheListing) {
    open("FLASH0", "PIC16F84A", 1024, [](int a) {
        return a == 0 ? 0x2804 : a == 1 ? 0x2800 : 0x3FFF;
    });
    window.SerchCode1.Text = "2800";
    window.SerchCode3.Text = "0004";
    window.SerchCode4.Text = "a5";
    window.CmdSerch.press();
    EXPECT_EQ(window.Lbl_flag_cnt.Caption(), "1024個所のコード置き換えが可能です。");
    EXPECT_EQ(window.SerchCode4.Text(), "A5");
    EXPECT_TRUE(window.CmdSerch.Enabled());
    EXPECT_EQ(window.MousePointer(), 0);
    const std::string listing = listingFile();
    EXPECT_NE(listing.find("; 000000  (2804)  changeable 2800 0004 \n"), std::string::npos);
    EXPECT_NE(listing.find("; 000001  (2800)  changeable 2800 \n"), std::string::npos);
    EXPECT_NE(listing.find("; 000002  (3FFF)  changeable 2800 0004 A5 \n"), std::string::npos);
    EXPECT_EQ(window.RichResult.Text(), listing);
    EXPECT_TRUE(window.RichResult.Visible());
}

TEST_F(SearchWindow, ClosingTheWindowEndsTheSearch) {
    open("FLASH0", "PIC16F84A", 1024, [](int) { return 0x3FFF; });
    int events = 0;
    host.duringDoEvents = [&] {
        if (++events == 10)
            window.CmdEnd.press();
    };
    window.CmdSerch.press();
    EXPECT_EQ(events, 10);
    EXPECT_FALSE(window.Loaded());
    EXPECT_EQ(listingFile(), "");
}

TEST_F(SearchWindow, AListingThatCannotBeWrittenIsShownAndSaid) {
    open("FLASH0", "PIC16F84A", 1024, [](int) { return 0x3FFF; });
    std::filesystem::remove_all(work.documents.file("TAVLIN4_TEMP"));
    window.CmdSerch.press();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].prompt, tools::texts::ListingNotWritten);
    EXPECT_TRUE(window.RichResult.Text().starts_with("\t\tLIST\tP=16F84A,ST=OFF\n"));
}

TEST_F(SearchWindow, SaveAsksBeforeOverwritingAndKeepsTheParentFolder) {
    open("FLASH0", "PIC16F84A", 1024, [](int) { return 0x3FFF; });
    window.CmdSerch.press();
    test::TempDir dir;
    // The file's name also names its folder: the folder kept is still the parent.
    const std::string path = dir.write("list.asm.d/list.asm", "old");
    host.answerFileDialog(path);
    host.answerMsgBox(forms::vbCancel);
    window.CmdSaveAsm.press();
    EXPECT_EQ(dir.read("list.asm.d/list.asm"), "old");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, tools::texts::OverwriteTitle);
    EXPECT_EQ(host.boxes[0].prompt, tools::texts::OverwriteQuestion);

    host.answerFileDialog(path);
    host.answerMsgBox(forms::vbOK);
    window.CmdSaveAsm.press();
    EXPECT_EQ(dir.read("list.asm.d/list.asm"), listingFile());
    EXPECT_EQ(app.settings().read("SAVE_DIR_asm", ""), dir.file("list.asm.d"));
    EXPECT_EQ(host.dialogs.back().defaultExt, "asm");
    EXPECT_EQ(host.dialogs.back().filter, "全てのファイル|*.*|");

    // A cancelled dialog changes nothing; the next dialog opens in the folder kept.
    host.answerFileDialog(std::nullopt);
    window.CmdSaveAsm.press();
    EXPECT_EQ(host.dialogs.back().initDir, dir.file("list.asm.d"));
}

// Every 14-bit word, listed in two halves on an 8K-word device (no labels there).
TEST_F(SearchWindow, FourteenBitListingAgreesWithGpdasmAndAssemblesBack) {
    std::vector<int> dataOnlyHere;
    for (int first : {0, 0x2000}) {
        const std::vector<int> words = range(first, first + 0x1FFF);
        open("FLASH4", "PIC16F877A", 0x2000, [first](int a) { return first + a; });
        window.CmdSerch.press();
        const std::string listing = listingFile();
        const auto differing = differences(listing, words, "16f877a", 0x7F);
        dataOnlyHere.insert(dataOnlyHere.end(), differing.begin(), differing.end());
        EXPECT_EQ(mismatches(assembled(listing, 0x2000), words), std::vector<int>{});
    }
    // Where the listing keeps data and gpdasm decodes: the NOP forms but 0x0000, gpdasm's
    // "halt" 0x0061, and the literal forms with don't-care bits set.
    std::vector<int> documented{0x0020, 0x0040, 0x0060, 0x0061};
    for (const auto& [lo, hi] :
         {std::pair{0x3100, 0x33FF}, {0x3500, 0x37FF}, {0x3D00, 0x3DFF}, {0x3F00, 0x3FFF}}) {
        const auto more = range(lo, hi);
        documented.insert(documented.end(), more.begin(), more.end());
    }
    EXPECT_EQ(dataOnlyHere, documented);
}

// A PIC16F84A program with labels and banks assembles back to its words.
TEST_F(SearchWindow, SixteenF84AListingWithLabelsAndBanksAssemblesBack) {
    const std::vector<int> start{0x1683, 0x0081, 0x0085, 0x0088, 0x1283, 0x0081,
                                 0x2805, 0x2010, 0x1983, 0x1A03, 0x0008};
    std::vector<int> words;
    for (int a = 0; a < 1024; ++a)
        words.push_back(a < static_cast<int>(start.size()) ? start[static_cast<std::size_t>(a)]
                                                           : a * 0x3FFF / 1023);
    open("FLASH0", "PIC16F84A", 1024,
         [&words](int a) { return words[static_cast<std::size_t>(a)]; });
    window.CmdSerch.press();
    const std::string listing = listingFile();
    EXPECT_NE(listing.find("\t\tMOVWF \t OPTION_REG"), std::string::npos);
    EXPECT_NE(listing.find("L_0005\t\t"), std::string::npos);
    EXPECT_EQ(mismatches(assembled(listing, 1024), words), std::vector<int>{});
}

// The ID box becomes the ID words gpasm assembles; an empty box writes no ID line, which
// gpasm would reject as H''.
TEST_F(SearchWindow, TheIdBoxBecomesTheIdWordsAndAnEmptyBoxWritesNoIdLine) {
    const std::pair<const char*, std::vector<int>> cases[] = {{"1234", {1, 2, 3, 4}},
                                                              {"", {-1, -1, -1, -1}}};
    for (const auto& [idText, ids] : cases) {
        open("FLASH0", "PIC16F84A", 1024, [](int) { return 0x3FFF; });
        app.frmMain().Text_ID.Text = idText;
        window.CmdSerch.press();
        const std::string listing = listingFile();
        EXPECT_EQ(listing.find("__IDLOCS") != std::string::npos, ids[0] != -1) << idText;
        const std::vector<int> words = assembled(listing, 0x2004);
        EXPECT_EQ(std::vector<int>(words.begin() + 0x2000, words.end()), ids) << idText;
    }
}

// The 12-bit listing of every 12-bit word on a PIC12F509 (four programs of 1024 words) and a
// PIC16F54 (eight of 512), against gpdasm and back through gpasm.
TEST_F(SearchWindow, TwelveBitListingAgreesWithGpdasmAndAssemblesBack) {
    const std::tuple<const char*, const char*, const char*, int> devices[] = {
        {"10F2", "PIC12F509", "12f509", 1024}, {"5F18", "PIC16F54", "16f54", 512}};
    for (const auto& [pgmType, name, gpName, size] : devices) {
        std::vector<int> dataOnlyHere;
        for (int first = 0; first < 4096; first += size) {
            const std::vector<int> words = range(first, first + size - 1);
            open(pgmType, name, size, [first](int a) { return first + a; });
            window.Core12_serch();
            const std::string listing = listingFile();
            EXPECT_TRUE(listing.starts_with("\t\tLIST\tP=" + std::string(name).substr(3) +
                                            ",ST=OFF\n\n\t\tINCLUDE\tP" +
                                            std::string(name).substr(3) + ".INC\n"));
            const auto differing = differences(listing, words, gpName, 0x1F);
            dataOnlyHere.insert(dataOnlyHere.end(), differing.begin(), differing.end());
            EXPECT_EQ(mismatches(assembled(listing, size), words), std::vector<int>{})
                << name << " " << first;
        }
        // TRIS 1 names no port: the listing keeps it as data.
        EXPECT_EQ(dataOnlyHere, std::vector<int>{0x001}) << name;
    }
}

TEST_F(SearchWindow, TheSixteenC5XFamilyIncludesItsFamilyFile) {
    open("5X28", "PIC16C57", 2048, [](int) { return 0x0FFF; });
    window.Core12_serch();
    EXPECT_TRUE(listingFile().starts_with("\t\tLIST\tP=16C57,ST=OFF\n\n\t\tINCLUDE\tP16C5X.INC\n"));
    // The flag follows the device of the window's loading.
    work.selectDevice("12C5", "PIC12C509", 1024, 0);
    window.Core12_serch();
    EXPECT_TRUE(
        listingFile().starts_with("\t\tLIST\tP=12C509,ST=OFF\n\n\t\tINCLUDE\tP16C5X.INC\n"));
    window.Unload();
    window.Load();
    window.Core12_serch();
    EXPECT_TRUE(
        listingFile().starts_with("\t\tLIST\tP=12C509,ST=OFF\n\n\t\tINCLUDE\tP12C509.INC\n"));
}
