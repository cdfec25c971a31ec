#include "support/BoardBench.h"

#include "sim/Transcript.h"

namespace corvex::test {

namespace {

// See the class comment.
constexpr platform::Micros kPollStep{0};

} // namespace

sim::BoardConfig withIdentity(std::string identity) {
    sim::BoardConfig config;
    config.identity = std::move(identity);
    return config;
}

BoardBench::BoardBench(sim::BoardConfig config) : board_(std::move(config)) {
    auto clock = std::make_unique<platform::VirtualClock>(kPollStep);
    auto host = std::make_unique<forms::TestHost>();
    auto store = std::make_unique<platform::MemorySettingsStore>();
    auto processes = std::make_unique<FakeProcessRunner>();
    clock_ = clock.get();
    host_ = host.get();
    store_ = store.get();
    processes_ = processes.get();
    Platform platform;
    platform.clock = std::move(clock);
    platform.settings = std::move(store);
    platform.ports = simPortFactory(board_, *clock_, kComNo, line_);
    platform.host = std::move(host);
    platform.shell = std::make_unique<platform::ShellOpen>(*processes_);
    platform.processes = std::move(processes);
    app_ = std::make_unique<App>(std::move(platform));
    app_->settings6.ComNo = kComNo;
    app_->link.MSCom.setCommPort(kComNo);
}

std::string BoardBench::transcript() const {
    return sim::render(board_.transcript());
}

std::string BoardBench::sent() const {
    const sim::Bytes bytes = board_.transcript().bytes(sim::Direction::ToBoard);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace corvex::test
