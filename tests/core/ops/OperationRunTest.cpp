// One operation on the board at a time: the controls it keeps disabled while it holds the board,
// the states they get back, and a second operation made inside the first.
#include "core/ops/OperationRun.h"

#include "support/TestApp.h"
#include "tools/windows/frmSerch.h"
#include "ui/windows/frmAbout.h"
#include "ui/windows/frmMain.h"
#include "ui/windows/frmSerialPgmSetting.h"

#include <gtest/gtest.h>

#include <memory>

using namespace corvex;

namespace {

// The search window's button, which the window itself disables for a search and enables again
// when the search ends: a search ending while the board is held leaves it usable at the end.
TEST(OperationRun, AHeldControlGetsBackWhatItsWindowGaveItMeanwhile) {
    struct Row {
        const char* name;
        bool searching;
        bool searchEndsMeanwhile;
        bool atTheEnd;
    };
    const Row rows[] = {
        {"no search", false, false, true},
        {"a search that ends meanwhile", true, true, true},
        {"a search that goes on", true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::TestApp t;
        App& app = t.app;
        auto& search = app.frmSerch();
        search.Load();
        search.CmdSerch.Enabled = !row.searching;
        {
            const OperationRun running(app);
            EXPECT_FALSE(OperationRun::isFree(app));
            EXPECT_FALSE(app.frmMain().mnuPcBufferMemory_0.Enabled());
            if (row.searchEndsMeanwhile)
                search.CmdSerch.Enabled = true;
            EXPECT_FALSE(search.CmdSerch.Enabled()) << "usable while the board is held";
        }
        EXPECT_TRUE(OperationRun::isFree(app));
        EXPECT_EQ(search.CmdSerch.Enabled(), row.atTheEnd);
        EXPECT_TRUE(app.frmMain().mnuPcBufferMemory_0.Enabled());
    }
}

// An operation made inside another (the extended window's program button runs the main
// window's command) leaves the board held until the outer one ends.
TEST(OperationRun, OneMadeInsideAnotherFreesNothing) {
    test::TestApp t;
    App& app = t.app;
    const auto outer = std::make_unique<OperationRun>(app);
    { const OperationRun inner(app); }
    EXPECT_FALSE(OperationRun::isFree(app));
    EXPECT_FALSE(app.frmMain().mnuPcBufferMemory_0.Enabled());
}

// The version window's icon opens the serial-number settings, whose switch reloads the HEX
// file: not while the board is held.
TEST(OperationRun, TheVersionIconOpensNoReloadSwitchUnderARun) {
    test::TestApp t;
    App& app = t.app;
    app.frmAbout().Show();
    {
        const OperationRun running(app);
        app.frmAbout().picIcon_Click();
        EXPECT_FALSE(app.frmSerialPgmSetting().Loaded());
    }
    app.frmAbout().picIcon_Click();
    EXPECT_TRUE(app.frmSerialPgmSetting().Loaded());
}

} // namespace
