// The main window's port commands on the emulated board (COM3): the port dialog followed by the
// board search, the firmware label's double click, the stored board model, and the board asked
// again after a firmware update.
#include "ui/windows/frmMain.h"

#include "link/ops/Mod_MCU.h"
#include "support/BoardBench.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corvex::ui {
namespace {

const char* const SearchTranscript = "> \"?\"\n"
                                     "< \"QX-BRD877A V6.76\" 0D 0A\n"
                                     "> \"?\"\n"
                                     "< \"QX-BRD877A V6.76\" 0D 0A\n";

struct PortCommands : ::testing::Test {
    test::TempDir documents; // the work folder takes the update's log
    test::BoardBench bench{{}, {documents.path(), "", ""}};
    App& app = bench.app();
    frmMain& main = app.frmMain();

    PortCommands() { main.Show(); }
    // The user picks COM n in the next port dialog and presses OK.
    void choosePort(int n) {
        bench.host().onModal("frmOption", [n](forms::Form& f) {
            auto& dialog = static_cast<frmOption&>(f);
            dialog.Option_Com[n - 1].Value = true;
            dialog.Command_Ok.press();
        });
    }
};

TEST_F(PortCommands, TheMenuCommandSearchesAndLeavesThePortOpen) {
    EXPECT_FALSE(main.mnuFirmwareUpdate.Enabled());
    choosePort(test::BoardBench::kComNo);
    main.confirm.press();
    EXPECT_EQ(bench.host().shownModal, std::vector<std::string>{"frmOption"});
    EXPECT_EQ(bench.transcript(), SearchTranscript);
    EXPECT_EQ(main.Label_FirmwareVersion.Caption(), "COM3 : QX-BRD877A V6.76");
    EXPECT_TRUE(main.mnuFirmwareUpdate.Enabled());
    EXPECT_TRUE(app.link.MSCom.PortOpen());
}

TEST_F(PortCommands, TheButtonSearchesAndClosesThePort) {
    choosePort(test::BoardBench::kComNo);
    main.Command_com.press();
    EXPECT_EQ(bench.transcript(), SearchTranscript);
    EXPECT_TRUE(app.link.Board_Connected);
    EXPECT_FALSE(app.link.MSCom.PortOpen());
}

TEST_F(PortCommands, ACancelledDialogStillSearchesOnTheCurrentNumber) {
    main.Command_com.press();          // the close box of the dialog
    EXPECT_EQ(app.settings6.ComNo, 0); // nothing stored: the dialog read none
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_TRUE(bench.host().boxes[0].prompt.starts_with("通信ポートを選んでください。"));
    EXPECT_EQ(bench.transcript(), "");
}

TEST_F(PortCommands, AConnectedBoardIsNotSearchedAgain) {
    app.link.Board_Connected = true;
    choosePort(test::BoardBench::kComNo);
    main.confirm.press();
    EXPECT_EQ(bench.transcript(), "");
    EXPECT_EQ(bench.store().read("ComNo", ""), "3");
}

TEST_F(PortCommands, ADoubleClickOnTheFirmwareLabelExplainsThenSearches) {
    main.Label_FirmwareVersion.onClick();
    EXPECT_EQ(main.LabelCmt.Caption(),
              "ライターのファームウエアのバージョンです。\rライターとの通信が正常に行われたときに"
              "表示されます。\r ダブルクリックでライターに接続し、ファームウエアバージョンを読み出"
              "します。");
    main.CmbInit.Visible = true;
    main.Label_FirmwareVersion.onDblClick();
    EXPECT_FALSE(main.CmbInit.Visible());
    EXPECT_EQ(bench.transcript(), SearchTranscript);
    EXPECT_EQ(main.LabelCmt.Caption(), "ライターを COM3に検出しました。 ");
}

TEST_F(PortCommands, NothingTouchesThePortWhileAnOperationRuns) {
    app.run.control.Operation_Busy = true;
    main.mnuFirmwareUpdate.Enabled = true;
    main.confirm.press();
    main.Label_FirmwareVersion.onDblClick();
    main.mnuFirmwareUpdate.press();
    main.mnuVppCheck.press();
    main.mnuPowerOptuion.press();
    main.mnuLock.press();
    EXPECT_TRUE(bench.host().shownModal.empty());
    EXPECT_EQ(bench.host().shown, std::vector<std::string>{"frmMain"});
    EXPECT_FALSE(main.mnuLock.Checked());
    EXPECT_EQ(bench.transcript(), "");
}

TEST_F(PortCommands, AnOperationButtonPressedDuringTheSearchFindsThePortTaken) {
    bool busy = false;
    bench.host().duringDoEvents = [&] { busy = busy || app.run.control.Operation_Busy; };
    main.Label_FirmwareVersion.onDblClick();
    EXPECT_TRUE(busy);
    EXPECT_FALSE(app.run.control.Operation_Busy);
}

TEST_F(PortCommands, TheQuestionMarkShowsTheModelOfTheLastSearch) {
    main.Cmd_BeforeModule.press();
    main.Label_FirmwareVersion.onDblClick();
    main.Cmd_BeforeModule.press();
    ASSERT_EQ(bench.host().boxes.size(), 2u);
    const std::string prompt = "前回セットされていたファームウエアモジュールの型番。    \r \r";
    EXPECT_EQ(bench.host().boxes[0].prompt, prompt);
    EXPECT_EQ(bench.host().boxes[1].prompt, prompt + "QX-BRD877A");
    EXPECT_EQ(bench.host().boxes[1].style, forms::vbInformation);
    EXPECT_EQ(bench.host().boxes[1].title, "");
}

TEST_F(PortCommands, AfterAnUpdateTheLabelShowsTheNewFirmware) {
    std::filesystem::create_directories(documents.file("TAVLIN4_TEMP"));
    main.Label_FirmwareVersion.onDblClick();
    bench.store().write("ComNo", std::to_string(test::BoardBench::kComNo));
    bench.host().onModal("Dialog_Update", [&](forms::Form&) {
        auto& update = app.Dialog_Update();
        bench.host().answerFileDialog(CORVEX_FIXTURES "/fwupdate/QX-BRD877A_V6.80.hex");
        update.CmdOpen.press();
        update.CmdUpdate.press();
        update.OKButton.press();
    });
    main.mnuFirmwareUpdate.press();
    EXPECT_EQ(main.Label_FirmwareVersion.Caption(), "COM3 : QX-BRD877A V6.80");
    EXPECT_FLOAT_EQ(app.link.Firm_Version, 6.80f);
    EXPECT_FALSE(app.link.MSCom.PortOpen());

    // A window closed without an update does not search: a silent board is not noticed.
    bench.board().inject(sim::Fault::silence("?", true));
    main.mnuFirmwareUpdate.press();
    EXPECT_EQ(main.Label_FirmwareVersion.Caption(), "COM3 : QX-BRD877A V6.80");
}

// A transfer that fails half way leaves a board that answers no "?": the search after the
// update finds nothing, and the menu item is still there to update the board again.
TEST_F(PortCommands, AfterAFailedUpdateTheMenuStillOpensTheUpdate) {
    std::filesystem::create_directories(documents.file("TAVLIN4_TEMP"));
    main.Label_FirmwareVersion.onDblClick();
    Mod_MCU::Com_Release(app);
    bench.store().write("ComNo", std::to_string(test::BoardBench::kComNo));
    const auto update = [&](forms::Form&) {
        auto& dialog = app.Dialog_Update();
        bench.host().answerFileDialog(CORVEX_FIXTURES "/fwupdate/QX-BRD877A_V6.80.hex");
        dialog.CmdOpen.press();
        dialog.CmdUpdate.press();
        dialog.OKButton.press();
    };
    bench.board().inject(sim::Fault::truncate("U", 3));
    bench.host().answerMsgBox(forms::vbOK); // the failed packet's box
    bench.host().onModal("Dialog_Update", update);
    main.mnuFirmwareUpdate.press();
    EXPECT_FALSE(app.link.Board_Connected);
    EXPECT_EQ(main.Label_FirmwareVersion.Caption(), "COM3 : ライター未接続");
    ASSERT_TRUE(main.mnuFirmwareUpdate.Enabled());

    bench.clock().sleep(3000); // the board drops the update it was given up on
    bench.host().onModal("Dialog_Update", update);
    main.mnuFirmwareUpdate.press();
    EXPECT_EQ(bench.host().shownModal,
              (std::vector<std::string>{"Dialog_Update", "Dialog_Update"}));
    EXPECT_EQ(main.Label_FirmwareVersion.Caption(), "COM3 : QX-BRD877A V6.80");
}

} // namespace
} // namespace corvex::ui
