// The build of the source tools: with the real gpasm, with a stand-in tool that only records
// how it was started, and with a tool that does not end.
#include "tools/ops/SourceBuild.h"

#include "forms/TestHost.h"
#include "platform/Clock.h"
#include "platform/Process.h"
#include "support/FakeProcessRunner.h"
#include "support/WorkFolderApp.h"
#include "tools/model/ToolTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using namespace corvex;

namespace {

constexpr const char* EditorStandIn = "editor-stand-in";

// Starts real programs, but only records the editor stand-in and the shell's opener.
class RecordingRunner final : public platform::ProcessRunner {
public:
    // Every start is recorded, including the ones passed on; the editor and xdg-open go to the
    // fake runner so no real program opens, while gpasm and the test scripts run for real.
    platform::ProcessStart start(const std::vector<std::string>& argv,
                                 const std::string& workingFolder) override {
        started.push_back({argv, workingFolder});
        if (!argv.empty() && (argv[0] == EditorStandIn || argv[0] == "xdg-open"))
            return fake.start(argv, workingFolder);
        return real.start(argv, workingFolder);
    }
    struct Start {
        std::vector<std::string> argv;
        std::string folder;
    };
    // Kept in start order, which the tests index as started[0], started[1].
    std::vector<Start> started;
    test::FakeProcessRunner fake;
    platform::SystemProcessRunner real;
};

// $VISUAL names the editor stand-in for the time of a test.
struct EditorVariable {
    // The overwrite flag of 1 replaces any VISUAL already set; the destructor unsets it, so later
    // tests do not inherit it, even after a test has set another value.
    EditorVariable() { setenv("VISUAL", (std::string(EditorStandIn) + " -f").c_str(), 1); }
    ~EditorVariable() { unsetenv("VISUAL"); }
};

// With gpasm, movlw 0x01 assembles to 0x3001 and goto 5 to 0x2805, which the tests see as
// PGM_Buffer bytes 0x30 0x01 0x28 0x05.
constexpr const char* GoodSource = "\tlist p=16f877a\n\torg 0\n\tmovlw 0x01\n\tgoto 5\n\tend\n";
// The unknown mnemonic makes the assembly fail, which leads to the listing being opened in the
// editor.
constexpr const char* BadSource = "\tlist p=16f877a\n\tbogus 1\n\tend\n";

struct SourceBuild : ::testing::Test {
    EditorVariable editor;
    // Declared before work, so it is built first and handed over to the App; the raw pointer stays
    // usable for as long as work lives. The editor member above comes first as well, so VISUAL is
    // set before the App exists.
    RecordingRunner* runner = new RecordingRunner; // owned by the App
    test::WorkFolderApp work{CORVEX_DATA, std::unique_ptr<platform::ProcessRunner>(runner)};
    App& app = *work.app;
    test::TempDir dir;
    // The cast relies on WorkFolderApp's host being a TestHost, whose recorded boxes, dialogs and
    // shown windows the tests read.
    forms::TestHost& host = static_cast<forms::TestHost&>(app.host());

    // A device is chosen so that a build has something to reload into; each test then starts from
    // gpasm with AsmAfter "lst", which is what makes a failed build open the .lst file.
    void SetUp() override {
        work.loadDeviceList();
        ASSERT_TRUE(work.chooseDevice("PIC16F877A"));
        host.shown.clear(); // the socket picture of the choice
        app.settings6.AsmFilePathWithFileName = "/usr/bin/gpasm";
        app.settings().write("AsmAfter", "lst");
    }
    // The status line's text; every expected message ends with one space.
    std::string status() { return app.frmMain().LabelCmt.Caption(); }
    // Writes a script and makes it owner-executable, so it can be used as the tool; returns its
    // path.
    std::string tool(const std::string& name, const std::string& script) {
        const std::string path = dir.write(name, script);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    }
    std::vector<std::vector<std::string>> editorStarts() {
        std::vector<std::vector<std::string>> starts;
        for (const auto& s : runner->started)
            if (s.argv[0] == EditorStandIn)
                starts.push_back(s.argv);
        return starts;
    }
};

} // namespace

