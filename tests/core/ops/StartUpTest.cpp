// Start-up as a user meets it: a first run, the command line, the stored settings, the work
// folder and its files, a missing device list, and the board on the stored port.

#include "core/ops/StartUp.h"

#include "core/model/WorkingFiles.h"
#include "link/ops/Mod_MCU.h"
#include "support/BoardBench.h"
#include "support/BufferBench.h"
#include "support/FakeProcessRunner.h"
#include "support/TempDir.h"
#include "support/WorkFolderApp.h"
#include "ui/windows/Frm_VPP_DECIDE.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace corvex;
namespace fs = std::filesystem;

namespace {

const std::string Title = "CorvexﾗｲﾀV4 V0.1.0  ";

struct StartUp : ::testing::Test {
    test::WorkFolderApp work{CORVEX_DATA};
    App& app = *work.app;
    ui::frmMain& main = app.frmMain();
    forms::TestHost& host = *work.host;

    Module1::StartUpEnd start(const std::vector<std::string>& args = {}) {
        return Module1::Main(app, args);
    }
    // A stored port, so that start-up searches for the board instead of asking for a port.
    void storePort() { app.settings().write("ComNo", "5"); }
    std::string hexFile(const std::string& name, int word) {
        return work.documents.write(name,
                                    test::hexRecord(0, {static_cast<std::uint8_t>(word),
                                                        static_cast<std::uint8_t>(word >> 8)}) +
                                        ":00000001FF\r\n");
    }
    int word0() const { return app.buffers.PGM_Buffer[0] << 8 | app.buffers.PGM_Buffer[1]; }
    std::string view() { return main.RichTxtPgmMem.Text(); }
    int listPosition(const std::string& name) { return main.Combo_device.find(name); }
};

} // namespace

TEST_F(StartUp, FirstRunOnAnEmptySettingsStore) {
    fs::remove_all(work.documents.file("TAVLIN4_TEMP"));
    EXPECT_EQ(start(), Module1::StartUpEnd::Running);
    // No port is stored: the port dialog is asked; closed without a port, no search follows.
    EXPECT_EQ(host.shownModal, std::vector<std::string>{"frmOption"});
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(main.Caption(), Title);
    EXPECT_TRUE(main.Enabled());
    EXPECT_EQ(main.MousePointer(), forms::vbDefault);
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(main.Label_Ver.Caption(), "device6.ini : Ver " + app.device.Ini_Version);
    EXPECT_EQ(main.Combo_device.ListCount(), static_cast<int>(app.device.Device_List.size()));
    EXPECT_EQ(main.Combo_device.ListIndex(), 0); // the first device
    EXPECT_EQ(app.device.Device_Name, app.device.Device_List.front());
    EXPECT_TRUE(main.mnuBoardInfomation.Checked());
    EXPECT_FALSE(main.mnuBlankSkip.Checked());
    EXPECT_FALSE(main.mnuComMode1.Checked());
    EXPECT_FALSE(main.nmuFile1.Visible());
    for (const std::string& name : logFileNames())
        EXPECT_TRUE(fs::is_regular_file(work.documents.file("TAVLIN4_TEMP/" + name))) << name;
    EXPECT_EQ(app.frmAbout().lblVersion.Caption(), "V0.1.0");
    EXPECT_TRUE(app.frmAbout().lblDisclaimer.Caption().starts_with("ｻﾎﾟｰﾄﾍﾟｰｼﾞ : https://"));
    EXPECT_TRUE(app.frmAbout().Label_ID_Word.Caption().starts_with("NEW :"));
    EXPECT_FALSE(app.frmAbout().Visible());
}

TEST_F(StartUp, CommandLineTable) {
    const std::string file = hexFile("TEST.HEX", 0x1234);
    const std::string blanks = work.documents.write("MY FILES/A.HEX", ":00000001FF\r\n");
    struct Case {
        std::vector<std::string> args;
        std::string path, option1, option2;
    };
    const Case cases[] = {
        {{"\"" + file + "\"", "/PIC16F84A", "/x"}, file, "PIC16F84A", "X"},
        {{blanks, "/PIC16F628A"}, blanks, "PIC16F628A", ""},
        {{file + "/PIC16F84A"}, "", "", ""}, // the slash ends the path: no such file
        {{work.documents.file("missing.hex"), "/PIC16F84A"}, "", "", ""},
        {{"notes.txt"}, "", "", ""},
        {{}, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "no command line" : c.args.front());
        test::WorkFolderApp run(CORVEX_DATA);
        run.app->settings().write("ComNo", "5");
        Module1::Main(*run.app, c.args);
        const auto& startUp = run.app->startUp;
        EXPECT_EQ(startUp.Cmd_Hex_Path, c.path);
        EXPECT_EQ(startUp.Cmd_Option1, c.option1);
        EXPECT_EQ(startUp.Cmd_Option2, c.option2);
        EXPECT_EQ(run.host->shownModal.size(), 0u);
    }
}

