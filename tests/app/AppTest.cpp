// What an App is made of: every stand-in it needs is given, none is filled in behind the
// caller's back, and the shell opens through the runner it was given.

#include "app/App.h"
#include "forms/TestHost.h"
#include "support/FakeProcessRunner.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace corvex {
namespace {

Platform whole() {
    Platform platform;
    platform.clock = std::make_unique<platform::VirtualClock>();
    platform.settings = std::make_unique<platform::MemorySettingsStore>();
    platform.processes = std::make_unique<test::FakeProcessRunner>();
    platform.host = std::make_unique<forms::TestHost>();
    return platform;
}

TEST(AppParts, AnAppWithoutOneOfItsStandInsIsRefused) {
    struct Case {
        const char* without;
        void (*drop)(Platform&);
    };
    const Case cases[] = {
        {"clock", [](Platform& p) { p.clock.reset(); }},
        {"settings", [](Platform& p) { p.settings.reset(); }},
        {"processes", [](Platform& p) { p.processes.reset(); }},
        {"host", [](Platform& p) { p.host.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.without);
        Platform platform = whole();
        c.drop(platform);
        EXPECT_THROW(App app(std::move(platform)), std::invalid_argument);
    }
}

TEST(AppParts, WithoutAShellPagesOpenThroughTheGivenRunner) {
    Platform platform = whole();
    auto* runner = static_cast<test::FakeProcessRunner*>(platform.processes.get());
    App app(std::move(platform));
    EXPECT_EQ(app.shell().open("https://example.com/support"), "");
    ASSERT_EQ(runner->records().size(), 1u);
    EXPECT_EQ(runner->records()[0]->argv,
              (std::vector<std::string>{"xdg-open", "https://example.com/support"}));
}

} // namespace
} // namespace corvex