TEST_F(SourceBuild, GpasmBuildsTheSourceOfTheLoadedHexFileAndReloadsIt) {
    // The HEX file is removed in whatever letter case its extension has (one file where the
    // tools come from), and the one the tool wrote is reloaded. Files of another name, and the
    // same name in another folder, are left alone.
    const struct {
        std::string folder, loaded;
        std::vector<std::string> stale;
        std::string written;
    } cases[] = {
        {"rel.2", "LED.hex", {"LED.hex"}, "LED.hex"},
        {"upper", "LED.HEX", {"LED.HEX"}, "LED.hex"},
        {"both", "LED.hex", {"LED.HEX", "LED.Hex"}, "LED.hex"},
    };
    // These differ from the HEX file's name in case, in suffix or in stem, and the last is a file
    // inside a folder named like the HEX file, so a removal that matched them, or removed a
    // directory, would fail the "kept" checks.
    const std::vector<std::string> neighbours = {"led.hex", "LED.HEX.bak", "LED2.HEX",
                                                 "LED.hEX/keep"};
    dir.write("LED.HEX", "kept");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        runner->started.clear();
        // 0x3F is the erased value, so the bytes checked below can only come from the reload.
        std::ranges::fill(app.buffers.PGM_Buffer, 0x3F);
        dir.write(c.folder + "/LED.asm", GoodSource);
        for (const auto& name : c.stale)
            dir.write(c.folder + "/" + name, "stale");
        for (const auto& name : neighbours)
            dir.write(c.folder + "/" + name, "kept");
        app.buffers.Hex_File_Path = dir.file(c.folder + "/" + c.loaded);
        app.frmMain().mnuASMwithRELOAD_Click();
        ASSERT_EQ(runner->started.size(), 1u);
        // The tool gets the bare source name and runs in the source's folder, so no path is put
        // together from the file name.
        EXPECT_EQ(runner->started[0].argv, (std::vector<std::string>{"/usr/bin/gpasm", "LED.asm"}));
        EXPECT_EQ(runner->started[0].folder, dir.file(c.folder));
        EXPECT_EQ(status(), "ファイルロード完了 ");
        EXPECT_EQ(app.buffers.PGM_Buffer[0], 0x30);
        EXPECT_EQ(app.buffers.PGM_Buffer[1], 0x01);
        EXPECT_EQ(app.buffers.PGM_Buffer[2], 0x28);
        EXPECT_EQ(app.buffers.PGM_Buffer[3], 0x05);
        EXPECT_TRUE(app.frmMain().RichTxtPgmMem.Text().starts_with("000000: 3001 2805 "));
        // The reload is the open command's: the caption names the file written.
        const std::string written = dir.file(c.folder + "/" + c.written);
        EXPECT_EQ(app.buffers.Hex_File_Path, written);
        EXPECT_EQ(app.frmMain().Caption(), app.startUp.Title_Text + written);
        // Only the name the tool wrote exists afterwards: in "both", LED.HEX and LED.Hex are
        // removed and LED.hex is created; in "upper", LED.HEX goes and LED.hex takes its place as
        // Hex_File_Path.
        for (const auto& name : c.stale)
            EXPECT_EQ(std::filesystem::exists(dir.file(c.folder + "/" + name)), name == c.written)
                << name;
        for (const auto& name : neighbours)
            EXPECT_EQ(dir.read(c.folder + "/" + name), "kept") << name;
    }
    EXPECT_EQ(dir.read("LED.HEX"), "kept");
    EXPECT_TRUE(editorStarts().empty());
}

// The source is matched without regard to letter case: PROG.hex finds PROG.ASM, and that exact
// name is passed as the last argument.
TEST_F(SourceBuild, UpperCaseSourceIsFoundForItsHexFile) {
    dir.write("PROG.ASM", GoodSource);
    app.buffers.Hex_File_Path = dir.file("PROG.hex");
    EXPECT_TRUE(tools::buildAndReload(app));
    EXPECT_EQ(runner->started.at(0).argv.back(), "PROG.ASM");
}

