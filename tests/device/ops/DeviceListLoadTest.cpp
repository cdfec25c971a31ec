/*
 * Checks how device6.ini text becomes a device list. readDeviceList is given fixtures or text
 * built from section(), and the tests compare its names, version, skipped sections and fatal error
 * with its line number. The DeviceListLoad fixture then runs Mod_HFGrid::Device_List_Load against
 * a device6.ini written into a temporary program folder. It checks the message boxes the test host
 * recorded, the app.device fields, the device combo box, and the Support_PIC_List.txt written into
 * a second temporary folder. The expected line numbers rely on section() emitting exactly six
 * lines per call.
 */
#include "device/ops/DeviceListLoad.h"

#include "device/model/DeviceFile.h"

#include "app/App.h"
#include "platform/FileIo.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

using namespace corvex;

namespace {

const std::string Fixtures = std::string(CORVEX_FIXTURES) + "/device/";

std::string fixture(const std::string& name) {
    // Only the bytes of the read result are returned; the tests feed them straight to
    // readDeviceList or write them into the program folder.
    return platform::readFile(Fixtures + name).bytes;
}

// A section a selection can take, with further rows after the required ones.
std::string section(const std::string& name, const std::string& rows = "") {
    // With rows empty this emits exactly six lines (#BEGIN, name, PGM_TYPE, PGM_SIZE_WORD,
    // EEPROM_BYTE, #END), so N sections occupy 6N lines; the line numbers expected below are
    // counted from that.
    return "#BEGIN\n" + name + "\nPGM_TYPE FLASH0\nPGM_SIZE_WORD 0x3FF\nEEPROM_BYTE 0\n" + rows +
           "#END\n";
}

} // namespace

TEST(DeviceList, ListsTheNamesThatStartWithPicOrQxAndTakesTheVersion) {
    auto read = readDeviceList(fixture("small.ini"));
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.version, "6.01");
    EXPECT_EQ(read.names,
              (std::vector<std::string>{"PIC16F84A", "PIC18F2550", "PIC10F200", "QX-BRD877"}));
}

TEST(DeviceList, NameLineRules) {
    // Further words on the name line are ignored; a device with two sections is listed twice;
    // "VERSION" keeps its last row and words 1 to 4 only.
    auto read = readDeviceList("VERSION a b c d e\n" + section("PIC99 PIC1 x y") + section("QX-2") +
                               section("PIC1") + "VERSION 7 . 0 0\n");
    EXPECT_FALSE(read.error);
    // PIC1 as the second word of the first name line is not listed; only the later section that
    // names PIC1 on its own line is.
    EXPECT_EQ(read.names, (std::vector<std::string>{"PIC99", "QX-2", "PIC1"}));
    // The later row wins, and its words 7, ., 0, 0 are joined without spaces into 7.00.
    EXPECT_EQ(read.version, "7.00");
    // A name on the #BEGIN line does not count: the next line names the section.
    EXPECT_EQ(readDeviceList("#BEGIN PIC99\nPIC1\nPGM_TYPE FLASH0\nPGM_SIZE_WORD 0\n"
                             "EEPROM_BYTE 0\n#END\n")
                  .names,
              std::vector<std::string>{"PIC1"});
    EXPECT_EQ(readDeviceList("VERSION 6 . 0 1 ignored\n").version, "6.01");
}

TEST(DeviceList, FaultsNameTheirLine) {
    struct Case {
        std::string text;
        std::string reason;
        int line;
    };
    std::string many = "#BEGIN\nPIC1";
    // PIC1 plus 65 copies of w makes 66 words, one over the limit the message states.
    for (int i = 0; i < 65; ++i)
        many += " w";
    const Case cases[] = {
        {"VERSION 1\n\n" + many + "\n", "1行の語が多すぎます (65 語まで)。", 4},
    };
    for (const auto& c : cases) {
        auto read = readDeviceList(c.text);
        ASSERT_TRUE(read.error) << c.text;
        EXPECT_EQ(read.error->reason, c.reason);
        EXPECT_EQ(read.error->line, c.line);
    }
    auto none = readDeviceList(section("PIC1"));
    EXPECT_FALSE(none.error);
    // Without a VERSION row the version reads as unset rather than as an empty string, and that
    // alone is no error.
    EXPECT_FALSE(none.version);
}

