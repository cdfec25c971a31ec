#include "support/FakeProcessRunner.h"

#include <csignal>
#include <cstring>

namespace corvex::test {
namespace {

using platform::ProcessStatus;

class FakeProcess final : public platform::Process {
public:
    FakeProcess(std::shared_ptr<FakeProcessRunner::Record> record, int runningPolls,
                ProcessStatus end, int pid)
        : record_(std::move(record)), runningPolls_(runningPolls), end_(end), pid_(pid) {}
    ~FakeProcess() override { record_->releasedWhileRunning = status_.running(); }

    ProcessStatus poll(int) override {
        ++record_->polls;
        if (status_.running() && runningPolls_ >= 0 && record_->polls > runningPolls_)
            status_ = end_;
        return status_;
    }
    void kill() override {
        if (!status_.running())
            return;
        record_->killed = true;
        status_ = {ProcessStatus::State::Killed, SIGKILL};
    }
    int pid() const override { return pid_; }

private:
    std::shared_ptr<FakeProcessRunner::Record> record_;
    int runningPolls_;
    ProcessStatus end_;
    int pid_;
    ProcessStatus status_;
};

} // namespace

platform::ProcessStart FakeProcessRunner::start(const std::vector<std::string>& argv,
                                                const std::string& workingFolder) {
    auto record = std::make_shared<Record>();
    record->argv = argv;
    record->workingFolder = workingFolder;
    records_.push_back(record);
    if (errorNumber != 0) {
        return {nullptr,
                "cannot start " + (argv.empty() ? "" : argv.front()) + ": " +
                    std::strerror(errorNumber),
                errorNumber};
    }
    if (onStart)
        onStart(argv, workingFolder);
    const int pid = 1000 + static_cast<int>(records_.size());
    return {std::make_unique<FakeProcess>(record, runningPolls, endStatus, pid), {}, 0};
}

} // namespace corvex::test
