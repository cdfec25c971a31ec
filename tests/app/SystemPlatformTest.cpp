#include "app/SystemPlatform.h"
#include "forms/TestHost.h"
#include "platform/IniSettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Only looks: nothing here writes settings or starts a program.
TEST(SystemPlatform, EveryStandInIsThere) {
    corvex::Platform platform = corvex::makeSystemPlatform();
    EXPECT_TRUE(platform.clock);
    EXPECT_TRUE(platform.settings);
    EXPECT_TRUE(platform.ports);
    EXPECT_TRUE(platform.processes);
    EXPECT_TRUE(platform.shell);
    EXPECT_FALSE(platform.folders.documents.empty());
    EXPECT_FALSE(platform.folders.runtime.empty());
    EXPECT_EQ(platform.folders.program.substr(platform.folders.program.rfind('/')), "/data");
    const std::string runtime = platform.folders.runtime;
    platform.host = std::make_unique<corvex::forms::TestHost>();
    corvex::App app(std::move(platform));
    EXPECT_EQ(app.folders().runtime, runtime);
}

// A settings file that cannot be written (here a folder stands in its place) says so once a
// run, naming the file, from the first refused write after the window system is there; every
// write still answers whether it was stored, and reads give their defaults.
TEST(SettingsFile, TheFirstRefusedWriteIsSaidOnceNamingTheFile) {
    corvex::test::TempDir dir;
    const std::string path = dir.file("settings.ini");
    std::filesystem::create_directories(path);
    corvex::SettingsFile file(std::make_unique<corvex::platform::IniSettingsStore>(path), path);
    corvex::forms::TestHost host;

    EXPECT_FALSE(file.write("ComNo", "3")); // no window system yet: nothing to say it with
    file.tellRefusalsThrough(host);
    EXPECT_FALSE(file.write("ComNo", "3"));
    EXPECT_FALSE(file.write("deviceNew", "7"));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].prompt.starts_with("設定を保存できませんでした。"));
    EXPECT_NE(host.boxes[0].prompt.find(path), std::string::npos);
    EXPECT_EQ(host.boxes[0].style, corvex::forms::vbExclamation);
    EXPECT_EQ(host.boxes[0].title, "ｲﾝﾌｫﾒｰｼｮﾝ");
    EXPECT_EQ(file.read("ComNo", "0"), "0");

    // A file that takes its writes says nothing.
    const std::string good = dir.file("good/settings.ini");
    corvex::SettingsFile written(std::make_unique<corvex::platform::IniSettingsStore>(good), good);
    corvex::forms::TestHost quiet;
    written.tellRefusalsThrough(quiet);
    EXPECT_TRUE(written.write("ComNo", "3"));
    EXPECT_EQ(written.read("ComNo", "0"), "3");
    EXPECT_TRUE(quiet.boxes.empty());
}

} // namespace