TEST(DeviceList, MoreDevicesThanTheListHoldsAreRefused) {
    std::string text;
    for (std::size_t i = 0; i < 1025; ++i)
        text += section("PIC" + std::to_string(i));
    auto read = readDeviceList(text);
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.names.size(), 1025u);
    read = readDeviceList(text + section("PIC1025"));
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->reason, "デバイスが多すぎます (1025 個まで)。");
    EXPECT_EQ(read.error->line, 6 * 1025 + 2);
    // The first 1025 names are kept even though the read as a whole fails.
    EXPECT_EQ(read.names.size(), 1025u);
}

TEST(DeviceList, SectionsASelectionCannotTakeAreLeftOutWithTheirLine) {
    struct Case {
        const char* what;
        std::string text; // after the version row and PIC1 (lines 1 to 7), before PIC3
        std::string reason;
        int line;
    };
    const std::string head = "#BEGIN\nPIC2\n";
    const Case cases[] = {
        {"no PGM_TYPE row", head + "PGM_SIZE_WORD 0\nEEPROM_BYTE 0\n#END\n",
         "PGM_TYPE の行がありません。", 8},
        {"PGM_TYPE without a value", head + "PGM_TYPE\nPGM_SIZE_WORD 0\nEEPROM_BYTE 0\n#END\n",
         "PGM_TYPE の値がありません。", 10},
        {"unknown PGM_TYPE", head + "PGM_TYPE FLASH9\nPGM_SIZE_WORD 0\nEEPROM_BYTE 0\n#END\n",
         "PGM_TYPE の値 'FLASH9' はこのソフトウエアの知らない書き込み方式です。", 10},
        {"PGM_TYPE in other letter case",
         head + "PGM_TYPE flash0\nPGM_SIZE_WORD 0\nEEPROM_BYTE 0\n#END\n",
         "PGM_TYPE の値 'flash0' はこのソフトウエアの知らない書き込み方式です。", 10},
        {"POWER_MODE typo",
         head + "PGM_TYPE FLASH0\nPOWER_MODE vpp\nPGM_SIZE_WORD 0\nEEPROM_BYTE 0\n#END\n",
         "POWER_MODE の値 'vpp' は VPP でも VDD でもありません。", 11},
        {"POWER_MODE of another word",
         head + "PGM_TYPE FLASH0\nPOWER_MODE VCC\nPGM_SIZE_WORD 0\nEEPROM_BYTE 0\n#END\n",
         "POWER_MODE の値 'VCC' は VPP でも VDD でもありません。", 11},
        {"section cut before its sizes, next #BEGIN", head + "PGM_TYPE FLASH0\n",
         "#End が見つかりませんでした。", 11},
        {"section cut with its sizes, next #BEGIN",
         head + "PGM_TYPE FLASH0\nPGM_SIZE_WORD 0\nEEPROM_BYTE 0\n",
         "#End が見つかりませんでした。", 13},
        {"section closed before its sizes", head + "PGM_TYPE FLASH0\nPGM_SIZE_WORD 0\n#END\n",
         "EEPROM_BYTE の行がありません。", 8},
    };
    for (const auto& c : cases) {
        auto read = readDeviceList("VERSION 1\n" + section("PIC1") + c.text + section("PIC3"));
        // Each bad section lands in skipped rather than in error, and PIC3 after it is still
        // listed.
        EXPECT_FALSE(read.error) << c.what;
        EXPECT_EQ(read.names, (std::vector<std::string>{"PIC1", "PIC3"})) << c.what;
        ASSERT_EQ(read.skipped.size(), 1u) << c.what;
        EXPECT_EQ(read.skipped[0].name, "PIC2") << c.what;
        EXPECT_EQ(read.skipped[0].error.reason, c.reason) << c.what;
        EXPECT_EQ(read.skipped[0].error.line, c.line) << c.what;
    }
}