// The echo stays until the view is next rewritten, as it does when start-up stops at a missing
// device file (a device selection clears the view).
TEST_F(StartUp, CommandLineEchoInTheView) {
    test::TempDir emptyProgramFolder;
    test::WorkFolderApp run(emptyProgramFolder.path());
    const std::string file = run.documents.write("TEST.HEX", ":00000001FF\r\n");
    Module1::Main(*run.app, {"\"" + file + "\"", "/PIC16F84A", "/x"});
    EXPECT_EQ(run.app->frmMain().RichTxtPgmMem.Text(),
              "\r\n\r\n　　　　　　　　　　しばらくお待ちください.....\r\ni:\"" + file +
                  "\" /PIC16F84A /x\r\n\r\n1:" + file + "\r\n2:PIC16F84A\r\n3:X");

    test::WorkFolderApp none(emptyProgramFolder.path());
    Module1::Main(*none.app, {});
    EXPECT_EQ(none.app->frmMain().RichTxtPgmMem.Text(),
              "\r\n\r\n　　　　　　　　　　しばらくお待ちください.....");
}

// A command-line file that cannot be opened is said on the status line when the window
// becomes usable, with its name: the board search and the device selection, which come after
// the command line is read, must not leave the start looking as if no file had been named.
TEST_F(StartUp, ACommandLineFileThatCannotBeOpenedIsSaidWhenTheWindowIsReady) {
    test::TempDir documents;
    fs::create_directories(documents.file("folder.hex"));
    const struct {
        std::string arg;
        std::string named; // what the status line names after the message
    } cases[] = {
        {documents.file("missing.hex"), documents.file("missing.hex")},
        {documents.file("folder.hex"), documents.file("folder.hex")},
        {"notes.txt", "notes.txt /PIC16F84A"}, // no ".hex": the command line as given
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arg);
        test::BoardBench bench({}, {documents.path(), CORVEX_DATA, ""});
        App& app = bench.app();
        app.settings().write("ComNo", std::to_string(test::BoardBench::kComNo));
        app.settings().write("deviceName", "PIC16F84A");
        EXPECT_EQ(Module1::Main(app, {c.arg, "/PIC16F84A"}), Module1::StartUpEnd::Running);
        EXPECT_EQ(app.device.Device_Name, "PIC16F84A");
        EXPECT_EQ(app.frmMain().LabelCmt.Caption(),
                  "HEXファイルをオープンできませんでした。 " + c.named);
        EXPECT_TRUE(app.frmMain().Enabled());
    }
}

TEST_F(StartUp, RelativeCommandLinePathIsTheStartFoldersFile) {
    storePort();
    hexFile("rel/a.hex", 0x0777);
    const fs::path before = fs::current_path();
    fs::current_path(work.documents.file("rel"));
    start({"a.hex", "/PIC16F84A"});
    fs::current_path(before);
    EXPECT_EQ(app.startUp.Cmd_Hex_Path, work.documents.file("rel/a.hex"));
    EXPECT_EQ(word0(), 0x0777);
}

TEST_F(StartUp, StoredSettingsAreRestored) {
    const int position = 0;
    app.settings().write("ComNo", "5");
    app.settings().write("SkipMode", "1");
    app.settings().write("mnuComMode1", "-1");
    app.settings().write("mnuBoardInfomation", "False");
    app.settings().write("OPEN_DIR0", "/home/u/work");
    app.settings().write("OPEN_DIR2", "/home/u/led    PIC16F84A");
    app.settings().write("OPEN_Device2", "12");
    app.settings().write("AsmFilePathWithFileName", "/usr/bin/gpasm");
    start();
    EXPECT_EQ(main.Caption(), Title + "/home/u/work");
    EXPECT_TRUE(main.mnuBlankSkip.Checked());
    EXPECT_EQ(main.Command_program.Caption(), "プログラム(&P)\r\nﾌﾞﾗﾝｸﾁｪｯｸ ｽｷｯﾌﾟ");
    EXPECT_TRUE(main.mnuComMode1.Checked());
    EXPECT_FALSE(main.mnuBoardInfomation.Checked());
    EXPECT_FALSE(main.nmuFile1.Visible());
    EXPECT_TRUE(main.nmuFile2.Visible());
    EXPECT_EQ(main.nmuFile2.Caption(), "/home/u/led    PIC16F84A");
    EXPECT_EQ(main.nmuDevice2.Caption(), "12");
    EXPECT_EQ(app.settings6.AsmFilePathWithFileName, "/usr/bin/gpasm");
    EXPECT_EQ(main.Combo_device.ListIndex(), position);
    // No board on port 5: the search says so, and start-up goes on.
    EXPECT_EQ(app.link.MSCom.CommPort(), 5);
    EXPECT_FALSE(app.link.MSCom.PortOpen());
    EXPECT_FALSE(app.link.Board_Connected);
}

