#include "platform/IniSettingsStore.h"

#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using corvex::platform::IniSettingsStore;
using corvex::test::ReadOnlyFolder;
using corvex::test::TempDir;
namespace fs = std::filesystem;

namespace {

class IniSettingsStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.file("config/corvex-writer/settings.ini");
    IniSettingsStore store{path};

    std::string fileText() const { return dir.read("config/corvex-writer/settings.ini"); }
    void setFileText(std::string_view text) const {
        dir.write("config/corvex-writer/settings.ini", text);
    }
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(IniSettingsStoreTest, MissingFileReadsDefaultsAndFirstWriteMakesFolderAndFile) {
    EXPECT_EQ(store.read("ComNo", "0"), "0");
    EXPECT_FALSE(fs::exists(path)); // reading never creates anything
    ASSERT_TRUE(store.write("ComNo", "3"));
    EXPECT_EQ(store.read("ComNo", "0"), "3");
    EXPECT_EQ(fileText(), "[Settings6]\nComNo=3\n");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"settings.ini"}); // no temporary left
}

TEST_F(IniSettingsStoreTest, EmptyAndCorruptFilesReadAsDefaults) {
    const std::string corrupt[] = {
        "",
        "\n\n\n",
        std::string("\0\xFF\xFE garbage\0\n[Settings6\nComNo\n=3\n", 38),
        "[Settings6]\n\"ComNo=3\n",   // unterminated quoted key
        "[Settings6]\n\"ComNo\" 3\n", // quoted key without "="
        "[Other]\nComNo=5\n",         // the key in another section only
        "ComNo=5\n[Settings6]\n",     // the key before any section
        std::string(100000, '['),
    };
    for (const auto& text : corrupt) {
        setFileText(text);
        EXPECT_EQ(store.read("ComNo", "0"), "0") << text.substr(0, 40);
        EXPECT_EQ(store.read("deviceNew", "7"), "7");
    }
}

TEST_F(IniSettingsStoreTest, WriteKeepsEverythingElseInTheFile) {
    const std::string before = "; written by hand\n"
                               "[Other]\n"
                               "ComNo=9\n"
                               "[Settings6]\n"
                               "ComNo=1\n"
                               "# a comment inside\n"
                               "Unknown=kept\n"
                               "line that means nothing\n"
                               "\n"
                               "[Last]\n"
                               "x=y\n";
    setFileText(before);
    ASSERT_TRUE(store.write("ComNo", "4"));
    ASSERT_TRUE(store.write("deviceNew", "12"));
    EXPECT_EQ(fileText(), "; written by hand\n"
                          "[Other]\n"
                          "ComNo=9\n"
                          "[Settings6]\n"
                          "ComNo=4\n"
                          "# a comment inside\n"
                          "Unknown=kept\n"
                          "deviceNew=12\n"
                          "line that means nothing\n"
                          "\n"
                          "[Last]\n"
                          "x=y\n");
    EXPECT_EQ(store.read("Unknown", ""), "kept");
}

TEST_F(IniSettingsStoreTest, NewSectionGoesAfterOtherContentAndCrLfFilesStayCrLf) {
    setFileText("[Other]\r\nA=1\r\n");
    ASSERT_TRUE(store.write("SkipMode", "1"));
    EXPECT_EQ(fileText(), "[Other]\r\nA=1\r\n\r\n[Settings6]\r\nSkipMode=1\r\n");
    EXPECT_EQ(store.read("SkipMode", "0"), "1");
    EXPECT_EQ(store.read("A", ""), ""); // another section's key is not ours
}

TEST_F(IniSettingsStoreTest, KeysAndValuesRoundTripWhateverTheyHold) {
    const std::string texts[] = {
        "a=b",
        "=",
        "x;y",
        "#hash",
        "[bracket]",
        "close]",
        "  leading and trailing  ",
        "\ttab",
        "設定　フォルダ",
        "ｼﾘｱﾙ",
        "line1\r\nline2\nline3\r",
        "back\\slash\\n not an escape",
        "\"quoted\"",
        "say \"hi\"",
        std::string("nul\0byte", 8),
        "\x01\x1F\x7F",
        "\x82\xA0 not UTF-8 \xC0\xAF",
        "C:\\WORK\\TEST.HEX    PIC16F84A",
    };
    for (const auto& text : texts) {
        ASSERT_TRUE(store.write(text, text)) << text;
        ASSERT_TRUE(store.write("after " + text, "value")) << text;
    }
    ASSERT_TRUE(store.write("empty value", ""));
    IniSettingsStore reopened(path);
    for (const auto& text : texts) {
        EXPECT_EQ(reopened.read(text, "default"), text);
        EXPECT_EQ(reopened.read("after " + text, "default"), "value");
    }
    EXPECT_EQ(reopened.read("empty value", "default"), "");
}