TEST(DeviceList, AFileCutShortKeepsTheSectionsBeforeTheCut) {
    struct Case {
        std::string tail;
        std::string name;
        std::string reason;
        int line;
    };
    const std::string whole = "VERSION 1\n" + section("PIC1") + section("PIC2");
    const Case cases[] = {
        {"#BEGIN\nPIC3\nPGM_TYPE FLASH0\nPGM_SIZE", "PIC3", "EOF を検出しました。", 14},
        {"#BEGIN\nPIC3", "PIC3", "EOF を検出しました。", 14},
        {"#BEGIN\n", "#BEGIN", "#BEGIN の次の行にデバイス名がありません。", 14},
    };
    for (const auto& c : cases) {
        auto read = readDeviceList(whole + c.tail);
        EXPECT_FALSE(read.error) << c.tail;
        EXPECT_EQ(read.names, (std::vector<std::string>{"PIC1", "PIC2"})) << c.tail;
        ASSERT_EQ(read.skipped.size(), 1u) << c.tail;
        EXPECT_EQ(read.skipped[0].name, c.name);
        EXPECT_EQ(read.skipped[0].error.reason, c.reason);
        EXPECT_EQ(read.skipped[0].error.line, c.line);
    }
}

TEST(DeviceList, TheFirstSectionOfANameDecidesAsASelectionTakesIt) {
    const std::string bad = "#BEGIN\nPIC1\nPGM_TYPE X\nPGM_SIZE_WORD 0\nEEPROM_BYTE 0\n#END\n";
    auto read = readDeviceList(bad + section("PIC1"));
    EXPECT_TRUE(read.names.empty());
    ASSERT_EQ(read.skipped.size(), 2u);
    EXPECT_EQ(read.skipped[1].error.line, 3);
    // In the other order the first section is good, so both copies of PIC1 are listed despite the
    // second one's bad PGM_TYPE.
    EXPECT_EQ(readDeviceList(section("PIC1") + bad).names,
              (std::vector<std::string>{"PIC1", "PIC1"}));
}

TEST(DeviceList, TheShippedFileListsEveryDevice) {
    auto read = readDeviceList(platform::readFile(std::string(CORVEX_DATA) + "/device6.ini").bytes);
    EXPECT_FALSE(read.error);
    EXPECT_TRUE(read.skipped.empty());
    EXPECT_GT(read.names.size(), 100u);
}

namespace {

// device6.ini is written into program, which the TestApp takes as its program folder, while load()
// points the list file at work; gtest builds fresh folders for each test.
class DeviceListLoad : public ::testing::Test {
protected:
    void load() { Mod_HFGrid::Device_List_Load(app, work.path()); }
    // These are the message boxes the test host recorded instead of showing; empty means the load
    // raised no message.
    const std::vector<forms::TestHost::Box>& boxes() const { return t.host->boxes; }

    // program must be declared before t, because members are initialised in declaration order and
    // t's Folders take program.path(); app binds only after t exists.
    test::TempDir program, work;
    test::TestApp t{platform::Folders{"", program.path(), ""}};
    App& app = t.app;
};

} // namespace

TEST_F(DeviceListLoad, FillsTheListAndWritesTheListFile) {
    program.write("device6.ini", fixture("small.ini"));
    load();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(app.device.Ini_Error, 0);
    EXPECT_EQ(app.device.Ini_Version, "6.01");
    EXPECT_EQ(app.device.Device_List.size(), 4u);
    EXPECT_EQ(app.frmMain().Combo_device.items(), app.device.Device_List);
    // The file holds one name per line, each ended by a newline, in list order.
    EXPECT_EQ(work.read("Support_PIC_List.txt"), "PIC16F84A\nPIC18F2550\nPIC10F200\nQX-BRD877\n");
}

// The 1025th name is kept in Device_List but offered nowhere.
TEST_F(DeviceListLoad, TheLastNameTheListHoldsIsKeptButNotListed) {
    std::string text = "VERSION 1\n";
    for (int i = 0; i < 1025; ++i)
        text += section("PIC" + std::to_string(i));
    program.write("device6.ini", text);
    load();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(app.device.Ini_Error, 0);
    ASSERT_EQ(app.device.Device_List.size(), 1025u);
    EXPECT_EQ(app.device.Device_List.back(), "PIC1024");
    const auto& listed = app.frmMain().Combo_device.items();
    ASSERT_EQ(listed.size(), 1024u);
    EXPECT_EQ(listed.back(), "PIC1023");
    const std::string listFile = work.read("Support_PIC_List.txt");
    // 1024 newlines means PIC1024 is absent from the file as well as from the combo box.
    EXPECT_EQ(std::count(listFile.begin(), listFile.end(), '\n'), 1024);
    EXPECT_TRUE(listFile.ends_with("\nPIC1023\n"));
}

