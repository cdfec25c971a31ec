// The board link through the real serial port against boardsim on a pseudo-terminal, on the
// real clock.

#include "forms/TestHost.h"
#include "link/ops/Mod_MCU.h"
#include "platform/ComPortMap.h"
#include "platform/TtyTransport.h"
#include "support/BoardSimProcess.h"
#include "support/FakeProcessRunner.h"
#include "support/TempDir.h"

#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace corvex;
using corvex::test::BoardSimProcess;

namespace {

const std::string kBoardSim = std::string(CORVEX_BINARY_DIR) + "/sim/boardsim";

struct RealApp {
    explicit RealApp(const std::string& path) {
        auto host = std::make_unique<forms::TestHost>();
        this->host = host.get();
        Platform platform;
        platform.clock = std::make_unique<platform::SystemClock>();
        platform.settings = std::make_unique<platform::MemorySettingsStore>();
        // COM1 is the board's pty, as CORVEX_COM1 would name it.
        platform.ports = platform::ttyPortFactory(platform::ComPortMap(
            [path](const std::string& name) -> std::optional<std::string> {
                return name == "CORVEX_COM1" ? std::optional(path) : std::nullopt;
            },
            [](const std::string&) -> std::optional<std::string> { return std::nullopt; }));
        platform.portPath = [path](int comNo) { return comNo == 1 ? path : std::string(); };
        platform.host = std::move(host);
        platform.processes = std::make_unique<test::FakeProcessRunner>();
        app = std::make_unique<App>(std::move(platform));
        app->settings6.ComNo = 1;
        app->link.MSCom.setCommPort(1);
    }

    std::unique_ptr<App> app;
    forms::TestHost* host;
};

} // namespace

TEST(BoardCheckEndToEnd, ChecksTheBoardOnAPseudoTerminal) {
    BoardSimProcess board(kBoardSim, {"--identity", "QX-BRD877A V6.76"});
    ASSERT_FALSE(board.path().empty());
    RealApp real(board.path());
    real.app->device.values.VDD_VPP_DELAY = 30;

    const auto start = std::chrono::steady_clock::now();
    const std::string result = Mod_MCU::Board_Check(*real.app);
    const auto took = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(result, "OK");
    EXPECT_TRUE(real.app->link.Board_Connected);
    EXPECT_EQ(real.app->link.FirmModule, "QX-BRD877A V6.76");
    EXPECT_EQ(real.app->frmMain().LabelCmt.Caption(), "電源印加遅延時間　設定＝ 30 ミリ秒 ");
    EXPECT_EQ(real.app->frmMain().Label_FirmwareVersion.Caption(), "COM1 : QX-BRD877A V6.76");
    // 100 ms after the marks and 500 ms after the delay echo; no retry (the first wait is
    // 4 s), whatever the load of the machine.
    EXPECT_GE(took, std::chrono::milliseconds(600));
    EXPECT_LT(took, std::chrono::seconds(4));

    Mod_MCU::Com_Release(*real.app);
    EXPECT_FALSE(real.app->link.MSCom.PortOpen());
    EXPECT_GT(board.stop(), -1);
}

TEST(BoardCheckEndToEnd, PortHeldByAnotherProgramIsInUse) {
    BoardSimProcess board(kBoardSim);
    ASSERT_FALSE(board.path().empty());
    auto other = platform::TtyTransport::open(board.path());
    ASSERT_TRUE(other.transport);

    RealApp real(board.path());
    Mod_MCU::Board_Search(*real.app);
    EXPECT_FALSE(real.app->link.Board_Connected);
    ASSERT_EQ(real.host->boxes.size(), 1u);
    EXPECT_EQ(real.host->boxes[0].prompt,
              "他のソフトウエアが、すでに通信ポート使用しています。　　　　\r\n"
              "通信ポートを使用しているソフトウエアを終了してください。　　　　");

    EXPECT_EQ(Mod_MCU::Board_Check(*real.app), "NG");
    EXPECT_EQ(real.app->frmMain().LabelCmt.Caption(),
              "シリアルポートが未指定です。\r\nCOM1（" + board.path() +
                  "）：他のソフトウエアが使用しています。\r\nメニューバーの [オプション] から "
                  "[ＣＯＭポート設定] を選択してください。\r\n ");
}

// A port was given but is no use: the original's words stay, and the reason follows them.
TEST(BoardCheckEndToEnd, APortThatIsNoSerialPortSaysWhy) {
    const corvex::test::TempDir dir;
    const std::string file = dir.write("not-a-tty", "");
    const std::string locked = dir.write("locked", "");
    chmod(locked.c_str(), 0);
    struct Case {
        std::string path;
        std::string reason;
    };
    std::vector<Case> cases{
        {"/dev/null", "シリアルポートではありません。"},
        {file, "シリアルポートではありません。"},
        {dir.file("no-such-port"), "デバイスがありません。"},
    };
    if (geteuid() != 0)
        cases.push_back({locked, "開く権限がありません（dialout グループに参加してください）。"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        RealApp real(c.path);
        EXPECT_EQ(Mod_MCU::Board_Check(*real.app), "NG");
        EXPECT_EQ(real.app->frmMain().LabelCmt.Caption(),
                  "シリアルポートが未指定です。\r\nCOM1（" + c.path + "）：" + c.reason +
                      "\r\nメニューバーの [オプション] から [ＣＯＭポート設定] を選択してくだ"
                      "さい。\r\n ");
        EXPECT_EQ(real.app->frmMain().LabelCmt.ForeColor(), 255u);
    }
}

TEST(BoardCheckEndToEnd, SearchThenCheckOnTheSameBoard) {
    BoardSimProcess board(kBoardSim, {"--identity", "QX-BRD887A V7.02"});
    ASSERT_FALSE(board.path().empty());
    RealApp real(board.path());
    Mod_MCU::Board_Search(*real.app);
    EXPECT_TRUE(real.app->link.Board_Connected);
    EXPECT_FLOAT_EQ(real.app->link.Firm_Version, 7.02f);
    Mod_MCU::Com_Release(*real.app);

    EXPECT_EQ(Mod_MCU::Board_Check(*real.app), "OK");
    Mod_MCU::Com_Release(*real.app);
}
