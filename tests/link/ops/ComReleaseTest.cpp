/*
 * Tests Com_Release against the emulated board: it drops a pending reply, waits 400 ms on the
 * bench clock while yielding to the host three times, closes the port and resets the main form's
 * mouse pointer to 0, yet leaves Board_Connected set. Releasing a closed port exchanges nothing,
 * and a Board_Check after a release opens the port again and repeats the identity and mode
 * exchange.
 */
#include "link/ops/Mod_MCU.h"
#include "support/BoardBench.h"

#include <gtest/gtest.h>

using namespace corvex;
using namespace std::chrono_literals;
using corvex::test::BoardBench;

TEST(ComRelease, DropsWhatIsPendingWaitsAndClosesThePort) {
    BoardBench bench;
    auto& port = bench.app().link.MSCom;
    ASSERT_EQ(Mod_MCU::Board_Check(bench.app()), "OK");
    // A non-zero pointer set beforehand lets the test see the release reset it.
    bench.app().frmMain().MousePointer = 11;
    // A command whose reply is left unread in the port for Com_Release to drop.
    bench.board().commands().add("~x", [](sim::Exchange& ex) { ex.send("left over"); });
    port.Output(std::string_view("~x"));
    // Lets the reply arrive before the release starts.
    bench.clock().sleep(1);

    const auto before = bench.clock().peek();
    const auto events = bench.host().doEventsCount;
    Mod_MCU::Com_Release(bench.app());
    EXPECT_EQ(bench.clock().peek() - before, 400ms);
    EXPECT_EQ(bench.host().doEventsCount - events, 3);
    EXPECT_FALSE(port.PortOpen());
    EXPECT_FALSE(bench.line().openers > 0);
    EXPECT_EQ(bench.app().frmMain().MousePointer(), 0);
    // The board is still known to be there: the next search does nothing.
    EXPECT_TRUE(bench.app().link.Board_Connected);
}

TEST(ComRelease, ClosedPortIsFine) {
    BoardBench bench;
    Mod_MCU::Com_Release(bench.app());
    EXPECT_FALSE(bench.app().link.MSCom.PortOpen());
    EXPECT_EQ(bench.transcript(), "");
}

TEST(ComRelease, CheckAfterReleaseOpensThePortAgain) {
    BoardBench bench;
    Mod_MCU::Board_Check(bench.app());
    Mod_MCU::Com_Release(bench.app());
    bench.clearTranscript();
    EXPECT_EQ(Mod_MCU::Board_Check(bench.app()), "OK");
    EXPECT_EQ(bench.transcript(), "> \"***?\"\n"
                                  "< \"QX-BRD877A V6.76\" 0D 0A\n"
                                  "> \"mD\" 00\n"
                                  "< 00\n");
}