TEST_F(StartUp, TheLastDeviceIsSelectedByItsListPosition) {
    storePort();
    work.loadDeviceList();
    const int position = listPosition("PIC16F628A");
    app.settings().write("deviceNew", std::to_string(position));
    start();
    EXPECT_EQ(app.device.Device_Name, "PIC16F628A");
    EXPECT_EQ(app.settings().read("deviceNew", ""), std::to_string(position));
    EXPECT_EQ(main.mnuBlankSkip.Enabled(), true);

    for (const char* stored : {"99999", "-3", "PIC16F84A"}) {
        test::WorkFolderApp run(CORVEX_DATA);
        run.app->settings().write("ComNo", "5");
        run.app->settings().write("deviceNew", stored);
        EXPECT_EQ(Module1::Main(*run.app, {}), Module1::StartUpEnd::Running) << stored;
        EXPECT_EQ(run.app->frmMain().Combo_device.ListIndex(), -1) << stored;
        EXPECT_EQ(run.app->device.Device_Name, "") << stored;
    }
}

TEST_F(StartUp, TheOperationLogRotatesWhenItHoldsSomething) {
    storePort();
    work.documents.write("TAVLIN4_TEMP/LOG_NEW0.txt", "yesterday");
    work.documents.write("TAVLIN4_TEMP/LOG_OLD1.txt", "the day before");
    start();
    EXPECT_FALSE(fs::exists(work.documents.file("TAVLIN4_TEMP/LOG_NEW0.txt")));
    EXPECT_EQ(work.workFile("LOG_OLD1.txt"), "yesterday");
    EXPECT_EQ(work.workFile("LOG_OLD2.txt"), "the day before");

    test::WorkFolderApp empty(CORVEX_DATA);
    empty.app->settings().write("ComNo", "5");
    Module1::Main(*empty.app, {});
    EXPECT_TRUE(fs::exists(empty.documents.file("TAVLIN4_TEMP/LOG_NEW0.txt")));
    EXPECT_EQ(empty.workFile("LOG_OLD1.txt"), "");
}

TEST_F(StartUp, AReadOnlyWorkingFileStopsTheProgramWithItsMessage) {
    const std::string view = work.documents.write("TAVLIN4_TEMP/pgmmemory_temp.txt", "old");
    fs::permissions(view, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_EQ(start(), Module1::StartUpEnd::Ended);
    ASSERT_EQ(host.boxes.size(), 1u);
    const std::string folder = work.documents.file("TAVLIN4_TEMP") + "/";
    EXPECT_EQ(host.boxes[0].prompt,
              "一時作業ファイルにアクセスすることができませんでした。　　　　　　　　　　　"
              "\r\n\r\nフォルダー " +
                  folder +
                  "　内の、\r\nファイルを削除後に、tavlin6.exeを再起動してください。\r\n　\r\n　");
    EXPECT_EQ(host.boxes[0].style, forms::vbCritical | forms::vbOKOnly);
    EXPECT_EQ(host.boxes[0].title, "Corvex Writerv4");
    EXPECT_EQ(main.Combo_device.ListCount(), 0); // nothing after the refusal
    EXPECT_TRUE(host.shownModal.empty());
}

TEST_F(StartUp, AWorkFolderThatCannotBeMadeStopsTheProgramWithItsMessage) {
    test::TempDir other;
    const std::string notAFolder = other.write("Documents", "a file, not a folder");
    Platform platform;
    platform.clock = std::make_unique<platform::VirtualClock>();
    platform.settings = std::make_unique<platform::MemorySettingsStore>();
    platform.processes = std::make_unique<test::FakeProcessRunner>();
    auto testHost = std::make_unique<forms::TestHost>();
    forms::TestHost& boxes = *testHost;
    platform.host = std::move(testHost);
    platform.folders = {notAFolder, CORVEX_DATA, ""};
    App documentsIsAFile(std::move(platform));
    EXPECT_EQ(Module1::Main(documentsIsAFile, {}), Module1::StartUpEnd::Ended);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].prompt, "テンポラリフォルダーの作成に失敗しました。\r" + notAFolder +
                                         "/TAVLIN4_TEMP/　を、\r予め作成し再度ソフトウエアを起動"
                                         "してください。");
    EXPECT_EQ(boxes.boxes[0].title, "ﾃﾝﾌﾟﾌｫﾙﾀﾞ作成失敗");
}

