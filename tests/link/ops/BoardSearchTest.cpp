#include "LinkTexts.h"
#include "link/ops/BoardIdentity.h"
#include "link/ops/Mod_MCU.h"
#include "link/ops/SupportPage.h"
#include "support/BoardBench.h"

#include <gtest/gtest.h>

#include <functional>

using namespace corvex;
using namespace std::chrono_literals;
using corvex::test::BoardBench;
using corvex::test::kChoosePort;

namespace {

class BoardSearch : public ::testing::Test {
protected:
    explicit BoardSearch(sim::BoardConfig config = {}) : bench(std::move(config)) {}

    auto& frm() { return bench.app().frmMain(); }
    auto& link() { return bench.app().link; }
    auto& port() { return bench.app().link.MSCom; }
    std::string status() { return frm().LabelCmt.Caption(); }

    BoardBench bench;
};

} // namespace

TEST_F(BoardSearch, FindsTheBoardAndShowsIt) {
    Mod_MCU::Board_Search(bench.app());

    EXPECT_EQ(bench.transcript(), "> \"?\"\n"
                                  "< \"QX-BRD877A V6.76\" 0D 0A\n"
                                  "> \"?\"\n"
                                  "< \"QX-BRD877A V6.76\" 0D 0A\n");
    EXPECT_TRUE(link().Board_Connected);
    EXPECT_EQ(link().FirmModule, "QX-BRD877A V6.76");
    EXPECT_EQ(link().Firm_Reply, "QX-BRD877A V6.76");
    EXPECT_FLOAT_EQ(link().Firm_Version, 6.76f);
    EXPECT_EQ(status(), "ライターを COM3に検出しました。 ");
    EXPECT_EQ(frm().Label_FirmwareVersion.Caption(), "COM3 : QX-BRD877A V6.76");
    EXPECT_EQ(frm().Label_FirmwareVersion.BackColor(), 0xC0E0FFu);
    EXPECT_TRUE(frm().mnuFirmwareUpdate.Enabled());
    EXPECT_EQ(bench.store().read("FirmModule", ""), "QX-BRD877A");
    EXPECT_EQ(bench.app().settings6.FirmModule, "QX-BRD877A");
    EXPECT_TRUE(bench.host().boxes.empty()); // 6.76 is recent enough
    EXPECT_TRUE(port().PortOpen());
    EXPECT_EQ(port().InputMode(), platform::ComInputMode::Binary);
}

TEST_F(BoardSearch, SecondHelloIsTwoHundredMillisecondsAfterTheFirst) {
    Mod_MCU::Board_Search(bench.app());
    const auto entries = bench.board().transcript().entries();
    std::vector<sim::Micros> hellos;
    for (const auto& e : entries)
        if (e.direction == sim::Direction::ToBoard)
            hellos.push_back(e.time);
    ASSERT_EQ(hellos.size(), 2u);
    EXPECT_EQ(hellos[1] - hellos[0], 200ms);
}

TEST_F(BoardSearch, DoesNothingWhileABoardIsConnected) {
    link().Board_Connected = true;
    frm().Label_FirmwareVersion.Caption = "before";
    Mod_MCU::Board_Search(bench.app());
    EXPECT_EQ(bench.transcript(), "");
    EXPECT_FALSE(port().PortOpen());
    EXPECT_EQ(frm().Label_FirmwareVersion.Caption(), "before");
    EXPECT_EQ(status(), "");
}

TEST_F(BoardSearch, AsksForAPortWhenNoneIsChosen) {
    bench.app().settings6.ComNo = 0;
    Mod_MCU::Board_Search(bench.app());
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].prompt, "通信ポートを選んでください。\r" + kChoosePort);
    EXPECT_EQ(bench.host().boxes[0].style, 64);
    EXPECT_EQ(bench.host().boxes[0].title, "");
    EXPECT_EQ(bench.transcript(), "");
    EXPECT_FALSE(port().PortOpen());
    EXPECT_FALSE(link().Board_Connected);
}

TEST_F(BoardSearch, SilentBoardIsGivenUpAfterThreeSeconds) {
    bench.board().inject(sim::Fault::silence("?", true));
    Mod_MCU::Board_Search(bench.app());

    EXPECT_EQ(bench.transcript(), "> \"??\"\n");
    EXPECT_FALSE(link().Board_Connected);
    EXPECT_EQ(status(), "ライターを検出できませんでした。" + kChoosePort + " ");
    EXPECT_EQ(frm().Label_FirmwareVersion.Caption(), "COM3 : ライター未接続");
    EXPECT_EQ(frm().Label_FirmwareVersion.BackColor(), 0x8000000Fu);
    EXPECT_EQ(port().InputMode(), platform::ComInputMode::Text);
    EXPECT_TRUE(port().PortOpen());
    // The wait ends at the first look past the 3 s bound.
    EXPECT_EQ(bench.clock().peek() - link().Time_Start, 3s + 1us);
}

TEST_F(BoardSearch, BoardThatAnswersOnlyTheSecondHelloIsFound) {
    bench.board().inject(sim::Fault::silence("?"));
    Mod_MCU::Board_Search(bench.app());
    EXPECT_EQ(bench.transcript(), "> \"??\"\n"
                                  "< \"QX-BRD877A V6.76\" 0D 0A\n");
    EXPECT_TRUE(link().Board_Connected);
}