TEST_F(DeviceListLoad, TheListFileIsWrittenOnlyWhenItsNamesChange) {
    program.write("device6.ini", fixture("small.ini"));
    load();
    // The inode tells whether the file was replaced: an unchanged number means the second load
    // left it alone, and a new number means a new file took its place.
    const auto inode = [&] {
        struct stat info {};
        ::stat(work.file("Support_PIC_List.txt").c_str(), &info);
        return info.st_ino;
    };
    const auto first = inode();
    load();
    EXPECT_EQ(inode(), first); // not replaced
    program.write("device6.ini", "VERSION 1\n" + section("PIC1"));
    load();
    EXPECT_NE(inode(), first);
    EXPECT_EQ(work.read("Support_PIC_List.txt"), "PIC1\n");
    EXPECT_TRUE(boxes().empty());
}

TEST_F(DeviceListLoad, MissingFileGivesTheOriginalMessage) {
    // The list is preloaded so the test can see that a failed load clears the old list instead of
    // keeping it.
    app.device.Device_List = {"OLD"};
    load();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, "設定ファイルを開けませんでした");
    // The prompt ends with the program folder path, where device6.ini was looked for.
    EXPECT_EQ(boxes()[0].prompt,
              "デバイス情報設定ファイル 'device6.ini'が、以下のフォルダーに有りませんでした。" +
                  program.path());
    EXPECT_EQ(boxes()[0].style, forms::vbCritical);
    EXPECT_EQ(app.device.Ini_Error, 1);
    EXPECT_TRUE(app.device.Device_List.empty());
    EXPECT_EQ(app.frmMain().Combo_device.ListCount(), 0);
}

TEST_F(DeviceListLoad, BrokenFileSaysWhatAndWhere) {
    std::string many = "CMT";
    for (int i = 0; i < 65; ++i)
        many += " w";
    program.write("device6.ini", "VERSION 1\r\n" + section("PIC1") + many);
    load();
    ASSERT_EQ(boxes().size(), 1u);
    // The reason and the file position each start after a carriage return and an ideographic
    // space.
    EXPECT_EQ(boxes()[0].prompt, "デバイス情報設定ファイル 'device6.ini'を読めませんでした。\r　"
                                 "1行の語が多すぎます (65 語まで)。\r　(device6.ini 8 行目)");
    EXPECT_EQ(app.device.Ini_Error, 1);
    // PIC1, read before the fault, stays in Device_List.
    EXPECT_EQ(app.device.Device_List, std::vector<std::string>{"PIC1"});
}

TEST_F(DeviceListLoad, AFileWithoutADeviceIsRefusedWithWhy) {
    const std::string broken = "デバイス情報設定ファイル 'device6.ini'を読めませんでした。\r　"
                               "一覧に載せられるデバイスの設定 (#BEGIN～#END) が1つもありません。";
    struct Case {
        const char* what;
        std::string bytes;
        std::string prompt;
    };
    const Case cases[] = {
        {"empty", "", broken},
        {"garbage", std::string(3000, '\xFF') + "\x01\x02,\"\r\n\x7F", broken},
        {"only a version", "VERSION 6 . 0 1\r\n", broken},
        {"only faulty sections",
         "VERSION 1\n#BEGIN\nPIC1\nPGM_TYPE FLASH0\nPGM_SIZE_WORD 0\nEEPROM_BYTE 0\n",
         broken + "\r" +
             "デバイス情報設定ファイル 'device6.ini'の次のデバイスは、設定に誤りがあるため"
             "一覧に載せていません。\r　PIC1: EOF を検出しました。 (device6.ini 2 行目)"},
    };
    for (const auto& c : cases) {
        program.write("device6.ini", c.bytes);
        // The fixture lives across the loop, so the error flag and recorded boxes are reset before
        // each load.
        app.device.Ini_Error = 0;
        t.host->boxes.clear();
        load();
        ASSERT_EQ(boxes().size(), 1u) << c.what;
        EXPECT_EQ(boxes()[0].title, "設定ファイルを開けませんでした") << c.what;
        EXPECT_EQ(boxes()[0].prompt, c.prompt) << c.what;
        EXPECT_EQ(boxes()[0].style, forms::vbCritical) << c.what;
        EXPECT_EQ(app.device.Ini_Error, 1) << c.what;
        EXPECT_EQ(app.frmMain().Combo_device.ListCount(), 0) << c.what;
    }
}