TEST_F(SourceBuild, AssemblyErrorOpensTheListingInTheEditorAndClearsTheBuffers) {
    // A stale HEX file whose extension differs only in letter case is the old file too: it
    // is removed with it and never taken for the failed build's output.
    const struct {
        std::string folder, loaded;
        std::vector<std::string> stale;
    } cases[] = {
        {"plain", "bad.hex", {}},
        {"lower", "bad.hex", {"bad.HEX"}},
        {"upper", "bad.HEX", {"bad.hex"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        runner->started.clear();
        dir.write(c.folder + "/bad.asm", BadSource);
        for (const auto& name : c.stale)
            dir.write(c.folder + "/" + name, ":020000000130CD\r\n:00000001FF\r\n");
        app.buffers.Hex_File_Path = dir.file(c.folder + "/" + c.loaded);
        // A non-erased value, so the clearing to 0x3F after the failed build can be seen.
        app.buffers.PGM_Buffer[0] = 0x12;
        app.frmMain().mnuAsmReloadProgram_Click();
        EXPECT_EQ(status(), "アセンブルエラーを検出しました。 ");
        EXPECT_EQ(app.buffers.PGM_Buffer[0], 0x3F); // the erased value
        EXPECT_EQ(editorStarts(), (std::vector<std::vector<std::string>>{
                                      {EditorStandIn, "-f", dir.file(c.folder + "/bad.lst")}}));
        for (const auto& name : c.stale)
            EXPECT_FALSE(std::filesystem::exists(dir.file(c.folder + "/" + name))) << name;
    }
    // Even through the reload-and-program command, a failed build programs nothing.
    EXPECT_EQ(app.run.counters.Pgm_Count, 0);
}

TEST_F(SourceBuild, AnEditorThatDoesNotStartIsSaid) {
    // Overrides the fixture's VISUAL for this test; the fixture's destructor still unsets it.
    setenv("VISUAL", "/nonexistent/editor", 1);
    dir.write("bad.asm", BadSource);
    app.buffers.Hex_File_Path = dir.file("bad.hex");
    app.frmMain().mnuASMwithRELOAD_Click();
    EXPECT_EQ(status(), "アセンブルエラーを検出しました。 ");
    ASSERT_EQ(host.boxes.size(), 1u);
    // Only the start of the box is fixed: the message, then the listing's path, each line ended by
    // CRLF; any text after that is not checked.
    EXPECT_TRUE(host.boxes[0].prompt.starts_with("ファイルを開けませんでした。\r\n" +
                                                 dir.file("bad.lst") + "\r\n"))
        << host.boxes[0].prompt;
}

// With no HEX file named, the build asks for the source; the HEX path becomes the source's path
// with .hex, and OPEN_DIR0 becomes its folder, whose dot is left alone.
TEST_F(SourceBuild, ChosenSourceNamesTheHexFileAndTheFolder) {
    dir.write("dot.d/main.asm", GoodSource);
    host.answerFileDialog(dir.file("dot.d/main.asm"));
    EXPECT_TRUE(tools::buildAndReload(app));
    EXPECT_EQ(app.buffers.Hex_File_Path, dir.file("dot.d/main.hex"));
    EXPECT_EQ(app.settings().read("OPEN_DIR0", ""), dir.file("dot.d"));
    EXPECT_EQ(host.dialogs.at(0).title,
              "HEXファイルが未指定なので、アセンブルを行うソースファイルを指定してください。");
}

// No shell is involved: the option text is split on white space (the double space gives no empty
// argument), quotes and $HOME stay literal, and the source name is one argument. The script exits
// 0 without writing a HEX file, so the build still fails.
TEST_F(SourceBuild, HostileFileNamesAndOptionsAreArgumentsOnly) {
    const std::string name = "a b;touch pwned $(touch pwned2)'\".asm";
    dir.write("x y/" + name, "");
    app.buffers.Hex_File_Path = dir.file("x y/a b;touch pwned $(touch pwned2)'\".hex");
    app.settings6.AsmFilePathWithFileName = tool("tool dir/gpasm", "#!/bin/sh\nexit 0\n");
    app.settings().write("AsmOption", "-q  \"$HOME\" ;id");
    EXPECT_FALSE(tools::buildAndReload(app));
    ASSERT_EQ(runner->started.size(), 1u);
    EXPECT_EQ(runner->started[0].argv, (std::vector<std::string>{dir.file("tool dir/gpasm"), "-q",
                                                                 "\"$HOME\"", ";id", name}));
    EXPECT_EQ(runner->started[0].folder, dir.file("x y"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("x y/pwned")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("x y/pwned2")));
    EXPECT_EQ(status(), "アセンブルエラーを検出しました。 ");
}

// A tool that would sleep for a minute is stopped; the result is false and a timeout message is
// shown rather than an assembly error.
TEST_F(SourceBuild, ToolThatDoesNotEndIsStoppedAndReportedAsTimedOut) {
    dir.write("slow.asm", GoodSource);
    app.buffers.Hex_File_Path = dir.file("slow.hex");
    app.settings6.AsmFilePathWithFileName = tool("slowasm", "#!/bin/sh\nexec sleep 60\n");
    app.buffers.PGM_Buffer[0] = 0x12;
    EXPECT_FALSE(tools::buildAndReload(app));
    // The status line shows ToolTimedOut without its first three characters, followed by one
    // space.
    EXPECT_EQ(status(), std::string(tools::texts::ToolTimedOut).substr(3) + " ");
    // A timeout is not treated as an assembly error: the buffers are kept and no editor is opened.
    EXPECT_EQ(app.buffers.PGM_Buffer[0], 0x12); // nothing cleared
    EXPECT_TRUE(editorStarts().empty());
}

// First the tool is a non-executable text file, then the source other.asm does not exist; both
// checks stop the build before any HEX file is removed or any process started.
TEST_F(SourceBuild, MissingToolOrSourceStopsBeforeAnythingIsDeleted) {
    dir.write("prog.asm", GoodSource);
    app.buffers.Hex_File_Path = dir.write("prog.hex", "kept");
    app.settings6.AsmFilePathWithFileName = dir.write("notes.txt", "not a program");
    EXPECT_FALSE(tools::buildAndReload(app));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(
        host.boxes[0].prompt.starts_with("アセンブラ、または、コンパイラが指定されていません。"));
    app.buffers.Hex_File_Path = dir.write("other.hex", "kept");
    app.settings6.AsmFilePathWithFileName = "/usr/bin/gpasm";
    EXPECT_FALSE(tools::buildAndReload(app));
    EXPECT_EQ(status(), "ソースファイルをオープンできませんでした。 ");
    EXPECT_EQ(dir.read("prog.hex"), "kept");
    EXPECT_EQ(dir.read("other.hex"), "kept");
    EXPECT_TRUE(runner->started.empty());
}

// A tool named picc leads to a reload question; answered yes, the HEX file is loaded, but even the
// reload-and-program command programs nothing.
TEST_F(SourceBuild, PiccAsksWhetherToReloadAndNeverPrograms) {
    dir.write("main.c", "");
    app.buffers.Hex_File_Path = dir.file("main.hex");
    app.settings6.AsmFilePathWithFileName =
        tool("picc", "#!/bin/sh\nprintf ':020000000130CD\\r\\n:00000001FF\\r\\n' > main.hex\n");
    host.answerMsgBox(forms::vbYes);
    app.frmMain().mnuAsmReloadProgram_Click();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].prompt, tools::texts::PiccQuestion);
    EXPECT_EQ(app.buffers.PGM_Buffer[0], 0x30);
    EXPECT_EQ(app.run.counters.Pgm_Count, 0);
}

