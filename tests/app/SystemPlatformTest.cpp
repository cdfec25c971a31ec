#include "app/SystemPlatform.h"
#include "forms/TestHost.h"

#include <gtest/gtest.h>

namespace {

// Only looks: nothing here writes settings or starts a program.
TEST(SystemPlatform, EveryStandInIsThere) {
    corvex::Platform platform = corvex::makeSystemPlatform();
    EXPECT_TRUE(platform.clock);
    EXPECT_TRUE(platform.settings);
    EXPECT_TRUE(platform.ports);
    EXPECT_TRUE(platform.processes);
    EXPECT_TRUE(platform.shell);
    EXPECT_FALSE(platform.folders.documents.empty());
    EXPECT_FALSE(platform.folders.runtime.empty());
    EXPECT_EQ(platform.folders.program.substr(platform.folders.program.rfind('/')), "/data");
    const std::string runtime = platform.folders.runtime;
    platform.host = std::make_unique<corvex::forms::TestHost>();
    corvex::App app(std::move(platform));
    EXPECT_EQ(app.folders().runtime, runtime);
}

} // namespace
