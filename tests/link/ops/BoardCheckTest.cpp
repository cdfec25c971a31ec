#include "LinkTexts.h"
#include "link/ops/Mod_MCU.h"
#include "support/BoardBench.h"

#include <gtest/gtest.h>

using namespace corvex;
using namespace std::chrono_literals;
using corvex::test::BoardBench;
using corvex::test::kChoosePort;

namespace {

sim::BoardConfig latency(sim::Micros replyLatency) {
    sim::BoardConfig config;
    config.timing.replyLatency = replyLatency;
    return config;
}

class BoardCheck : public ::testing::Test {
protected:
    explicit BoardCheck(sim::BoardConfig config = {}) : bench(std::move(config)) {}

    std::string check() { return Mod_MCU::Board_Check(bench.app()); }
    auto& frm() { return bench.app().frmMain(); }
    auto& link() { return bench.app().link; }
    auto& port() { return bench.app().link.MSCom; }
    std::string status() { return frm().LabelCmt.Caption(); }
    // Times at which the board received "*" (one per resynchronisation mark).
    std::vector<sim::Micros> marks() {
        std::vector<sim::Micros> times;
        for (const auto& e : bench.board().transcript().entries())
            if (e.direction == sim::Direction::ToBoard && e.byte == '*')
                times.push_back(e.time);
        return times;
    }

    BoardBench bench;
};

const char* const kCheckTranscript = "> \"***?\"\n"
                                     "< \"QX-BRD877A V6.76\" 0D 0A\n"
                                     "> \"mD\" 00\n"
                                     "< 00\n";

} // namespace

TEST_F(BoardCheck, PassingCheck) {
    EXPECT_EQ(check(), "OK");

    EXPECT_EQ(bench.transcript(), kCheckTranscript);
    EXPECT_TRUE(link().Board_Connected);
    EXPECT_EQ(link().FirmModule, "QX-BRD877A V6.76");
    EXPECT_FLOAT_EQ(link().Firm_Version, 6.76f);
    EXPECT_EQ(frm().Label_FirmwareVersion.Caption(), "COM3 : QX-BRD877A V6.76");
    EXPECT_EQ(frm().Label_FirmwareVersion.BackColor(), 0xC0E0FFu);
    EXPECT_EQ(status(), "電源印加遅延時間　設定＝ 0 ミリ秒 ");
    EXPECT_EQ(bench.store().read("FirmModule", ""), "QX-BRD877A");
    EXPECT_EQ(port().InputMode(), platform::ComInputMode::Binary);
    EXPECT_TRUE(port().PortOpen());
    // The reply is the board's identity, and its firmware can be updated, as after a search.
    EXPECT_EQ(link().Firm_Reply, "QX-BRD877A V6.76");
    EXPECT_TRUE(frm().mnuFirmwareUpdate.Enabled());
    EXPECT_TRUE(bench.host().boxes.empty());
}

TEST_F(BoardCheck, MarksAreOneMillisecondApartAndTheHelloFollowsAfterOneHundred) {
    check();
    const auto times = marks();
    ASSERT_EQ(times.size(), 3u);
    EXPECT_EQ(times[1] - times[0], 1ms);
    EXPECT_EQ(times[2] - times[1], 1ms);
    for (const auto& e : bench.board().transcript().entries()) {
        if (e.byte == '?') {
            EXPECT_EQ(e.time - times[2], 101ms);
        }
    }
}

TEST_F(BoardCheck, RetriesOnceAfterFourSilentSeconds) {
    bench.board().inject(sim::Fault::silence("?"));
    EXPECT_EQ(check(), "OK");
    EXPECT_EQ(bench.transcript(), "> \"***?***?\"\n"
                                  "< \"QX-BRD877A V6.76\" 0D 0A\n"
                                  "> \"mD\" 00\n"
                                  "< 00\n");
    const auto times = marks();
    ASSERT_EQ(times.size(), 6u);
    // "?" 103 ms after the first mark and its 1 ms pause start the wait; the retry begins at
    // the first moment past 4 s.
    EXPECT_EQ(times[3] - times[0], 103ms + 1ms + 4s + 1us);
    EXPECT_TRUE(link().Board_Connected);
}

TEST_F(BoardCheck, RetryShowsTheMarkOnTheStatusLine) {
    bench.board().inject(sim::Fault::silence("?", true));
    std::vector<std::string> shown;
    bench.host().duringDoEvents = [&] { shown.push_back(frm().LabelCmt.Caption()); };
    check();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "* "), shown.end());
}

TEST_F(BoardCheck, SilentBoardFailsAfterTheRetry) {
    bench.board().inject(sim::Fault::silence("?", true));
    frm().Label_FirmwareVersion.Caption = "COM3 : QX-BRD877A V6.76";
    link().Board_Connected = true;
    EXPECT_EQ(check(), "NG");

    EXPECT_EQ(bench.transcript(), "> \"***?***?\"\n");
    EXPECT_FALSE(link().Board_Connected);
    EXPECT_EQ(frm().LabelCmt.ForeColor(), 255u);
    EXPECT_EQ(status(), "ライターを検出できませんでした。\r\n" + kChoosePort + "\r\n" +
                            "ライターのＢＵＳＹ ＬＥＤが消灯しないときは、ライターの電源を再"
                            "投入してください。 ");
    EXPECT_EQ(frm().Label_FirmwareVersion.Caption(), "COM3 : QX-BRD877A V6.76");
    // The retry waits 3 s: its first look past the bound ends it.
    EXPECT_EQ(bench.clock().peek() - link().Time_Start, 3s + 1us);
}

