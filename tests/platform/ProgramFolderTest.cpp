#include "platform/ProgramFolder.h"

#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

using corvex::platform::executablePath;
using corvex::platform::programFolder;
using corvex::test::TempDir;

namespace {

TEST(ProgramFolder, InstalledProgramUsesItsShareFolder) {
    TempDir dir;
    dir.write("usr/bin/corvex-writer", "");
    dir.write("usr/share/corvex-writer/device6.ini", "");
    EXPECT_EQ(programFolder(dir.file("usr/bin/corvex-writer")),
              dir.file("usr/share/corvex-writer"));
}

TEST(ProgramFolder, ProgramInABuildTreeUsesTheSourceTreesDataFolder) {
    TempDir dir;
    dir.write("build/CMakeCache.txt", "# cache\nCMAKE_HOME_DIRECTORY:INTERNAL=" +
                                          dir.file("source") + "\nOTHER:STRING=x\n");
    EXPECT_EQ(programFolder(dir.file("build/src/app/corvex-writer")), dir.file("source/data"));
    // The tree this test itself was built in.
    EXPECT_EQ(programFolder(std::string(CORVEX_BINARY_DIR) + "/src/app/corvex-writer"),
              std::filesystem::path(CORVEX_DATA).lexically_normal().string());
}

TEST(ProgramFolder, OtherwiseTheExecutablesOwnFolder) {
    TempDir dir;
    dir.write("opt/tool/corvex-writer", "");
    EXPECT_EQ(programFolder(dir.file("opt/tool/corvex-writer")), dir.file("opt/tool"));
}

TEST(ProgramFolder, ExecutablePathIsThisTestProgram) {
    EXPECT_EQ(std::filesystem::path(executablePath()).filename(), "test_platform");
}

} // namespace