// Display_option "1" shows frmMsg with the command line and the listing's path; the second build
// checks that the window shows again after Cancel has unloaded it.
TEST_F(SourceBuild, InformationWindowShowsTheCommandWhenChosen) {
    dir.write("prog.asm", GoodSource);
    app.buffers.Hex_File_Path = dir.file("prog.hex");
    app.settings().write("Display_option", "1");
    app.settings().write("AsmOption", "-q");
    for (const char* build : {"first build", "build after 閉じる"}) {
        SCOPED_TRACE(build);
        host.shown.clear();
        EXPECT_TRUE(tools::buildAndReload(app));
        EXPECT_EQ(host.shown, (std::vector<std::string>{"frmMsg"}));
        EXPECT_NE(app.frmMsg().Label1.Caption().find("  /usr/bin/gpasm -q prog.asm\r\n"),
                  std::string::npos);
        EXPECT_NE(app.frmMsg().Label1.Caption().find("  " + dir.file("prog.lst")),
                  std::string::npos);
        app.frmMsg().CancelButton_Click();
        EXPECT_FALSE(app.frmMsg().Loaded());
    }
}

// The caption is set before the tool is checked, so it names the HEX file even though the build
// stops at the non-executable tool.
TEST_F(SourceBuild, TheCaptionNamesTheHexFileAsTheBuildStarts) {
    dir.write("prog.asm", GoodSource);
    app.buffers.Hex_File_Path = dir.file("prog.hex");
    app.settings6.AsmFilePathWithFileName = dir.write("notes.txt", "not a program");
    EXPECT_FALSE(tools::buildAndReload(app));
    EXPECT_EQ(app.frmMain().Caption(), app.startUp.Title_Text + dir.file("prog.hex"));

    // A source chosen because no HEX file is named names it in the caption.
    app.buffers.Hex_File_Path.clear();
    dir.write("other/main.asm", GoodSource);
    host.answerFileDialog(dir.file("other/main.asm"));
    EXPECT_FALSE(tools::buildAndReload(app));
    EXPECT_EQ(app.frmMain().Caption(), app.startUp.Title_Text + dir.file("other/main.hex"));
}

