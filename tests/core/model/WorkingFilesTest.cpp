#include "core/model/WorkingFiles.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace corvex;
namespace fs = std::filesystem;

TEST(WorkingFiles, MissingLogFilesAreMadeEmpty) {
    test::TempDir folder;
    folder.write("LOG_OLD3.txt", "kept");
    createMissingLogFiles(folder.path());
    for (const std::string& name : logFileNames())
        EXPECT_TRUE(fs::is_regular_file(folder.file(name))) << name;
    EXPECT_EQ(folder.read("LOG_OLD3.txt"), "kept");
    EXPECT_EQ(folder.read("LOG_NEW0.txt"), "");
}

TEST(WorkingFiles, TheCurrentLogRotatesOnlyWhenItHoldsSomething) {
    test::TempDir folder;
    createMissingLogFiles(folder.path());
    EXPECT_FALSE(rotateLogFiles(folder.path()));
    EXPECT_TRUE(fs::exists(folder.file("LOG_NEW0.txt")));

    folder.write("LOG_NEW0.txt", "run 3");
    folder.write("LOG_OLD1.txt", "run 2");
    folder.write("LOG_OLD8.txt", "run -5");
    folder.write("LOG_OLD9.txt", "run -6");
    EXPECT_TRUE(rotateLogFiles(folder.path()));
    EXPECT_FALSE(fs::exists(folder.file("LOG_NEW0.txt")));
    EXPECT_EQ(folder.read("LOG_OLD1.txt"), "run 3");
    EXPECT_EQ(folder.read("LOG_OLD2.txt"), "run 2");
    EXPECT_EQ(folder.read("LOG_OLD9.txt"), "run -5"); // the oldest is gone

    // A missing old log is skipped and the rest still moves.
    fs::remove(folder.file("LOG_OLD4.txt"));
    folder.write("LOG_NEW0.txt", "run 4");
    EXPECT_TRUE(rotateLogFiles(folder.path()));
    EXPECT_EQ(folder.read("LOG_OLD1.txt"), "run 4");
    EXPECT_EQ(folder.read("LOG_OLD2.txt"), "run 3");
}

// A log that cannot be copied one step up (here its target is a folder, which stops root as
// well) is the only copy of its content: it and every newer log stay as they were.
TEST(WorkingFiles, ARotationThatCannotCopyALogLosesNone) {
    struct Case {
        const char* blocked;
        std::vector<std::pair<std::string, std::string>> kept;
    };
    const Case cases[] = {
        {"LOG_OLD1.txt", {{"LOG_NEW0.txt", "run 3"}}},
        {"LOG_OLD2.txt", {{"LOG_NEW0.txt", "run 3"}, {"LOG_OLD1.txt", "run 2"}}},
        {"LOG_OLD9.txt",
         {{"LOG_NEW0.txt", "run 3"}, {"LOG_OLD1.txt", "run 2"}, {"LOG_OLD8.txt", "run -5"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocked);
        test::TempDir folder;
        folder.write("LOG_NEW0.txt", "run 3");
        folder.write("LOG_OLD1.txt", "run 2");
        folder.write("LOG_OLD8.txt", "run -5");
        fs::remove(folder.file(c.blocked));
        fs::create_directory(folder.file(c.blocked));
        EXPECT_FALSE(rotateLogFiles(folder.path()));
        for (const auto& [name, text] : c.kept)
            EXPECT_EQ(folder.read(name), text) << name;
    }
}

TEST(WorkingFiles, FilesMarkedReadOnlyAreFound) {
    test::TempDir folder;
    createMissingLogFiles(folder.path());
    folder.write("pgmmemory_temp.txt", "view");
    EXPECT_TRUE(unwritableWorkingFiles(folder.path()).empty());
    for (const char* name : {"pgmmemory_temp.txt", "LOG_OLD9.txt"})
        fs::permissions(folder.file(name),
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    EXPECT_EQ(unwritableWorkingFiles(folder.path()),
              (std::vector<std::string>{"pgmmemory_temp.txt", "LOG_OLD9.txt"}));
}