TEST_F(IniSettingsStoreTest, ChosenTextFormIsPlainWhereItCanBe) {
    ASSERT_TRUE(store.write("OPEN_DIR1", "/home/user/pic    PIC16F84A"));
    ASSERT_TRUE(store.write("AsmOption", "/q"));
    ASSERT_TRUE(store.write("Note", "設定"));
    ASSERT_TRUE(store.write("Lines", "a\r\nb"));
    ASSERT_TRUE(store.write("a=b", " x;y "));
    ASSERT_TRUE(store.write("Quote", "\"q\\\""));
    EXPECT_EQ(fileText(), "[Settings6]\n"
                          "OPEN_DIR1=/home/user/pic    PIC16F84A\n"
                          "AsmOption=/q\n"
                          "Note=設定\n"
                          "Lines=\"a\\r\\nb\"\n"
                          "\"a=b\"=\" x;y \"\n"
                          "Quote=\"\\\"q\\\\\\\"\"\n");
}

TEST_F(IniSettingsStoreTest, HandEditedFileIsReadAsPeopleWriteIt) {
    setFileText("\xEF\xBB\xBF[ settings6 ]\n"
                "  comno = 5  \n"
                "Path = C:\\tools\\mpasm.exe\n"
                "Quoted = \"  padded  \"  \n"
                "Broken = \"bad \\q escape\"\n"
                "Dup=first\n"
                "Dup=second\n");
    EXPECT_EQ(store.read("ComNo", "0"), "5"); // names match without regard to letter case
    EXPECT_EQ(store.read("Path", ""), "C:\\tools\\mpasm.exe");
    EXPECT_EQ(store.read("Quoted", ""), "  padded  ");
    EXPECT_EQ(store.read("Broken", ""), "\"bad \\q escape\""); // taken literally
    EXPECT_EQ(store.read("Dup", ""), "first");
    ASSERT_TRUE(store.write("COMNO", "6"));
    EXPECT_EQ(fileText(), "\xEF\xBB\xBF[ settings6 ]\n"
                          "comno=6\n"
                          "Path = C:\\tools\\mpasm.exe\n"
                          "Quoted = \"  padded  \"  \n"
                          "Broken = \"bad \\q escape\"\n"
                          "Dup=first\n"
                          "Dup=second\n");
}

TEST_F(IniSettingsStoreTest, EmptyKeyIsRefusedAndChangesNothing) {
    ASSERT_TRUE(store.write("ComNo", "1"));
    const std::string before = fileText();
    EXPECT_FALSE(store.write("", "x"));
    EXPECT_EQ(fileText(), before);
    EXPECT_EQ(store.read("", "default"), "default");
}

TEST_F(IniSettingsStoreTest, UnreadableFileReadsDefaultsAndIsNotOverwritten) {
    fs::create_directories(path); // a folder where the file should be
    EXPECT_EQ(store.read("ComNo", "0"), "0");
    EXPECT_FALSE(store.write("ComNo", "3"));
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(IniSettingsStoreTest, ReadOnlyFolderRefusesWriteAndKeepsOldFile) {
    ASSERT_TRUE(store.write("ComNo", "1"));
    const std::string before = fileText();
    ReadOnlyFolder readOnly(fs::path(path).parent_path().string());
    if (!readOnly.enforced())
        GTEST_SKIP() << "this file system cannot make a folder read-only for root";
    EXPECT_FALSE(store.write("ComNo", "2"));
    EXPECT_EQ(store.read("ComNo", "0"), "1");
    EXPECT_EQ(fileText(), before);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"settings.ini"});
}

TEST_F(IniSettingsStoreTest, FolderThatCannotBeMadeRefusesWrite) {
    dir.write("blocker", "a file where a folder should be");
    IniSettingsStore blocked(dir.file("blocker/corvex-writer/settings.ini"));
    EXPECT_FALSE(blocked.write("ComNo", "2"));
    EXPECT_EQ(blocked.read("ComNo", "0"), "0");
}

TEST_F(IniSettingsStoreTest, RewriteKeepsPermissionsAndWritesThroughSymbolicLink) {
    ASSERT_TRUE(store.write("ComNo", "1"));
    ::chmod(path.c_str(), 0600);
    ASSERT_TRUE(store.write("ComNo", "2"));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    const std::string link = dir.file("linked.ini");
    fs::create_symlink(path, link);
    IniSettingsStore viaLink(link);
    ASSERT_TRUE(viaLink.write("ComNo", "3"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(store.read("ComNo", "0"), "3");
}

TEST_F(IniSettingsStoreTest, WritingTheSameValueAgainLeavesTheFileAlone) {
    ASSERT_TRUE(store.write("ComNo", "1"));
    setFileText("[Settings6]\nComNo = 1\n");
    ASSERT_TRUE(store.write("ComNo", "1"));
    EXPECT_EQ(fileText(), "[Settings6]\nComNo = 1\n");
}

} // namespace
