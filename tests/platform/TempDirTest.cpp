// The tests' temporary folders: removed when a test ends, and after a test process that was
// killed, by the next test that makes one.

#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using corvex::test::removeAbandonedTempDirs;
using corvex::test::TempDir;
namespace fs = std::filesystem;

namespace {

TEST(TempDir, GoesWithEverythingInItWhenTheTestEnds) {
    std::string path;
    {
        const TempDir dir;
        path = dir.path();
        dir.write("TAVLIN4_TEMP/LOG_NEW0.txt", "log");
        fs::permissions(dir.file("TAVLIN4_TEMP"), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_TRUE(fs::path(path).filename().string().starts_with(
            "corvex-test-" + std::to_string(::getpid()) + "-"));
    }
    EXPECT_FALSE(fs::exists(path));
}

TEST(TempDir, AFolderOfAKilledTestProcessIsRemovedByTheNextOne) {
    const TempDir parent;
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setenv("TMPDIR", parent.path().c_str(), 1);
        const TempDir dir;
        dir.write("TAVLIN4_TEMP/Support_PIC_List.txt", "PIC10F200\n");
        const bool told = ::write(pipeEnds[1], dir.path().data(), dir.path().size()) > 0;
        ::_exit(told ? 0 : 1); // ends without running any destructor, as a killed test does
    }
    ::close(pipeEnds[1]);
    char buffer[4096] = {};
    const ssize_t length = ::read(pipeEnds[0], buffer, sizeof buffer - 1);
    ::close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_GT(length, 0);
    const std::string abandoned(buffer, static_cast<std::size_t>(length));
    ASSERT_TRUE(fs::exists(abandoned + "/TAVLIN4_TEMP/Support_PIC_List.txt"));

    // Folders of living processes, of this one, and of other names stay.
    auto ofProcess = [&](pid_t maker) {
        return parent.write("corvex-test-" + std::to_string(maker) + "-Ab12Cd/f", "");
    };
    const std::string living = ofProcess(::getppid());
    const std::string own = ofProcess(::getpid());
    const std::string unnamed = parent.write("corvex-test-Ab12Cd/f", "");
    const std::string other = parent.write("corvex-writer-0/f", "");

    removeAbandonedTempDirs(parent.path());
    EXPECT_FALSE(fs::exists(abandoned));
    for (const std::string& kept : {living, own, unnamed, other})
        EXPECT_TRUE(fs::exists(kept)) << kept;
}

} // namespace
