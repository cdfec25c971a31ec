#include "platform/AppendFile.h"
#include "platform/FileTime.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace corvex::platform;
using corvex::test::TempDir;

TEST(AppendFile, AddsLinesAfterWhatTheFileHeld) {
    TempDir dir;
    const std::string path = dir.write("log.txt", "old\n");
    {
        AppendFile file(path);
        ASSERT_TRUE(file.isOpen());
        EXPECT_TRUE(file.writeLine("一行目"));
        EXPECT_TRUE(file.writeLine(""));
        EXPECT_FALSE(file.failed());
    }
    AppendFile(dir.file("new.txt")).writeLine("made");
    EXPECT_EQ(dir.read("log.txt"), "old\n一行目\n\n");
    EXPECT_EQ(dir.read("new.txt"), "made\n");
}

TEST(AppendFile, SaysWhenItCannotOpenOrWrite) {
    TempDir dir;
    AppendFile missing(dir.file("no/such/folder/log.txt"));
    EXPECT_FALSE(missing.isOpen());
    EXPECT_FALSE(missing.writeLine("x"));
    EXPECT_TRUE(missing.failed());
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    AppendFile full("/dev/full");
    ASSERT_TRUE(full.isOpen());
    EXPECT_FALSE(full.writeLine("x"));
    EXPECT_TRUE(full.failed());
}

TEST(FileTime, TheLocalTimeOfTheLastChange) {
    TempDir dir;
    const std::string path = dir.write("a.hex", "");
    const auto when = std::filesystem::file_time_type::clock::now() - std::chrono::hours(30);
    std::filesystem::last_write_time(path, when);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::file_clock::to_sys(when).time_since_epoch());
    EXPECT_EQ(modifiedLocalTime(path), localTimeOf(static_cast<std::time_t>(seconds.count())));
    EXPECT_EQ(modifiedLocalTime(dir.file("missing")), std::nullopt);
}
