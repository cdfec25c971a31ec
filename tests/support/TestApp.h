#pragma once
// Apps for tests: virtual clock, settings kept in memory, the scripted TestHost.

#include "app/App.h"
#include "forms/TestHost.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "support/FakeProcessRunner.h"

#include <memory>

namespace corvex::test {

std::unique_ptr<App> makeTestApp();

// An App that keeps typed references to its stand-ins, so that a test can script and
// inspect them.
class TestApp {
public:
    explicit TestApp(platform::Folders folders = {}) : app(make(*this, std::move(folders))) {}

    platform::VirtualClock* clock = nullptr;
    platform::MemorySettingsStore* settings = nullptr;
    forms::TestHost* host = nullptr;
    FakeProcessRunner* processes = nullptr;
    App app;

private:
    static Platform make(TestApp& self, platform::Folders folders) {
        Platform p;
        p.folders = std::move(folders);
        auto clock = std::make_unique<platform::VirtualClock>();
        auto settings = std::make_unique<platform::MemorySettingsStore>();
        auto host = std::make_unique<forms::TestHost>();
        auto processes = std::make_unique<FakeProcessRunner>();
        self.clock = clock.get();
        self.settings = settings.get();
        self.host = host.get();
        self.processes = processes.get();
        p.clock = std::move(clock);
        p.settings = std::move(settings);
        p.host = std::move(host);
        p.processes = std::move(processes);
        return p;
    }
};

} // namespace corvex::test