TEST_F(StartUp, WithoutTheDeviceFileTheWindowIsStillUsable) {
    test::TempDir emptyProgramFolder;
    test::WorkFolderApp run(emptyProgramFolder.path());
    EXPECT_EQ(Module1::Main(*run.app, {}), Module1::StartUpEnd::Running);
    ASSERT_EQ(run.host->boxes.size(), 1u);
    EXPECT_TRUE(run.host->boxes[0].prompt.starts_with(
        "デバイス情報設定ファイル 'device6.ini'が、以下のフォルダーに有りませんでした。"));
    EXPECT_TRUE(run.host->shownModal.empty()); // no port dialog, no board search
    EXPECT_TRUE(run.app->frmMain().Enabled());
    EXPECT_EQ(run.app->frmMain().MousePointer(), forms::vbDefault);
}

// The board on the stored port is searched and shown, and the port given back.
TEST(StartUpWithBoard, FindsTheBoardOnTheStoredPort) {
    test::TempDir documents;
    test::BoardBench bench({}, {documents.path(), CORVEX_DATA, ""});
    App& app = bench.app();
    app.settings().write("ComNo", std::to_string(test::BoardBench::kComNo));
    EXPECT_EQ(Module1::Main(app, {}), Module1::StartUpEnd::Running);
    EXPECT_TRUE(app.link.Board_Connected);
    EXPECT_FALSE(app.link.MSCom.PortOpen());
    EXPECT_NE(app.frmMain().Label_FirmwareVersion.Caption().find("COM3"), std::string::npos)
        << app.frmMain().Label_FirmwareVersion.Caption();
    EXPECT_TRUE(bench.host().boxes.empty());
}

// A first run asks for the port and searches no board: the first operation's board check finds
// it, and device selection then knows its firmware.
TEST(StartUpWithBoard, AFirstRunAsksForThePortAndLeavesTheBoardToTheFirstCheck) {
    test::TempDir documents;
    test::BoardBench bench({}, {documents.path(), CORVEX_DATA, ""});
    App& app = bench.app();
    auto& main = app.frmMain();
    bench.host().onModal("frmOption", [](forms::Form& form) {
        auto& dialog = static_cast<ui::frmOption&>(form);
        dialog.Option_Com[test::BoardBench::kComNo - 1].Value = true;
        dialog.Command_Ok.press();
    });
    EXPECT_EQ(Module1::Main(app, {}), Module1::StartUpEnd::Running);
    EXPECT_EQ(bench.host().shownModal, std::vector<std::string>{"frmOption"});
    EXPECT_EQ(bench.store().read("ComNo", ""), "3");
    EXPECT_EQ(bench.transcript(), "");
    EXPECT_FALSE(app.link.Board_Connected);
    EXPECT_EQ(main.Label_FirmwareVersion.Caption(), "");
    EXPECT_FALSE(main.mnuFirmwareUpdate.Enabled());
    EXPECT_TRUE(bench.host().boxes.empty());

    ASSERT_EQ(Mod_MCU::Board_Check(app), "OK");
    Mod_MCU::Com_Release(app);
    EXPECT_TRUE(main.mnuFirmwareUpdate.Enabled());
    main.Combo_device.ListIndex = main.Combo_device.find("PIC16F84A");
    EXPECT_EQ(main.LabelCmt.Caption(), app.device.values.COMMENT + " ");
    EXPECT_EQ(main.LabelCmt.ForeColor(), forms::RGB(0, 0, 0));
}

