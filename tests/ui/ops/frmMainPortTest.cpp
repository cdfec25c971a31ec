// Closing the main window releases the board's port.
#include "link/ops/Mod_MCU.h"
#include "support/BoardBench.h"

#include <gtest/gtest.h>

namespace corvex::ui {
namespace {

TEST(MainWindowPort, ClosingTheWindowClosesAnOpenPort) {
    test::BoardBench bench;
    ASSERT_EQ(Mod_MCU::Board_Check(bench.app()), "OK");
    ASSERT_TRUE(bench.app().link.MSCom.PortOpen());
    auto& window = bench.app().frmMain();
    window.Show();
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(bench.app().link.MSCom.PortOpen());
    EXPECT_FALSE(window.Loaded());
}

} // namespace
} // namespace corvex::ui
