#include "support/TestApp.h"

#include <gtest/gtest.h>

using namespace corvex;

TEST(LinkState, PortRunsAtTheBoardsSpeedAndStartsClosed) {
    test::TestApp t;
    App& app = t.app;
    EXPECT_EQ(app.link.MSCom.Settings(), "57600,n,8,1");
    EXPECT_FALSE(app.link.MSCom.PortOpen());
    EXPECT_FALSE(app.link.Board_Connected);
    EXPECT_EQ(app.link.Firm_Reply, "");
    EXPECT_FLOAT_EQ(app.link.Firm_Version, 0.0f);
}

TEST(LinkState, AppWithoutPortsHasNoSuchDevice) {
    test::TestApp t;
    App& app = t.app;
    app.link.MSCom.setCommPort(1);
    EXPECT_EQ(app.link.MSCom.setPortOpen(true), platform::PortError::NoSuchDevice);
}
