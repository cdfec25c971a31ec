#pragma once
// Opens a file or a web address with the program the user's desktop chooses for it (the
// original's ShellExecute "open"): xdg-open is started with the target as its one argument,
// never through a shell.

#include "platform/Process.h"

#include <memory>
#include <string>
#include <vector>

namespace corvex::platform {

class ShellOpen {
public:
    explicit ShellOpen(ProcessRunner& runner, std::string opener = "xdg-open");
    ShellOpen(const ShellOpen&) = delete;
    ShellOpen& operator=(const ShellOpen&) = delete;

    // Empty text when the opener started, else why not. As with the original, whether the
    // chosen program then manages to show the target is not known here.
    std::string open(const std::string& target);

    // Starts another program the user works in (a text editor) and lets it run on by itself
    // as the opener does. Empty text when it started, else why not.
    std::string start(const std::vector<std::string>& argv);

private:
    ProcessRunner& runner_;
    std::string opener_;
    // Openers still running. xdg-open can wait for the program it started; ended ones are
    // collected at each open, and any left when this goes are ended (which does not end the
    // programs they started).
    std::vector<std::unique_ptr<Process>> running_;
};

} // namespace corvex::platform