TEST_F(BoardSearch, PortInUseByAnotherProgram) {
    bench.line().heldByOther = true;
    Mod_MCU::Board_Search(bench.app());

    EXPECT_EQ(status(), "他のソフトウエアが、すでに通信ポート使用しています。\r"
                        "通信ポートを使用しているソフトウエアを終了してください。 ");
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].prompt,
              "他のソフトウエアが、すでに通信ポート使用しています。　　　　\r\n"
              "通信ポートを使用しているソフトウエアを終了してください。　　　　");
    EXPECT_EQ(bench.host().boxes[0].style, 16);
    EXPECT_EQ(bench.host().boxes[0].title, "");
    EXPECT_FALSE(link().Board_Connected);
    EXPECT_EQ(bench.transcript(), "");
}

TEST_F(BoardSearch, PortThatCannotBeOpened) {
    link().Board_Connected = false;
    port().setCommPort(7); // nothing behind COM7
    Mod_MCU::Board_Search(bench.app());

    EXPECT_EQ(status(), "通信ポートが使用できませんでした。\r ");
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].prompt,
              "通信ポートが使用できませんでした。　他のシリアルポートを選択して下さい。　　　\r\n");
    EXPECT_EQ(bench.host().boxes[0].style, 16);
    EXPECT_EQ(bench.host().boxes[0].title, "ｲﾝﾌｫﾒｰｼｮﾝ");
    EXPECT_FALSE(link().Board_Connected);
}

TEST_F(BoardSearch, RtsFollowsCommunicationModeOne) {
    frm().mnuComMode1.Checked = true;
    Mod_MCU::Board_Search(bench.app());
    EXPECT_FALSE(bench.line().rts);
    Mod_MCU::Com_Release(bench.app());

    link().Board_Connected = false;
    frm().mnuComMode1.Checked = false;
    Mod_MCU::Board_Search(bench.app());
    EXPECT_TRUE(bench.line().rts);
}

// Once a board was found the firmware update stays at hand: a search that finds none (a board
// whose update failed half way answers no "?") leaves the menu item to repair it with.
TEST_F(BoardSearch, FirmwareUpdateStaysOnceABoardWasFound) {
    struct Case {
        const char* what;
        std::function<void(BoardBench&)> fault;
    };
    const Case cases[] = {
        {"silent", [](BoardBench& b) { b.board().inject(sim::Fault::silence("?", true)); }},
        {"garbled",
         [](BoardBench& b) {
             for (int k = 0; k < 2; ++k)
                 b.board().inject(sim::Fault::garbage("?", {0xFF, 0x00, 0x82}));
         }},
        {"port in use", [](BoardBench& b) { b.line().heldByOther = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoardBench search;
        auto& app = search.app();
        Mod_MCU::Board_Search(app);
        ASSERT_TRUE(app.frmMain().mnuFirmwareUpdate.Enabled());
        Mod_MCU::Com_Release(app);
        app.link.Board_Connected = false;
        c.fault(search);
        Mod_MCU::Board_Search(app);
        EXPECT_FALSE(app.link.Board_Connected);
        EXPECT_TRUE(app.frmMain().mnuFirmwareUpdate.Enabled());
    }
}

class BoardSearchForeign : public BoardSearch {
protected:
    BoardSearchForeign() : BoardSearch(test::withIdentity("XY-BRD877A V6.76")) {}
};

TEST_F(BoardSearchForeign, ReplyWithAnotherPrefixIsNoBoard) {
    link().Firm_Version = 5.0f;
    Mod_MCU::Board_Search(bench.app());
    EXPECT_FALSE(link().Board_Connected);
    EXPECT_EQ(link().FirmModule, "XY-BRD877A V6.76");
    EXPECT_EQ(link().Firm_Reply, "");
    EXPECT_FLOAT_EQ(link().Firm_Version, 5.0f);
    EXPECT_EQ(status(), "ファームウエアバージョンを読み出せませんでした。\r" + kChoosePort + " ");
    EXPECT_EQ(frm().Label_FirmwareVersion.Caption(), "COM3 : ライター未接続");
    EXPECT_EQ(frm().Label_FirmwareVersion.BackColor(), 0x8000000Fu);
    EXPECT_EQ(port().InputMode(), platform::ComInputMode::Binary);
    EXPECT_EQ(bench.store().read("FirmModule", "none"), "none");
}

class BoardSearchOddVersion : public BoardSearch {
protected:
    BoardSearchOddVersion() : BoardSearch(test::withIdentity("QX-BRD877A Vx.yz")) {}
};

TEST_F(BoardSearchOddVersion, VersionThatIsNoNumberKeepsThePreviousOne) {
    link().Firm_Version = 6.8f;
    Mod_MCU::Board_Search(bench.app());
    EXPECT_TRUE(link().Board_Connected);
    EXPECT_FLOAT_EQ(link().Firm_Version, 6.8f);
    EXPECT_EQ(frm().Label_FirmwareVersion.Caption(), "COM3 : QX-BRD877A Vx.yz");
}

TEST_F(BoardSearch, GarbledReplyIsNoBoard) {
    bench.board().inject(sim::Fault::garbage("?", {0xFF, 0x00, 0x82}));
    bench.board().inject(sim::Fault::garbage("?", {0xFF, 0x00, 0x82}));
    Mod_MCU::Board_Search(bench.app());
    EXPECT_FALSE(link().Board_Connected);
    EXPECT_EQ(link().FirmModule, "???QX-BRD877A V6");
}