// Advances of the virtual clock are watched: only a step of at least ToolSettleMs counts as a
// pause, and there must be exactly one, after the HEX file is written and before it is loaded.
TEST_F(SourceBuild, ASecondPassesAfterTheToolEndsBeforeItsHexFileIsLoaded) {
    dir.write("prog.asm", GoodSource);
    app.buffers.Hex_File_Path = dir.file("prog.hex");
    struct Pause {
        bool hexWritten;
        std::uint8_t firstByte;
    };
    std::vector<Pause> pauses;
    auto& clock = static_cast<platform::VirtualClock&>(app.clock());
    platform::Micros last = clock.peek();
    clock.onAdvance([&](platform::Micros now) {
        if (now - last >= std::chrono::milliseconds(tools::ToolSettleMs))
            pauses.push_back(
                {std::filesystem::exists(dir.file("prog.hex")), app.buffers.PGM_Buffer[0]});
        last = now;
    });
    EXPECT_TRUE(tools::buildAndReload(app));
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_TRUE(pauses[0].hexWritten);
    EXPECT_EQ(pauses[0].firstByte, 0x3F); // not loaded yet
    EXPECT_EQ(app.buffers.PGM_Buffer[0], 0x30);
}

// The tool's name picks the dialog's filter and default extension: gpasm gets ASM, ccsc and picc
// get C. Choosing only names the HEX file; nothing is built or loaded.
TEST_F(SourceBuild, ChoosingTheSourceNamesItsHexFileWithoutLoadingOrStartingAnything) {
    const struct {
        std::string tool;
        std::string filter, defaultExt, source, hex;
    } cases[] = {
        {"/usr/bin/gpasm", "ASMファイル|*.ASM|全てのファイル|*.*|", "ASM", "rel.2/prog.asm",
         "rel.2/prog.hex"},
        {"/opt/ccs/ccsc", "Cファイル|*.C|全てのファイル|*.*|", "C", "c/main.c", "c/main.hex"},
        {"/opt/hitech/picc", "Cファイル|*.C|全てのファイル|*.*|", "C", "picc/main.c",
         "picc/main.hex"},
    };
    app.settings().write("OPEN_DIR0", "/start");
    std::string startFolder = "/start";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        host.dialogs.clear();
        app.settings6.AsmFilePathWithFileName = c.tool;
        const std::string source = dir.write(c.source, GoodSource);
        const std::string folder = std::filesystem::path(source).parent_path().string();
        host.answerFileDialog(source);
        app.frmMain().mnuSourceOpen_Click();
        ASSERT_EQ(host.dialogs.size(), 1u);
        EXPECT_EQ(host.dialogs[0].title,
                  "アセンブル・コンパイルするソースファイルの場所を指定してください。");
        EXPECT_EQ(host.dialogs[0].filter, c.filter);
        EXPECT_EQ(host.dialogs[0].defaultExt, c.defaultExt);
        EXPECT_EQ(host.dialogs[0].flags, forms::cdlOFNHideReadOnly);
        EXPECT_EQ(host.dialogs[0].initDir, startFolder);
        // Updated after the check, so each later case expects the dialog to start in the folder
        // chosen by the case before it.
        startFolder = folder;
        EXPECT_EQ(app.buffers.Hex_File_Path, dir.file(c.hex));
        EXPECT_EQ(app.settings().read("OPEN_DIR0", ""), folder);
        EXPECT_EQ(app.frmMain().Caption(), app.startUp.Title_Text + dir.file(c.hex));
    }
    EXPECT_TRUE(runner->started.empty());
    EXPECT_EQ(app.buffers.PGM_Buffer[0], 0x3F);
}

