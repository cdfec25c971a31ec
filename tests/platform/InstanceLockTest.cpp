#include "platform/InstanceLock.h"

#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using corvex::platform::InstanceLock;
using corvex::test::TempDir;
using State = InstanceLock::State;

namespace {

TEST(InstanceLock, SecondCopyIsRefusedWhileTheFirstHoldsTheLock) {
    TempDir dir;
    {
        const InstanceLock first = InstanceLock::acquire(dir.path());
        ASSERT_EQ(first.state(), State::Held) << first.error();
        // A second acquire opens the file anew, as another copy of the program would.
        const InstanceLock second = InstanceLock::acquire(dir.path());
        EXPECT_EQ(second.state(), State::HeldByAnother);
        EXPECT_FALSE(second.held());
    }
    EXPECT_EQ(InstanceLock::acquire(dir.path()).state(), State::Held);
}

TEST(InstanceLock, LockEndsWithTheProcessThatHeldIt) {
    TempDir dir;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const InstanceLock lock = InstanceLock::acquire(dir.path());
        ::_exit(lock.held() ? 0 : 1); // ends without running any destructor, like a crash
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("corvex-writer.lock")));
    EXPECT_EQ(InstanceLock::acquire(dir.path()).state(), State::Held);
}

TEST(InstanceLock, MakesAMissingFolderForThisUserOnly) {
    TempDir dir;
    const std::string folder = dir.file("corvex-writer-1000");
    const InstanceLock lock = InstanceLock::acquire(folder);
    ASSERT_TRUE(lock.held()) << lock.error();
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(InstanceLock, UnsafeOrUnusableFolderFailsWithAReason) {
    TempDir dir;
    const std::string shared = dir.file("shared");
    ::mkdir(shared.c_str(), 0777);
    ::chmod(shared.c_str(), 0777);
    const std::string link = dir.file("link");
    ::symlink(dir.path().c_str(), link.c_str());
    const std::string file = dir.write("file", "");
    for (const auto& folder : {shared, link, file, dir.file("file/below")}) {
        const InstanceLock lock = InstanceLock::acquire(folder);
        EXPECT_EQ(lock.state(), State::Failed) << folder;
        EXPECT_NE(lock.error().find(folder), std::string::npos) << lock.error();
    }
}

TEST(InstanceLock, LockFileThatIsALinkIsNotFollowed) {
    TempDir dir;
    const std::string target = dir.write("elsewhere", "keep");
    const std::string folder = dir.file("runtime");
    ::mkdir(folder.c_str(), 0700);
    ::symlink(target.c_str(), (folder + "/corvex-writer.lock").c_str());
    EXPECT_EQ(InstanceLock::acquire(folder).state(), State::Failed);
    EXPECT_EQ(dir.read("elsewhere"), "keep");
}

} // namespace
