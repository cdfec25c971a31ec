#include "platform/ShellOpen.h"

#include <algorithm>

namespace corvex::platform {

ShellOpen::ShellOpen(ProcessRunner& runner, std::string opener)
    : runner_(runner), opener_(std::move(opener)) {}

std::string ShellOpen::open(const std::string& target) {
    if (target.empty())
        return "nothing to open";
    // xdg-open takes a leading "-" for an option of its own and knows no "--".
    return start({opener_, target.front() == '-' ? "./" + target : target});
}

std::string ShellOpen::start(const std::vector<std::string>& argv) {
    std::erase_if(running_, [](const auto& process) { return !process->poll().running(); });
    if (argv.empty())
        return "nothing to start";
    ProcessStart started = runner_.start(argv);
    if (!started.process)
        return started.error;
    running_.push_back(std::move(started.process));
    return {};
}

} // namespace corvex::platform
