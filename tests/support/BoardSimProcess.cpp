#include "support/BoardSimProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace corvex::test {

namespace {

constexpr int kStartMs = 5000;

// Reads one line from fd, waiting at most timeoutMs in all.
std::string readLine(int fd, int timeoutMs) {
    std::string line;
    for (int waited = 0; waited < timeoutMs; waited += 50) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0)
            continue;
        char c = 0;
        while (read(fd, &c, 1) == 1) {
            if (c == '\n')
                return line;
            line += c;
        }
        if (!(p.revents & POLLIN))
            break;
    }
    return {};
}

} // namespace

BoardSimProcess::BoardSimProcess(const std::string& program, const std::vector<std::string>& args) {
    std::vector<std::string> argvText{program};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argvText)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    // Its messages are of no use here, and a board left behind by a crashed test must not
    // hold the test runner's output open.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    out_ = pipeFds[0];
    if (error != 0) {
        pid_ = -1;
        return;
    }
    fcntl(out_, F_SETFL, O_NONBLOCK);
    path_ = readLine(out_, kStartMs);
}

int BoardSimProcess::stop() {
    if (pid_ < 0)
        return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status;
}

BoardSimProcess::~BoardSimProcess() {
    stop();
    if (out_ >= 0)
        close(out_);
}

} // namespace corvex::test