TEST_F(DeviceListLoad, DevicesLeftOutAreNamedWithTheirLinesInOneNotice) {
    std::string text = section("PIC1") +
                       "#BEGIN\nPIC2\nPGM_TYPE FLASH0\nPOWER_MODE vpp\nPGM_SIZE_WORD 0\n"
                       "EEPROM_BYTE 0\n#END\n#BEGIN\nPIC3\nPGM_TYPE\n#END\n";
    for (int i = 0; i < 10; ++i)
        text += "#BEGIN\nPIC9" + std::to_string(i) + "\n#END\n";
    // PIC4 is cut off by the end of the file, making thirteen skipped sections in all.
    program.write("device6.ini", text + "#BEGIN\nPIC4\nPGM_TYPE FLASH");
    load();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].style, forms::vbExclamation);
    const std::string& prompt = boxes()[0].prompt;
    // The devices left out, ten of them, and how many more; nothing of the missing version.
    EXPECT_TRUE(prompt.starts_with("デバイス情報設定ファイル 'device6.ini'の次のデバイスは、"))
        << prompt;
    EXPECT_NE(prompt.find("\r　PIC2: POWER_MODE の値 'vpp' は VPP でも VDD でもありません。 "
                          "(device6.ini 10 行目)\r　PIC3: PGM_TYPE の値がありません。 "
                          "(device6.ini 16 行目)\r　PIC90: PGM_TYPE の行がありません。 "
                          "(device6.ini 18 行目)"),
              std::string::npos)
        << prompt;
    // The notice names ten of them (PIC2, PIC3 and PIC90 to PIC97), and PIC98, PIC99 and PIC4 are
    // counted as 3 more.
    EXPECT_TRUE(prompt.ends_with("\r　PIC97: PGM_TYPE の行がありません。 (device6.ini 39 行目)"
                                 "\r　ほか 3 個"))
        << prompt;
    // Skipped sections only warn: the flag stays 0, and PIC1 is still offered and written.
    EXPECT_EQ(app.device.Ini_Error, 0);
    EXPECT_EQ(app.frmMain().Combo_device.items(), std::vector<std::string>{"PIC1"});
    EXPECT_EQ(work.read("Support_PIC_List.txt"), "PIC1\n");
}

// Its version caption reads "device6.ini : Ver " with nothing after it.
TEST_F(DeviceListLoad, FileWithoutVersionLoadsWithoutAWord) {
    program.write("device6.ini", section("PIC1"));
    load();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(app.device.Ini_Error, 0);
    // The file has no VERSION row, so Ini_Version is left empty.
    EXPECT_EQ(app.device.Ini_Version, "");
    EXPECT_EQ(app.frmMain().Combo_device.items(), std::vector<std::string>{"PIC1"});
}

TEST_F(DeviceListLoad, UnwritableListFileIsReported) {
    program.write("device6.ini", "VERSION 1\n" + section("PIC1"));
    test::ReadOnlyFolder readOnly(work.path());
    // Where the folder cannot actually be made read-only the test is skipped, since the write
    // would succeed.
    if (!readOnly.enforced())
        GTEST_SKIP() << "cannot make a read-only folder here";
    load();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].prompt.find("デバイス一覧を書き込めませんでした: "), std::string::npos);
    // A list file that cannot be written fails the load just as an unreadable device file does.
    EXPECT_EQ(app.device.Ini_Error, 1);
}

TEST_F(DeviceListLoad, HugeFileIsRefusedBeforeItIsRead) {
    // One byte over MaxDeviceFileBytes, made entirely of newlines, is enough to be refused; the
    // message states the limit as 16 MB.
    program.write("device6.ini", std::string(MaxDeviceFileBytes + 1, '\n'));
    load();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].prompt, "デバイス情報設定ファイル 'device6.ini'を読めませんでした。\r　"
                                 "ファイルが大きすぎます (16 MB まで)。");
    EXPECT_EQ(app.device.Ini_Error, 1);
}