// A cancelled dialog leaves the HEX path; a typed name that does not exist still sets it, but
// neither the caption nor OPEN_DIR0 changes.
TEST_F(SourceBuild, ACancelledOrMissingSourceChoiceLeavesTheFolderAndCaption) {
    app.buffers.Hex_File_Path = "/loaded/a.hex";
    app.frmMain().Caption = "before";
    app.settings().write("OPEN_DIR0", "/loaded");
    host.answerFileDialog(std::nullopt);
    app.frmMain().mnuSourceOpen_Click();
    EXPECT_EQ(app.buffers.Hex_File_Path, "/loaded/a.hex");

    // A name typed into the dialog that does not exist still names the HEX file.
    host.answerFileDialog(dir.file("typed.asm"));
    app.frmMain().mnuSourceOpen_Click();
    EXPECT_EQ(app.buffers.Hex_File_Path, dir.file("typed.hex"));
    EXPECT_EQ(app.frmMain().Caption(), "before");
    EXPECT_EQ(app.settings().read("OPEN_DIR0", ""), "/loaded");
}

// The editor command opens the chosen file with VISUAL while EditerA is set and with xdg-open
// otherwise; unlike the source choice, it never writes OPEN_DIR0.
TEST_F(SourceBuild, TheEditorCommandOpensTheChosenSourceInTheEditorOrThroughTheShell) {
    const std::string source = dir.write("src/prog.asm", GoodSource);
    app.settings().write("OPEN_DIR0", dir.file("src"));
    host.answerFileDialog(source);
    app.frmMain().mnuEditer_Click();
    ASSERT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(host.dialogs[0].title, "ソースファイルを開く");
    EXPECT_EQ(host.dialogs[0].filter, "ソースファイル|*.ASM;*.C|全てのファイル|*.*|");
    EXPECT_EQ(host.dialogs[0].fileName, "*.asm;*.c");
    EXPECT_EQ(host.dialogs[0].defaultExt, "");
    EXPECT_EQ(host.dialogs[0].initDir, dir.file("src"));
    EXPECT_EQ(host.dialogs[0].flags, forms::cdlOFNHideReadOnly);
    EXPECT_EQ(editorStarts(),
              (std::vector<std::vector<std::string>>{{EditorStandIn, "-f", source}}));

    // Without the editor option the file goes to the program the desktop opens it with.
    app.settings().write("EditerA", "False");
    host.answerFileDialog(source);
    app.frmMain().mnuEditer_Click();
    // Two starts: the first call's editor and the xdg-open; both go to the fake runner.
    ASSERT_EQ(runner->started.size(), 2u);
    EXPECT_EQ(runner->started[1].argv, (std::vector<std::string>{"xdg-open", source}));

    // A cancelled choice starts nothing; no command changes the folder of the dialogs.
    host.answerFileDialog(std::nullopt);
    app.frmMain().mnuEditer_Click();
    EXPECT_EQ(runner->started.size(), 2u);
    EXPECT_EQ(app.settings().read("OPEN_DIR0", ""), dir.file("src"));
    EXPECT_TRUE(host.boxes.empty());
}
