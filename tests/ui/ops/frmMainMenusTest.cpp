// The main window's menus that need no board: the option check items, continuous programming,
// the information labels, the log viewer, the documents this program does not ship, the
// version and index windows, and exit.
#include "ui/windows/frmMain.h"

#include "core/ops/ControlLock.h"
#include "support/FakeProcessRunner.h"
#include "support/TempDir.h"
#include "support/WorkFolderApp.h"

#include <gtest/gtest.h>

namespace corvex::ui {
namespace {

struct MainMenus : ::testing::Test {
    test::TempDir program;
    test::FakeProcessRunner* runner = nullptr;
    test::WorkFolderApp w{program.path(), fake()};
    App& app = *w.app;
    frmMain& main = app.frmMain();

    MainMenus() { main.Show(); }
    std::unique_ptr<platform::ProcessRunner> fake() {
        auto made = std::make_unique<test::FakeProcessRunner>();
        runner = made.get();
        return made;
    }
    std::string status() { return main.LabelCmt.Caption(); }
    std::vector<std::string> opened() {
        std::vector<std::string> paths;
        for (const auto& record : runner->records())
            paths.push_back(record->argv.back());
        return paths;
    }
};

TEST_F(MainMenus, BlankSkipAndCommunicationModeAreStored) {
    w.selectDevice("16F8XA", "PIC16F877A", 8192, 256);
    main.mnuBlankSkip.press();
    EXPECT_TRUE(main.mnuBlankSkip.Checked());
    EXPECT_EQ(w.settings->read("SkipMode", ""), "1");
    const std::string skipping = main.Command_program.Caption();
    main.mnuBlankSkip.press();
    EXPECT_FALSE(main.mnuBlankSkip.Checked());
    EXPECT_EQ(w.settings->read("SkipMode", ""), "0");
    EXPECT_NE(main.Command_program.Caption(), skipping);

    for (const char* stored : {"1", "0"}) {
        main.mnuComMode1.press();
        EXPECT_EQ(w.settings->read("mnuComMode1", ""), stored);
        EXPECT_EQ(status(), "通信が正常に行われないとき、この設定を有効にしてみてください。 ");
    }
}

// Never placed, the socket picture comes beside the main window; the main window's place is
// not stored as the picture's.
TEST_F(MainMenus, TheSocketPictureComesBesideTheMainWindowUntilItHasAPlace) {
    main.Move(1500, 900);
    main.mnuBoardInfomation.Checked = false;
    main.mnuBoardInfomation.press();
    EXPECT_TRUE(main.mnuBoardInfomation.Checked());
    EXPECT_EQ(w.settings->read("mnuBoardInfomation", ""), "True");
    auto& board = app.frmBoard();
    EXPECT_TRUE(board.Visible());
    EXPECT_EQ(board.owner(), &main);
    EXPECT_EQ(board.Left(), 1500 + main.Width());
    EXPECT_EQ(board.Top(), 900);
    EXPECT_EQ(w.settings->read("BoardLeft", ""), "");
    EXPECT_EQ(w.settings->read("BoardTop", ""), "");

    main.mnuBoardInfomation.press();
    EXPECT_FALSE(main.mnuBoardInfomation.Checked());
    EXPECT_EQ(w.settings->read("mnuBoardInfomation", ""), "False");
    EXPECT_FALSE(board.Visible());
}

// Moved once, the picture comes back where it was left, wherever the main window is.
TEST_F(MainMenus, TheSocketPictureKeepsItsOwnPlace) {
    w.settings->write("BoardLeft", "3000");
    w.settings->write("BoardTop", "2000");
    main.Move(1500, 900);
    main.mnuBoardInfomation.Checked = false;
    main.mnuBoardInfomation.press();
    auto& board = app.frmBoard();
    EXPECT_EQ(board.Left(), 3000);
    EXPECT_EQ(board.Top(), 2000);
    board.Move(4000, 500);
    main.mnuBoardInfomation.press();
    main.mnuBoardInfomation.press();
    EXPECT_EQ(board.Left(), 4000);
    EXPECT_EQ(board.Top(), 500);
}

TEST_F(MainMenus, ContinuousProgrammingLeavesProgramBlankCheckAndVerify) {
    w.selectDevice("16F8XA", "PIC16F877A", 8192, 256);
    Module1::Control_Enable(app);
    std::vector<bool> unlocked;
    for (forms::Control* control : lockedControls(main))
        unlocked.push_back(control->Enabled());
    main.mnuLock.press();
    EXPECT_TRUE(main.mnuLock.Checked());
    for (forms::Control* control : lockedControls(main)) {
        SCOPED_TRACE(control->Name());
        const bool left = control == &main.Command_program || control == &main.Command_blank ||
                          control == &main.Command_Verify;
        EXPECT_EQ(control->Enabled(), left);
    }
    EXPECT_EQ(main.ActiveControl(), &main.Command_program);
    EXPECT_TRUE(main.option.Enabled());

    main.mnuLock.press();
    EXPECT_FALSE(main.mnuLock.Checked());
    std::vector<bool> after;
    for (forms::Control* control : lockedControls(main))
        after.push_back(control->Enabled());
    EXPECT_EQ(after, unlocked);
}

// Switching continuous programming on or off takes the EEPROM editor and the extended window
// off the screen.
TEST_F(MainMenus, ContinuousProgrammingHidesTheEditorAndTheExtendedWindow) {
    w.selectDevice("16F8XA", "PIC16F877A", 8192, 256);
    Module1::Control_Enable(app);
    auto& extended = app.frmExtend_Program();
    auto& editor = app.frmEepromDataModify();
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        extended.Show(forms::vbModeless, &main);
        editor.Show(forms::vbModeless, &extended);
        main.mnuLock.press();
        EXPECT_EQ(main.mnuLock.Checked(), on);
        EXPECT_FALSE(extended.Visible());
        EXPECT_FALSE(editor.Visible());
    }
}

TEST_F(MainMenus, InformationLabelsExplainThemselves) {
    struct Case {
        forms::Control& label;
        const char* text;
    };
    const Case cases[] = {
        {main.Label_Ver, "デバイス情報設定ファイルのバージョンです。\r　 "},
        {main.Lbl_PcVersion, "ＰＣ側ソフトのバージョンです。\r　 "},
        {main.LblCheckSUM, "プログラムメモリのみのチェックサム計算結果を表示します。 "},
    };
    for (const Case& c : cases) {
        main.CmbInit.Visible = true;
        c.label.onClick();
        EXPECT_EQ(status(), c.text);
        EXPECT_FALSE(main.CmbInit.Visible());
    }
}

TEST_F(MainMenus, LogFilesOpenOldestFirstTwoHundredMillisecondsApart) {
    main.mnuLogFileOpen.press();
    EXPECT_EQ(status(), "ログファイルがありませんでした。 ");
    EXPECT_TRUE(opened().empty());

    std::vector<std::string> expected;
    for (const char* name : {"LOG_OLD9.txt", "LOG_OLD3.txt", "LOG_NEW0.txt"})
        expected.push_back(w.documents.write(std::string("TAVLIN4_TEMP/") + name, "log\n"));
    main.LabelCmt.Caption = "";
    const auto start = app.clock().now();
    main.mnuLogFileOpen.press();
    EXPECT_EQ(opened(), expected);
    EXPECT_EQ(status(), "");
    const platform::Micros took = app.clock().now() - start;
    EXPECT_GE(took, platform::Micros(600000));
    EXPECT_LT(took, platform::Micros(601000));
}

TEST_F(MainMenus, AViewerThatCannotStartIsSaid) {
    w.documents.write("TAVLIN4_TEMP/LOG_OLD1.txt", "log\n");
    w.documents.write("TAVLIN4_TEMP/LOG_NEW0.txt", "log\n");
    runner->errorNumber = 2;
    main.mnuLogFileOpen.press();
    EXPECT_EQ(runner->records().size(), 1u);
    EXPECT_TRUE(status().starts_with("LOG_OLD1.txtを開けませんでした。 ")) << status();
    EXPECT_EQ(main.LabelCmt.ForeColor(), forms::vbRed);
}

TEST_F(MainMenus, DocumentsThatAreNotShippedAreSaidToBeMissing) {
    main.mnuBoardAmend.press();
    main.mnuHelp.press();
    ASSERT_EQ(w.host->boxes.size(), 2u);
    EXPECT_EQ(w.host->boxes[0].prompt, "　製作確認資料.PDFが見つかりませんでした。　　　\r\n\r\n" +
                                           program.file("製作確認資料.PDF"));
    EXPECT_EQ(w.host->boxes[0].title, "上書き保存");
    EXPECT_EQ(w.host->boxes[0].style, forms::vbCritical);
    EXPECT_TRUE(w.host->boxes[1].prompt.starts_with("　tavlin6.chmが見つかりませんでした。"));
    EXPECT_TRUE(opened().empty());

    const std::string help = program.write("tavlin6.chm", "help");
    main.mnuHelp.press();
    EXPECT_EQ(opened(), std::vector<std::string>{help});
}

TEST_F(MainMenus, VersionAndIndexWindows) {
    main.version.press();
    EXPECT_EQ(w.host->shown.back(), "frmAbout");
    auto& about = app.frmAbout();
    about.picIcon.press();
    EXPECT_FALSE(about.Loaded());
    EXPECT_TRUE(main.mnuSerialPgmSetting.Visible());
    EXPECT_TRUE(main.nmuI.Visible());
    EXPECT_EQ(w.host->shown.back(), "frmSerialPgmSetting");
    EXPECT_TRUE(app.frmSerialPgmSetting().Loaded());

    w.host->onModal("frmIndex", [](forms::Form& f) {
        EXPECT_EQ(static_cast<frmIndex&>(f).Label5[0].Caption(), "DAT 40pin");
        static_cast<frmIndex&>(f).Command1.press();
    });
    main.nmuindex.press();
    EXPECT_EQ(w.host->shownModal, std::vector<std::string>{"frmIndex"});
    EXPECT_FALSE(app.frmIndex().Loaded());
}

TEST_F(MainMenus, ExitUnloadsTheWindow) {
    main.exit.press();
    EXPECT_FALSE(main.Loaded());
}

} // namespace
} // namespace corvex::ui