TEST_F(BoardCheck, PortInUseFailsWithThePortMessage) {
    bench.line().heldByOther = true;
    EXPECT_EQ(check(), "NG");
    EXPECT_EQ(bench.transcript(), "");
    EXPECT_EQ(status(),
              "シリアルポートが未指定です。\r\nCOM3：他のソフトウエアが使用しています。\r\n" +
                  kChoosePort + "\r\n ");
    EXPECT_EQ(frm().LabelCmt.ForeColor(), 255u);
    EXPECT_EQ(frm().Label_FirmwareVersion.BackColor(), 0x8000000Fu);
}

TEST_F(BoardCheck, BoardThatVanishesFailsWithThePortMessage) {
    bench.board().inject(sim::Fault::disconnectAfter(2));
    EXPECT_EQ(check(), "NG");
    EXPECT_EQ(status(), "シリアルポートが未指定です。\r\nCOM3：デバイスが切断されました。\r\n" +
                            kChoosePort + "\r\n ");
}

TEST_F(BoardCheck, PowerDelayIsSentAndEchoed) {
    bench.app().device.values.VDD_VPP_DELAY = 100;
    EXPECT_EQ(check(), "OK");
    EXPECT_EQ(bench.board().state().powerDelayMs, 100);
    EXPECT_EQ(status(), "電源印加遅延時間　設定＝ 100 ミリ秒 ");
    EXPECT_EQ(bench.transcript(), "> \"***?\"\n"
                                  "< \"QX-BRD877A V6.76\" 0D 0A\n"
                                  "> \"mDd\"\n"
                                  "< \"d\"\n");
}

TEST_F(BoardCheck, MissingDelayEchoFailsTheCheck) {
    bench.board().inject(sim::Fault::silence("mD"));
    EXPECT_EQ(check(), "NG");
    EXPECT_EQ(status(), "電源印加遅延時間を設定でタイムアウトが発生しました。 ");
    EXPECT_EQ(bench.clock().peek() - link().Time_Start, 10s + 1us);
    EXPECT_EQ(port().InputMode(), platform::ComInputMode::Text);
}

TEST_F(BoardCheck, WrongDelayEchoFailsTheCheck) {
    bench.app().device.values.VDD_VPP_DELAY = 20;
    bench.board().inject(sim::Fault::garbage("mD", {21}));
    EXPECT_EQ(check(), "NG");
    EXPECT_EQ(status(), "電源印加遅延時間を設定で返信データが一致しませんでした。 ");
}

class BoardCheckForeign : public BoardCheck {
protected:
    BoardCheckForeign() : BoardCheck(test::withIdentity("QX-BRE877A V6.76")) {}
};

TEST_F(BoardCheckForeign, ForeignReplyFails) {
    link().Board_Connected = true;
    EXPECT_EQ(check(), "NG");
    EXPECT_FALSE(link().Board_Connected);
    EXPECT_EQ(status(), "ファームウエアバージョンを読み出せませんでした。\r" + kChoosePort + " ");
    EXPECT_EQ(frm().Label_FirmwareVersion.BackColor(), 0x8000000Fu);
    EXPECT_EQ(port().InputMode(), platform::ComInputMode::Binary);
    EXPECT_EQ(bench.transcript(), "> \"***?\"\n< \"QX-BRE877A V6.76\" 0D 0A\n");
}

class BoardCheckOddVersion : public BoardCheck {
protected:
    BoardCheckOddVersion() : BoardCheck(test::withIdentity("QX-BRD877A Vx.yz")) {}
};

TEST_F(BoardCheckOddVersion, VersionThatIsNoNumberCountsAsUnreadable) {
    EXPECT_EQ(check(), "NG");
    EXPECT_FALSE(link().Board_Connected);
    EXPECT_EQ(status(), "ファームウエアバージョンを読み出せませんでした。\r" + kChoosePort + " ");
}

// "?" goes out 1 ms before its wait starts, so a latency of 4001 ms puts the reply exactly at
// the 4 s bound. The wait looks again 1 us past it, at the count first: a reply then still
// counts, one after it is too late.
class BoardCheckAtTheBound : public BoardCheck,
                             public ::testing::WithParamInterface<std::pair<sim::Micros, bool>> {
protected:
    BoardCheckAtTheBound() : BoardCheck(latency(GetParam().first)) {}
};

TEST_P(BoardCheckAtTheBound, FirstReplyCountsUpToTheBound) {
    const bool inTime = GetParam().second;
    EXPECT_EQ(check(), inTime ? "OK" : "NG");
    EXPECT_EQ(marks().size(), inTime ? 3u : 6u);
}

INSTANTIATE_TEST_SUITE_P(Latency, BoardCheckAtTheBound,
                         ::testing::Values(std::pair{1ms + 0us, true},
                                           std::pair{4001ms + 0us, true},
                                           std::pair{4001ms + 1us, true},
                                           std::pair{4001ms + 2us, false}));

TEST_F(BoardCheck, BoardThatComesBackIsFoundAgain) {
    bench.board().inject(sim::Fault::disconnectAfter(0));
    EXPECT_EQ(check(), "NG");
    bench.board().reconnect();
    EXPECT_EQ(check(), "OK");
    EXPECT_TRUE(link().Board_Connected);
}
