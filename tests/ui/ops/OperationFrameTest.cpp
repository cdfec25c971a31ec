// The frame of the operation buttons: the controls locked from before the first yield to the
// end, a second operation refused meanwhile, and everything released after every outcome.
#include "OperationBench.h"
#include "core/ops/ControlLock.h"

#include <gtest/gtest.h>

namespace corvex::ui {
namespace {

using test::OperationBench;

bool allLocked(App& app) {
    for (const forms::Control* control : lockedControls(app.frmMain()))
        if (control->Enabled())
            return false;
    return true;
}

bool allUnlocked(App& app) {
    auto& main = app.frmMain();
    for (const forms::Control* control : lockedControls(main))
        if (!control->Enabled() && control != &main.Cmd_Extend_Program)
            return false;
    return true;
}

using Click = void (frmMain::*)();
const std::pair<const char*, Click> kButtons[] = {
    {"blank", &frmMain::Command_blank_Click},
    {"verify", &frmMain::Command_Verify_Click},
    {"program", &frmMain::Command_program_Click},
    {"read", &frmMain::Command_read_Click},
};

// Every yield of a run sees the controls locked; a click that arrives there starts nothing.
TEST(OperationFrame, ControlsStayLockedAndASecondRunIsRefused) {
    for (const auto& [name, click] : kButtons) {
        OperationBench bench("PIC16F84A");
        App& app = bench.app();
        auto& main = app.frmMain();
        int yields = 0;
        bool unlockedSeen = false;
        bench.host().duringDoEvents = [&] {
            if (!app.run.control.Operation_Busy)
                return;
            ++yields;
            unlockedSeen = unlockedSeen || !allLocked(app);
            (main.*click)();
            main.Command_read_Click();
        };
        (main.*click)();
        bench.host().duringDoEvents = nullptr;
        EXPECT_GT(yields, 2) << name;
        EXPECT_FALSE(unlockedSeen) << name;
        EXPECT_FALSE(app.run.control.Operation_Busy) << name;
        EXPECT_TRUE(allUnlocked(app)) << name;
        EXPECT_FALSE(app.link.MSCom.PortOpen()) << name;
        // One run, one log line at most: the clicks during the run started nothing.
        const std::string log = bench.log();
        EXPECT_LE(std::count(log.begin(), log.end(), '\n'), 1) << name << log;
    }
}

TEST(OperationFrame, WithoutADeviceOnlyTheGuardSpeaks) {
    for (const auto& [name, click] : kButtons) {
        OperationBench bench("PIC16F84A");
        App& app = bench.app();
        app.device.Device_Name.clear();
        (app.frmMain().*click)();
        ASSERT_EQ(bench.host().boxes.size(), 1u) << name;
        EXPECT_EQ(bench.host().boxes[0].prompt, "MCUを選んでください。");
        EXPECT_TRUE(bench.bench().sent().empty()) << name;
        EXPECT_TRUE(allUnlocked(app)) << name;
        EXPECT_EQ(bench.log(), "") << name;
    }
}

TEST(OperationFrame, ASilentBoardEndsEveryCommandReleased) {
    for (const auto& [name, click] : kButtons) {
        OperationBench bench("PIC16F84A");
        App& app = bench.app();
        bench.bench().board().inject(sim::Fault::silence({}, true));
        (app.frmMain().*click)();
        EXPECT_TRUE(allUnlocked(app)) << name;
        EXPECT_FALSE(app.link.MSCom.PortOpen()) << name;
        EXPECT_EQ(app.frmMain().MousePointer(), forms::vbDefault) << name;
        EXPECT_EQ(bench.log(), "") << name;
        EXPECT_EQ(app.run.counters.Pgm_Count, 0) << name;
    }
}

// The board answers its check, then stops in the middle of the chip's memory.
TEST(OperationFrame, ABoardThatStopsMidwayEndsEveryCommandReleased) {
    for (const auto& [name, click] : kButtons) {
        OperationBench bench("PIC16F84A");
        App& app = bench.app();
        bench.bench().board().inject(sim::Fault::disconnectAfter(300));
        (app.frmMain().*click)();
        EXPECT_TRUE(allUnlocked(app)) << name;
        EXPECT_FALSE(app.link.MSCom.PortOpen()) << name;
        EXPECT_FALSE(app.run.control.Operation_Busy) << name;
        EXPECT_EQ(app.run.counters.Pass_Count, 0) << name;
        EXPECT_EQ(bench.status().find("正常終了"), std::string::npos) << name;
        EXPECT_EQ(bench.status().find("読み出し完了"), std::string::npos) << name;
    }
}

TEST(OperationFrame, ContinuousProgrammingModeUnlocksOnlyThreeButtonsExceptAfterARead) {
    for (const auto& [name, click] : kButtons) {
        OperationBench bench("PIC16F84A");
        App& app = bench.app();
        auto& main = app.frmMain();
        main.mnuLock.Checked = true;
        (main.*click)();
        const bool read = click == &frmMain::Command_read_Click;
        EXPECT_TRUE(main.Command_program.Enabled()) << name;
        EXPECT_TRUE(main.Command_blank.Enabled()) << name;
        EXPECT_TRUE(main.Command_Verify.Enabled()) << name;
        EXPECT_EQ(main.Command_read.Enabled(), read) << name;
        EXPECT_EQ(main.Combo_device.Enabled(), read) << name;
    }
}

} // namespace
} // namespace corvex::ui
