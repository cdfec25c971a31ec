#include "app/App.h"
#include "forms/TestHost.h"

#include <gtest/gtest.h>

using namespace corvex;

TEST(LinkState, PortRunsAtTheBoardsSpeedAndStartsClosed) {
    App app(Platform{.clock = std::make_unique<platform::VirtualClock>(),
                     .settings = std::make_unique<platform::MemorySettingsStore>(),
                     .host = std::make_unique<forms::TestHost>()});
    EXPECT_EQ(app.link.MSCom.Settings(), "57600,n,8,1");
    EXPECT_FALSE(app.link.MSCom.PortOpen());
    EXPECT_FALSE(app.link.Board_Connected);
    EXPECT_EQ(app.link.Firm_Reply, "");
    EXPECT_FLOAT_EQ(app.link.Firm_Version, 0.0f);
}

TEST(LinkState, AppWithoutPortsHasNoSuchDevice) {
    App app(Platform{.clock = std::make_unique<platform::VirtualClock>(),
                     .settings = std::make_unique<platform::MemorySettingsStore>(),
                     .host = std::make_unique<forms::TestHost>()});
    app.link.MSCom.setCommPort(1);
    EXPECT_EQ(app.link.MSCom.setPortOpen(true), platform::PortError::NoSuchDevice);
}
