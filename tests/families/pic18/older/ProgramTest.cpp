// The programming run of the older PIC18 modules: where it stops (the device check, a blank
// check that gets no answer, a cancelled question, the erase, each write), with its status line,
// counters and log line; and the run of the extended window's program-memory button, which
// erases the whole chip and so writes the data EEPROM back from the buffer.
#include "families/pic18/older/ProgramMemory.h"
#include "ui/ops/OperationFrame.h"
#include "ui/windows/frmExtend_Program.h"

#include "support/OverwriteAnswer.h"
#include "support/Pic18Bench.h"

#include <gtest/gtest.h>

#include <functional>

using namespace corvex;

namespace {

using run::OperationCommand;
namespace older = families::pic18::older;

struct Stop {
    const char* where;
    std::function<void(test::Pic18Bench&)> arrange;
    std::string status;
    std::int32_t runs; // Pgm_Count: the runs that got past the erase
};

// The chip in the socket: none, or the PIC18F452.
std::optional<sim::ChipModel> socketOf(const Stop& stop) {
    if (std::string_view(stop.where) == "device check")
        return sim::emptySocket(sim::Core::Pic18);
    return std::nullopt;
}

TEST(PIC18_OlderProgram, WhereARunStops) {
    const Stop stops[] = {
        {"device check", [](test::Pic18Bench&) {},
         "マイコンがソケットに正しくセットされていません。", 0},
        {"blank check", [](test::Pic18Bench& b) { b.board().inject(sim::Fault::silence("Xbs")); },
         "プログラミング..........ブランクチェック終了（ＦＳＬＡＨプログラムメモリー）通信エラー。",
         0},
        {"question",
         [](test::Pic18Bench& b) {
             b.chip().set(0x0002, 0x00);
             test::answerOverwrite(b.host(), false);
         },
         "プログラミング..........上書き操作をキャンセルしました。", 0},
        {"erase", [](test::Pic18Bench& b) { b.board().inject(sim::Fault::silence("Xbd")); },
         "プログラミング..........チップイレース(コードプロテクト解除)　失敗。", 0},
        {"program write",
         [](test::Pic18Bench& b) {
             b.board().inject(sim::Fault::abortAt("Xwem", 0, {'@', 1}));
         },
         "プログラミング..........ＦＬＡＳＨプログラムメモリーのプログラミングに失敗しました。", 1},
        {"EEPROM write",
         [](test::Pic18Bench& b) {
             b.board().inject(sim::Fault::failureAt("Xwed", 3, {'*', 0x12}));
         },
         "プログラミング..........ＥＥＰＲＯＭデータメモリーのプログラミングに失敗しました。", 1},
        {"configuration write",
         [](test::Pic18Bench& b) {
             b.board().inject(sim::Fault::failureAt("Xwec", 2, {'*', 0x00}));
         },
         "プログラミング..........コンフィグレーションワードのプログラミングに失敗しました。", 1},
    };
    for (const Stop& stop : stops) {
        test::Pic18Bench bench("PIC18F452", socketOf(stop));
        App& app = bench.app();
        test::fillPic18Image(app);
        stop.arrange(bench);
        ui::runMainCommand(app, OperationCommand::Program);
        EXPECT_TRUE(bench.status().starts_with(stop.status))
            << stop.where << ": " << bench.status();
        EXPECT_EQ(app.run.counters.Pgm_Count, stop.runs) << stop.where;
        EXPECT_EQ(app.run.counters.Pass_Count + app.run.counters.Error_Count, 0) << stop.where;
        const auto log = bench.logLines();
        ASSERT_EQ(log.size(), 1u) << stop.where;
        EXPECT_TRUE(log[0].starts_with(stop.status + "  PIC18F452  ID:") ||
                    log[0].starts_with(stop.status + " "))
            << stop.where << ": " << log[0];
        EXPECT_TRUE(app.frmMain().Command_read.Enabled()) << stop.where;
        EXPECT_FALSE(app.link.MSCom.PortOpen()) << stop.where;
    }
}

// How the program write says that it failed: no answer to the command, the board's abort in
// place of the first request, no answer to a group (its offset inside the block: the reply to
// the fifth group of four blocks, offset 8, does not come), a closing reply that is not "@".
TEST(PIC18_OlderProgram, TheProgramWriteSaysWhereItFailed) {
    const std::string failed = "プログラムメモリのプログラミングに失敗しました。";
    const std::pair<sim::Fault, std::string> cases[] = {
        {sim::Fault::silence("Xwem"), failed + " コマンド送信後、タイムアウトが発生しました。 "},
        {sim::Fault::abortAt("Xwem", 0, {'@', 1}), failed + "  中断コードが返信されました。 "},
        {sim::Fault::truncate("Xwem", 5),
         failed + "  0x0008アドレスでタイムアウトが発生しました。"},
        {sim::Fault::wrongEndMark("Xwem", {'#'}), failed + "  終了コードを受信できませんでした。 "},
    };
    for (const auto& [fault, status] : cases) {
        test::Pic18Bench bench("PIC18F452");
        bench.board().inject(fault);
        EXPECT_EQ(older::Write_PGM(bench.app(), older::kPIC18F452), "NG") << status;
        EXPECT_EQ(bench.status(), status);
    }
}

// The extended window's program-memory button: no blank check of the data EEPROM, the chip
// erase takes the EEPROM with the rest, and the run writes it back from the buffer and
// verifies it. The run counts in Pgm_Count alone, passed or failed: the next run of the main
// window counts it as a failure.
TEST(PIC18_OlderProgram, TheExtendedWindowsRunWritesTheEepromBack) {
    struct Case {
        bool verifies;
        std::string status;
    };
    const Case cases[] = {
        {true, "プログラムメモリのプログラミング成功。\rコンフィグワードのプログラミング成功。 "},
        {false, "プログラムメモリのプログラミング失敗。\rコンフィグワードのプログラミング成功。 "},
    };
    for (const Case& c : cases) {
        test::Pic18Bench bench("PIC18F452");
        App& app = bench.app();
        test::fillPic18Image(app);
        if (!c.verifies)
            bench.board().inject(sim::Fault::truncate("Xrsp", 100));
        app.frmMain().Cmd_Extend_Program_Click();
        app.frmExtend_Program().Cmd_PGM_Program.press();
        EXPECT_EQ(bench.status(), c.status);
        EXPECT_EQ(bench.chip().readEeprom(0), 0x11);
        EXPECT_EQ(bench.chip().readEeprom(5), 0x12);
        EXPECT_EQ(bench.chip().read(0x0253), 0x12);
        EXPECT_EQ(app.run.counters.Pgm_Count, 1);
        EXPECT_EQ(app.run.counters.Pass_Count, 0);
        EXPECT_EQ(app.run.counters.Error_Count, 0);
        const std::string sent = bench.sent();
        EXPECT_LT(sent.find("Xbd"), sent.find("Xwed"));
        EXPECT_LT(sent.find("Xbs"), sent.find("Xbd"));
        EXPECT_EQ(sent.substr(0, sent.find("Xbd")).find("Xrsd"), std::string::npos);

        app.frmExtend_Program().Hide();
        app.link.MSCom.setPortOpen(true);
        test::answerOverwrite(bench.host(), true);
        ui::runMainCommand(app, OperationCommand::Program);
        EXPECT_EQ(app.run.counters.Pass_Count, 1);
        EXPECT_EQ(app.run.counters.Error_Count, 0);
        EXPECT_TRUE(bench.status().ends_with("  Pass = 1    Fail = 1 ")) << bench.status();
    }
}

} // namespace
