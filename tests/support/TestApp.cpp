#include "support/TestApp.h"

namespace corvex::test {

std::unique_ptr<App> makeTestApp() {
    Platform platform;
    platform.clock = std::make_unique<platform::VirtualClock>();
    platform.settings = std::make_unique<platform::MemorySettingsStore>();
    platform.processes = std::make_unique<FakeProcessRunner>();
    platform.host = std::make_unique<forms::TestHost>();
    return std::make_unique<App>(std::move(platform));
}

} // namespace corvex::test