// As the program is started with a file and its device, the board on the stored port: the
// file is loaded without any question.
TEST(StartUpWithBoard, HexFileAndDeviceOptionLoadWithoutAnyQuestion) {
    test::TempDir documents;
    test::BoardBench bench({}, {documents.path(), CORVEX_DATA, ""});
    App& app = bench.app();
    auto& main = app.frmMain();
    app.settings().write("ComNo", std::to_string(test::BoardBench::kComNo));
    const std::string file =
        documents.write("led/a.hex", test::hexRecord(0, {0x05, 0x28}) + ":00000001FF\r\n");
    EXPECT_EQ(Module1::Main(app, {file, "/PIC16F84A"}), Module1::StartUpEnd::Running);
    EXPECT_TRUE(bench.host().boxes.empty());
    EXPECT_TRUE(bench.host().shownModal.empty());
    EXPECT_TRUE(bench.host().dialogs.empty());
    EXPECT_EQ(app.device.Device_Name, "PIC16F84A");
    EXPECT_EQ(main.Combo_device.Text(), "PIC16F84A");
    EXPECT_EQ(app.buffers.PGM_Buffer[0] << 8 | app.buffers.PGM_Buffer[1], 0x2805);
    EXPECT_EQ(app.buffers.Hex_File_Path, file);
    EXPECT_EQ(app.files.Hex_Path_Text, file);
    EXPECT_EQ(main.Caption(), Title + file);
    EXPECT_EQ(app.settings().read("OPEN_DIR0", ""), documents.file("led"));
    EXPECT_TRUE(main.RichTxtPgmMem.Text().starts_with("000000: 2805 3FFF "))
        << main.RichTxtPgmMem.Text();
    EXPECT_EQ(main.LabelCmt.Caption(), "ファイルロード完了 ");
    EXPECT_EQ(app.settings().read("OPEN_DIR1", ""), ""); // the recent list is not touched
    EXPECT_TRUE(main.Enabled());
    EXPECT_EQ(app.frmAbout().Label_ID_Word.Caption(), "NEW :3FFF:3FFF:3FFF:3FFF");

    // A later recent entry shows the dialog in its own folder: the command-line file counted
    // for start-up only.
    main.nmuFile1.Caption = "/elsewhere    PIC16F84A";
    bench.host().answerFileDialog(std::nullopt);
    main.nmuFile1_Click();
    ASSERT_EQ(bench.host().dialogs.size(), 1u);
    EXPECT_EQ(bench.host().dialogs[0].initDir, "/elsewhere");
}

TEST_F(StartUp, AHexFileWithoutADeviceOptionAsksTheDeviceChooser) {
    storePort();
    const std::string file = hexFile("b.hex", 0x0666);
    host.onModal("frmDeviceSelect", [](forms::Form& form) {
        auto& chooser = static_cast<ui::frmDeviceSelect&>(form);
        chooser.Combo_device.ListIndex = chooser.Combo_device.find("PIC16F84A");
        chooser.OKButton.press();
    });
    start({file});
    EXPECT_EQ(host.shownModal, std::vector<std::string>{"frmDeviceSelect"});
    EXPECT_EQ(app.device.Device_Name, "PIC16F84A");
    EXPECT_EQ(word0(), 0x0666);

    // Closing the chooser loads nothing.
    test::WorkFolderApp run(CORVEX_DATA);
    run.app->settings().write("ComNo", "5");
    const std::string other = run.documents.write("c.hex", ":00000001FF\r\n");
    Module1::Main(*run.app, {other});
    EXPECT_EQ(run.host->shownModal, std::vector<std::string>{"frmDeviceSelect"});
    EXPECT_EQ(run.app->startUp.Cmd_Words, "");
    EXPECT_EQ(run.app->buffers.Hex_File_Path, "");
}

