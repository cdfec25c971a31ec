#include "platform/UserFolders.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace corvex::platform;
using corvex::test::TempDir;

namespace {

class UserFoldersTest : public ::testing::Test {
protected:
    TempDir dir;
    UserEnvironment env{dir.file("home"), "", "", 1000};

    void userDirs(std::string_view text) { dir.write("home/.config/user-dirs.dirs", text); }
};

TEST_F(UserFoldersTest, ConfigFolderFollowsXdgConfigHomeWhenAbsolute) {
    EXPECT_EQ(configFolder(env), dir.file("home/.config"));
    EXPECT_EQ(settingsFilePath(env), dir.file("home/.config/corvex-writer/settings.ini"));
    env.xdgConfigHome = dir.file("cfg/");
    EXPECT_EQ(settingsFilePath(env), dir.file("cfg/corvex-writer/settings.ini"));
    env.xdgConfigHome = "relative/cfg"; // not valid by the XDG rules: ignored
    EXPECT_EQ(configFolder(env), dir.file("home/.config"));
    env.home.clear();
    EXPECT_EQ(settingsFilePath(env), "");
}

TEST_F(UserFoldersTest, DocumentsFolderFromUserDirsFile) {
    struct Case {
        std::string file;
        std::string expected;
    };
    const std::string home = dir.file("home");
    const Case cases[] = {
        {"", home + "/Documents"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/文書\"\n", home + "/文書"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_DOCUMENTS_DIR = \"$HOME/Docs/\"\n",
         home + "/Docs"},
        {"XDG_DOCUMENTS_DIR=\"/data/papers\"\n", "/data/papers"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", home},
        {"XDG_DOCUMENTS_DIR=\"$HOME/my \\\"docs\\\\\"\n", home + "/my \"docs\\"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/a\"\nXDG_DOCUMENTS_DIR=\"$HOME/b\"\n", home + "/b"},
        {"XDG_DOCUMENTS_DIR=\"$HOMEWORK/x\"\n", home + "/Documents"},
        {"XDG_DOCUMENTS_DIR=\"relative\"\n", home + "/Documents"},
        {"XDG_DOCUMENTS_DIR=$HOME/unquoted\n", home + "/Documents"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/unterminated\n", home + "/Documents"},
        {"#XDG_DOCUMENTS_DIR=\"$HOME/commented\"\n", home + "/Documents"},
        {std::string("\xFF\0garbage", 9), home + "/Documents"},
    };
    for (const auto& c : cases) {
        userDirs(c.file);
        EXPECT_EQ(documentsFolder(env), c.expected) << c.file;
    }
}

TEST_F(UserFoldersTest, DocumentsFolderUsesXdgConfigHomeAndNeedsAHome) {
    env.xdgConfigHome = dir.file("cfg");
    dir.write("cfg/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    EXPECT_EQ(documentsFolder(env), dir.file("home/Papers"));
    env.home.clear();
    EXPECT_EQ(documentsFolder(env), "");
    dir.write("cfg/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/abs/Papers\"\n");
    EXPECT_EQ(documentsFolder(env), "/abs/Papers");
}

TEST_F(UserFoldersTest, RootAsHomeGivesNoDoubleSlash) {
    env.home = "/";
    EXPECT_EQ(configFolder(env), "/.config");
    EXPECT_EQ(documentsFolder(env), "/Documents");
}

TEST_F(UserFoldersTest, RuntimeFolderFallsBackToAPerUserFolderInTmp) {
    EXPECT_EQ(runtimeFolder(env), "/tmp/corvex-writer-1000");
    env.xdgRuntimeDir = "/run/user/1000/";
    EXPECT_EQ(runtimeFolder(env), "/run/user/1000");
}

TEST(UserEnvironment, CurrentHasAHome) {
    EXPECT_FALSE(UserEnvironment::current().home.empty());
}

} // namespace
