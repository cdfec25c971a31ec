#include "support/BoardBench.h"

namespace corvex::test {

BoardBench::BoardBench(sim::BoardConfig config, platform::Folders folders)
    : SimBoardLine(std::move(config)) {
    auto clock = std::make_unique<platform::VirtualClock>(kBenchPollStep);
    auto host = std::make_unique<forms::TestHost>();
    auto store = std::make_unique<platform::MemorySettingsStore>();
    auto processes = std::make_unique<FakeProcessRunner>();
    clock_ = clock.get();
    host_ = host.get();
    store_ = store.get();
    processes_ = processes.get();
    Platform platform;
    platform.folders = std::move(folders);
    platform.clock = std::move(clock);
    platform.settings = std::move(store);
    platform.ports = ports(*clock_, kComNo);
    platform.host = std::move(host);
    platform.processes = std::move(processes);
    app_ = std::make_unique<App>(std::move(platform));
    app_->settings6.ComNo = kComNo;
    app_->link.MSCom.setCommPort(kComNo);
}

} // namespace corvex::test