// With a file named, the device selections leave the views to the file's load; a file that
// does not load after all leaves the erased buffers of the selected device in view, as a
// start without a file shows them.
TEST_F(StartUp, AStartWhoseFileDoesNotLoadShowsTheErasedBuffers) {
    const struct {
        const char* what;
        std::string text;   // of the file named on the command line
        std::string option; // the device option; without one the chooser shows and is closed
        std::string device;
    } cases[] = {
        {"chooser closed", ":00000001FF\r\n", "", "PIC16F84A"},
        {"file refused", ":00000001FE\r\n", "/PIC16F628A", "PIC16F628A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::WorkFolderApp run(CORVEX_DATA);
        App& runApp = *run.app;
        runApp.settings().write("ComNo", "5");
        runApp.settings().write("deviceName", "PIC16F84A");
        std::vector<std::string> args{run.documents.write("a.hex", c.text)};
        if (!c.option.empty())
            args.push_back(c.option);
        Module1::Main(runApp, args);
        ASSERT_EQ(runApp.device.Device_Name, c.device);
        const auto& window = runApp.frmMain();
        EXPECT_TRUE(window.RichTxtPgmMem.Text().starts_with("000000: 3FFF 3FFF "))
            << window.RichTxtPgmMem.Text();
        EXPECT_FALSE(window.rText_EepromMem.Text().empty());
    }
}

// The checksum label after a start with a file on the command line is the file's, as a load
// through the File menu shows it, for the PIC18 reader as for the 12/14-bit one.
TEST_F(StartUp, CommandLineFileShowsItsOwnChecksum) {
    const struct {
        std::string device;
        std::string checksum; // one word 0x1234 in an erased memory
    } cases[] = {{"PIC18F452", "D235"}, {"PIC18F2515", "B235"}, {"PIC16F84A", "CE35"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        test::WorkFolderApp run(CORVEX_DATA);
        App& runApp = *run.app;
        runApp.settings().write("ComNo", "5");
        const std::string file =
            run.documents.write("a.hex", test::hexRecord(0, {0x34, 0x12}) + ":00000001FF\r\n");
        Module1::Main(runApp, {file, "/" + c.device});
        ASSERT_EQ(runApp.device.Device_Name, c.device);
        auto& label = runApp.frmMain().LblCheckSUM;
        EXPECT_EQ(label.Caption(), c.checksum);

        label.Caption = "";
        run.host->answerFileDialog(file);
        runApp.frmMain().mnuFileOpen_Click();
        EXPECT_EQ(label.Caption(), c.checksum);
    }
}

// The power-up question sets the order in which the chip in the socket is powered: start-up
// asks it once, for the device it ends with, never for a device the command line replaces.
TEST_F(StartUp, PowerUpQuestionIsAskedOnceForTheDeviceThatWillBeUsed) {
    const struct {
        std::string last;
        std::vector<std::string> options; // after the file; no file when empty
        bool cancelChooser;
        std::string device;
        std::vector<std::string> asked;
    } cases[] = {
        {"PIC16F1939", {"/PIC16F1823"}, false, "PIC16F1823", {"PIC16F1823"}},
        {"PIC16F1939", {"/PIC16F684"}, false, "PIC16F684", {"PIC16F684"}},
        {"PIC16F1823", {"/PIC18F452"}, false, "PIC18F452", {}},
        {"PIC16F84A", {"/PIC16F1823"}, false, "PIC16F1823", {"PIC16F1823"}},
        {"PIC16F1939", {}, false, "PIC16F1939", {"PIC16F1939"}},
        {"PIC16F1939", {""}, true, "PIC16F1939", {"PIC16F1939"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last + " then " + c.device);
        test::WorkFolderApp run(CORVEX_DATA);
        App& runApp = *run.app;
        runApp.settings().write("ComNo", "5");
        runApp.settings().write("deviceName", c.last);
        std::vector<std::string> asked;
        for (int k = 0; k < 3; ++k)
            run.host->onModal("Frm_VPP_DECIDE", [&asked](forms::Form& form) {
                auto& question = static_cast<ui::Frm_VPP_DECIDE&>(form);
                const std::string text = question.Label1.Caption();
                asked.push_back(text.substr(0, text.find("は\r\n")));
                question.Command2.press(); // VDD first, where the device file says VPP
            });
        if (c.cancelChooser)
            run.host->onModal("frmDeviceSelect", [](forms::Form& form) {
                static_cast<ui::frmDeviceSelect&>(form).CancelButton.press();
            });
        std::vector<std::string> args;
        if (!c.options.empty()) {
            args.push_back(
                run.documents.write("a.hex", test::hexRecord(0, {0x05, 0x28}) + ":00000001FF\r\n"));
            if (!c.options[0].empty())
                args.push_back(c.options[0]);
        }
        Module1::Main(runApp, args);
        EXPECT_EQ(runApp.device.Device_Name, c.device);
        EXPECT_EQ(asked, c.asked);
        if (!c.asked.empty()) {
            EXPECT_EQ(runApp.device.values.POWER_MODE, "VDD");
        }
        // Later choices ask as before.
        runApp.frmMain().Combo_device.Text = "PIC16F684";
        EXPECT_EQ(asked.size(), c.asked.size() + 1);
    }
}
