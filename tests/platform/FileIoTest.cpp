#include "platform/FileIo.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace corvex::platform;
using corvex::test::TempDir;
using Status = FileContents::Status;

namespace {

TEST(FileIo, ReadTellsMissingFromUnreadableAndNeverBlocks) {
    TempDir dir;
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        Status status;
    };
    const Case cases[] = {
        {dir.write("text", std::string("a\0b", 3)), Status::Read},
        {dir.file("missing"), Status::Missing},
        {dir.file("text/below"), Status::Missing},
        {dir.path(), Status::Unreadable},
        {fifo, Status::Unreadable},        // no writer: a blocking open would never return
        {"/dev/zero", Status::Unreadable}, // a read would never end
    };
    for (const auto& c : cases)
        EXPECT_EQ(readFile(c.path).status, c.status) << c.path;
    EXPECT_EQ(readFile(dir.file("text")).bytes, std::string("a\0b", 3));
}

TEST(FileIo, ReplaceWritesWholeFilesAndMakeFoldersMakesEveryLevel) {
    TempDir dir;
    const std::string folder = dir.file("a/b/c");
    ASSERT_TRUE(makeFolders(folder, 0700));
    ASSERT_TRUE(makeFolders(folder, 0700)); // already there
    const std::string big(300000, 'x');
    ASSERT_TRUE(replaceFile(folder + "/f", big));
    ASSERT_TRUE(replaceFile(folder + "/f", "short"));
    EXPECT_EQ(dir.read("a/b/c/f"), "short");
    EXPECT_FALSE(makeFolders(folder + "/f/g", 0700)); // a file is in the way
    EXPECT_FALSE(replaceFile(dir.file("none/f"), "x"));
}

} // namespace
