// The source tools' settings window: what OK saves, a refused file, Cancel.
#include "tools/windows/frmMPASMWIN.h"

#include "support/TempDir.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace corvex;

namespace {

// Each test gets a fresh TestApp and TempDir; the window reference is taken from the app before
// the menu opens the window, so the tests act on the same window object the menu shows.
struct SettingsWindow : ::testing::Test {
    test::TestApp t;
    App& app = t.app;
    tools::frmMPASMWIN& window = app.frmMPASMWIN();
    test::TempDir dir;

    std::string stored(const std::string& key) { return t.settings->read(key, "<none>"); }
    // Opens the window from the main window's menu and acts in it as the user.
    void inWindow(std::function<void()> action) {
        // The modal handler has to be registered before the menu click, since the click shows the
        // window modally and only returns once a button in the action has closed it.
        t.host->onModal("frmMPASMWIN", [action](forms::Form&) { action(); });
        app.frmMain().mnuMPASMsetting_Click();
    }
};

} // namespace

// On a fresh settings store the window counts its defaults as a change, so OK writes every default
// option, but it writes no tool path because none was chosen.
TEST_F(SettingsWindow, DefaultsCountAsAChangeAndOkSavesThemButNotTheToolKeys) {
    inWindow([&] {
        EXPECT_TRUE(window.Setting_Change_Flag);
        window.OKButton.press();
    });
    EXPECT_EQ(stored("AsmOption"), "/q");
    EXPECT_EQ(stored("AsmAfter"), "lst");
    EXPECT_EQ(stored("EditerA"), "True");
    EXPECT_EQ(stored("EditerB"), "False");
    EXPECT_EQ(stored("CCSC_option"), "0");
    EXPECT_EQ(stored("Display_option"), "0");
    EXPECT_EQ(stored("AsmFilePathWithFileName"), "<none>");
    EXPECT_FALSE(window.Loaded());
}

// The tool is made owner-executable so the window accepts it; the folder named with a dot checks
// that the saved folder is the whole parent path, not a name cut at the dot.
TEST_F(SettingsWindow, AcceptedToolIsInUseAtOnceAndOkSavesItsFolder) {
    const std::string tool = dir.write("dot.d/gpasm", "#!/bin/sh\n");
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    t.host->answerFileDialog(tool);
    inWindow([&] {
        window.cmdOpenAsm.press();
        EXPECT_EQ(app.settings6.AsmFilePathWithFileName, tool);
        window.OKButton.press();
    });
    EXPECT_EQ(stored("AsmFilePathWithFileName"), tool);
    EXPECT_EQ(stored("AsmFilePath"), dir.file("dot.d"));
}

// Two dialog answers are queued: the text file, which is refused with a message box, then the
// tool; Cancel then restores the stored tool path and writes nothing, so AsmOption stays absent.
TEST_F(SettingsWindow, RefusedFileKeepsTheToolAndCancelPutsTheOldOneBack) {
    t.settings->write("AsmFilePathWithFileName", "/usr/bin/gpasm");
    const std::string tool = dir.write("sdcc-gpasm", "#!/bin/sh\n");
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    t.host->answerFileDialog(dir.write("readme.txt", "text"));
    t.host->answerFileDialog(tool);
    inWindow([&] {
        window.cmdOpenAsm.press();
        ASSERT_EQ(t.host->boxes.size(), 1u);
        EXPECT_EQ(t.host->boxes[0].prompt, "アセンブラ、または、コンパイラを指定してください。");
        EXPECT_EQ(window.txtAsmPath.Text(), "/usr/bin/gpasm");
        EXPECT_FALSE(window.Setting_Change_Flag);
        window.cmdOpenAsm.press();
        EXPECT_EQ(app.settings6.AsmFilePathWithFileName, tool);
        window.CancelButton.press();
    });
    EXPECT_EQ(app.settings6.AsmFilePathWithFileName, "/usr/bin/gpasm");
    EXPECT_EQ(stored("AsmFilePathWithFileName"), "/usr/bin/gpasm");
    EXPECT_EQ(stored("AsmOption"), "<none>");
}
