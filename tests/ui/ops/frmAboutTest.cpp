#include "ui/windows/frmAbout.h"

#include "core/ops/VersionDisplay.h"

#include "support/BoardBench.h"

#include <gtest/gtest.h>

using namespace corvex;

TEST(VersionWindow, StartUpWritesItsLabelsAndItsLoadWritesTheirOwnForm) {
    test::BoardBench bench;
    App& app = bench.app();
    ui::frmAbout& about = app.frmAbout();
    Vb_common::Version_Display(app);
    EXPECT_TRUE(about.Loaded());
    EXPECT_FALSE(about.Visible());
    EXPECT_EQ(about.lblVersion.Caption(), "V0.1.0");
    EXPECT_EQ(about.lblTitle.Caption(), "Corvex Writerv4");
    EXPECT_EQ(about.Caption(), "Corvex Writerv4のﾊﾞｰｼﾞｮﾝ情報");

    about.cmdOK_Click();
    EXPECT_FALSE(about.Loaded());
    about.Show();
    EXPECT_EQ(about.lblVersion.Caption(), "ﾊﾞｰｼﾞｮﾝ 0.1.0");
    EXPECT_TRUE(about.Command1.Caption().starts_with("サポートホームページへ(https://"));

    about.Command1_Click();
    ASSERT_EQ(bench.processes().records().size(), 1u);
    EXPECT_EQ(bench.processes().records()[0]->argv.back(), app.link.Support_URL);
    EXPECT_TRUE(about.Loaded()); // the window stays open
}
