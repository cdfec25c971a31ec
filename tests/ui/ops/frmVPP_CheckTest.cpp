// The voltage check window on the emulated board: the board checked at load with the main
// window disabled, the switches' letters byte for byte and their effect on the board's
// socket, the outputs off and the port released at close, and nothing sent without a board;
// while it is open it holds the board, so the extended window starts nothing on the port.
#include "ui/windows/frmVPP_Check.h"

#include "support/BoardBench.h"
#include "ui/windows/frmExtend_Program.h"

#include <gtest/gtest.h>

namespace corvex::ui {
namespace {

const char* const CheckTranscript = "> \"***?\"\n"
                                    "< \"QX-BRD877A V6.76\" 0D 0A\n"
                                    "> \"mD\" 00\n"
                                    "< 00\n";

struct VoltageCheck : ::testing::Test {
    test::BoardBench bench;
    App& app = bench.app();
    frmVPP_Check& window = app.frmVPP_Check();

    std::string status() { return app.frmMain().LabelCmt.Caption(); }
};

TEST_F(VoltageCheck, TheMenuChecksTheBoardAndLocksTheMainWindow) {
    app.frmMain().Cmd_Extend_Program_Click();
    auto& extend = app.frmExtend_Program();
    bench.host().shown.clear();
    app.frmMain().mnuVppCheck_Click();
    EXPECT_EQ(bench.host().shown, std::vector<std::string>{"frmVPP_Check"});
    EXPECT_TRUE(window.Loaded());
    EXPECT_FALSE(app.frmMain().Enabled());
    EXPECT_EQ(bench.transcript(), CheckTranscript);
    EXPECT_EQ(window.Text1.Text(),
              "ユーザー様の自己責任においてVPP/VDD/PGC/PGDの電圧確認にお使いください。\r\n\r\n"
              "各々の端子やGNDを決してショートさせないでください。\r\n\r\n"
              "この機能の使用はユーザー様の自己責任でお願いします。");
    // The window holds the board: the extended window starts nothing on the port meanwhile.
    EXPECT_FALSE(extend.Cmd_PGM_Read.Enabled());
    extend.Cmd_PGM_Read_Click();
    EXPECT_EQ(bench.transcript(), CheckTranscript);
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(app.frmMain().Enabled());
    EXPECT_TRUE(extend.Cmd_PGM_Read.Enabled());
}

TEST_F(VoltageCheck, OnAndOffSwitchTheSocketInTheDevicesOrder) {
    app.device.values.POWER_MODE = "VPP";
    window.Show();
    bench.clearTranscript();
    window.Power_ON.press();
    EXPECT_TRUE(bench.board().state().outputsOn);
    EXPECT_EQ(bench.board().state().powerMode, 'n');
    window.Power_ON.press();
    window.Power_OFF.press();
    EXPECT_FALSE(bench.board().state().outputsOn);
    app.device.values.POWER_MODE = "VDD";
    window.Power_ON.press();
    EXPECT_EQ(bench.board().state().powerMode, 'N');
    EXPECT_EQ(bench.transcript(), "> \"nPnPpNP\"\n");
    EXPECT_EQ(bench.sent(), "nPnPpNP");

    // Closing switches off and releases the port, also after an OFF.
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(bench.board().state().outputsOn);
    EXPECT_EQ(bench.sent(), "nPnPpNPp");
    EXPECT_FALSE(app.link.MSCom.PortOpen());
    EXPECT_TRUE(app.frmMain().Enabled());
}

TEST_F(VoltageCheck, EachLetterIsItsOwnOutputAMillisecondApart) {
    window.Show();
    bench.clearTranscript();
    window.Power_ON.press();
    const auto& entries = bench.board().transcript().entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].time - entries[0].time, sim::Micros(1000));
}

TEST_F(VoltageCheck, WithoutABoardNothingIsSent) {
    bench.board().inject(sim::Fault::silence("?", true));
    window.Show();
    EXPECT_FALSE(app.frmMain().Enabled());
    const std::string sent = bench.sent();
    window.Power_ON.press();
    window.Power_OFF.press();
    EXPECT_EQ(bench.sent(), sent);
    EXPECT_FALSE(bench.board().state().outputsOn);
    EXPECT_EQ(status(), "ライターを検出できませんでした。メニューバーの [オプション] から "
                        "[ＣＯＭポート設定] を選択してください。 ");
    EXPECT_EQ(app.frmMain().LabelCmt.ForeColor(), forms::vbRed);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(bench.sent(), sent);
    EXPECT_FALSE(app.link.MSCom.PortOpen());
    EXPECT_TRUE(app.frmMain().Enabled());
}

TEST_F(VoltageCheck, APortThatFailsAfterTheCheckIsNotWrittenTo) {
    window.Show();
    app.link.MSCom.setPortOpen(false);
    const std::string sent = bench.sent();
    window.Power_ON.press();
    EXPECT_EQ(bench.sent(), sent);
    EXPECT_FALSE(bench.board().state().outputsOn);
    EXPECT_EQ(app.frmMain().LabelCmt.ForeColor(), forms::vbRed);
}

} // namespace
} // namespace corvex::ui
