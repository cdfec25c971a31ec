#include "platform/Process.h"

#include "platform/UniqueFd.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace corvex::platform {
namespace {

class SpawnedProcess final : public Process {
public:
    // The process descriptor lets poll() sleep until the end. Called directly: the C library's
    // header for it lacks C linkage in glibc 2.36.
    explicit SpawnedProcess(pid_t pid)
        : pid_(pid), pidFd_(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0))) {}
    SpawnedProcess(const SpawnedProcess&) = delete;
    SpawnedProcess& operator=(const SpawnedProcess&) = delete;

    ~SpawnedProcess() override {
        if (!status_.running())
            return;
        kill();
        collect(0);
    }

    ProcessStatus poll(int waitMs) override {
        if (!status_.running() || collect(WNOHANG) || waitMs <= 0)
            return status_;
        waitForEnd(waitMs);
        if (status_.running())
            collect(WNOHANG);
        return status_;
    }

    void kill() override {
        // The process has not been collected yet, so its id cannot belong to another one.
        if (status_.running())
            ::kill(pid_, SIGKILL);
    }

    int pid() const override { return pid_; }

private:
    // Collects the process if it has ended (or, with options 0, once it ends). True when
    // it has.
    bool collect(int options) {
        int raw = 0;
        pid_t result;
        do {
            result = ::waitpid(pid_, &raw, options);
        } while (result < 0 && errno == EINTR);
        if (result == 0)
            return false;
        if (result < 0) {
            // Collected elsewhere (a SIGCHLD handler set to ignore): the exit code is lost.
            status_ = {ProcessStatus::State::Exited, -1};
        } else if (WIFSIGNALED(raw)) {
            status_ = {ProcessStatus::State::Killed, WTERMSIG(raw)};
        } else {
            status_ = {ProcessStatus::State::Exited, WEXITSTATUS(raw)};
        }
        pidFd_.reset();
        return true;
    }

    void waitForEnd(int waitMs) {
        if (pidFd_.valid()) {
            pollfd watch{pidFd_.get(), POLLIN, 0};
            ::poll(&watch, 1, waitMs);
            return;
        }
        // Kernels before 5.3 have no process descriptors: look again every millisecond.
        for (int waited = 0; waited < waitMs && !collect(WNOHANG); ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    pid_t pid_;
    UniqueFd pidFd_;
    ProcessStatus status_;
};

// posix_spawn's attribute and file-action objects, released in every case.
struct SpawnSetup {
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t actions;
    SpawnSetup() {
        posix_spawnattr_init(&attributes);
        posix_spawn_file_actions_init(&actions);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

ProcessStart failure(const std::string& program, int error) {
    return {nullptr, "cannot start " + program + ": " + std::strerror(error), error};
}

} // namespace

ProcessStart SystemProcessRunner::start(const std::vector<std::string>& argv,
                                        const std::string& workingFolder) {
    if (argv.empty() || argv.front().empty())
        return failure("(no program)", ENOENT);
    SpawnSetup setup;
    // The child starts with no blocked signals and the usual reactions to the signals a
    // graphical program may have changed for itself.
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGCHLD})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigmask(&setup.attributes, &none);
    posix_spawnattr_setsigdefault(&setup.attributes, &defaults);
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    if (!workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&setup.actions, workingFolder.c_str());

    std::vector<char*> args;
    for (const auto& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int error =
        ::posix_spawnp(&pid, args[0], &setup.actions, &setup.attributes, args.data(), environ);
    if (error != 0)
        return failure(argv.front(), error);
    return {std::make_unique<SpawnedProcess>(pid), {}, 0};
}

} // namespace corvex::platform
