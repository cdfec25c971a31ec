#include "platform/Process.h"

#include "support/TempDir.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>

using namespace corvex::platform;
using corvex::test::TempDir;
using State = ProcessStatus::State;

namespace {

// Waits for a real program to end, bounded so that a broken runner fails instead of hanging.
ProcessStatus waitForEnd(Process& process) {
    ProcessStatus status;
    for (int i = 0; i < 100 && (status = process.poll(100)).running(); ++i) {
    }
    return status;
}

class ProcessTest : public ::testing::Test {
protected:
    SystemProcessRunner runner;
    TempDir dir;

    ProcessStatus run(const std::vector<std::string>& argv, const std::string& folder = {}) {
        ProcessStart started = runner.start(argv, folder);
        EXPECT_TRUE(started.process) << started.error;
        EXPECT_EQ(started.error, "");
        return started.process ? waitForEnd(*started.process) : ProcessStatus{};
    }
};

TEST_F(ProcessTest, ExitCodesAreReported) {
    struct Case {
        std::vector<std::string> argv;
        ProcessStatus expected;
    };
    const Case cases[] = {
        {{"/bin/true"}, {State::Exited, 0}},
        {{"false"}, {State::Exited, 1}}, // found through PATH
        {{"sh", "-c", "exit 3"}, {State::Exited, 3}},
        {{"sh", "-c", "kill -TERM $$"}, {State::Killed, SIGTERM}},
    };
    for (const auto& c : cases) {
        const ProcessStatus status = run(c.argv);
        EXPECT_EQ(status.state, c.expected.state) << c.argv.back();
        EXPECT_EQ(status.code, c.expected.code) << c.argv.back();
    }
}

TEST_F(ProcessTest, ArgumentsReachTheProgramAsTheyStandInTheWorkingFolder) {
    const std::vector<std::string> argv = {"sh", "-c",  "printf '%s|' \"$@\" > out.txt",
                                           "sh", "a b", "$(touch pwned)",
                                           ";",  "*",   "設定.hex"};
    EXPECT_TRUE(run(argv, dir.path()).exitedWith(0));
    EXPECT_EQ(dir.read("out.txt"), "a b|$(touch pwned)|;|*|設定.hex|");
    EXPECT_FALSE(std::filesystem::exists(dir.file("pwned")));
}

TEST_F(ProcessTest, ProgramThatCannotStartIsAnErrorNotAnExitCode) {
    struct Case {
        std::vector<std::string> argv;
        std::string folder;
    };
    const Case cases[] = {
        {{"corvex-no-such-program"}, {}},
        {{dir.file("missing/tool")}, {}},
        {{"/bin/true"}, dir.file("no-such-folder")},
    };
    for (const auto& c : cases) {
        const ProcessStart started = runner.start(c.argv, c.folder);
        EXPECT_FALSE(started.process);
        EXPECT_EQ(started.errorNumber, ENOENT);
        EXPECT_NE(started.error.find(c.argv.front()), std::string::npos) << started.error;
    }
    EXPECT_FALSE(runner.start({}).process);
    EXPECT_FALSE(runner.start({""}).process);
}

TEST_F(ProcessTest, PollDoesNotWaitByDefaultAndKillEndsTheProgram) {
    ProcessStart started = runner.start({"sleep", "100"});
    ASSERT_TRUE(started.process);
    Process& process = *started.process;
    EXPECT_TRUE(process.poll().running());
    process.kill();
    const ProcessStatus status = waitForEnd(process);
    EXPECT_EQ(status.state, State::Killed);
    EXPECT_EQ(status.code, SIGKILL);
    process.kill(); // nothing left to kill: harmless
    EXPECT_EQ(process.poll().state, State::Killed);
}

TEST_F(ProcessTest, EndedStatusStaysTheSame) {
    ProcessStart started = runner.start({"sh", "-c", "exit 7"});
    ASSERT_TRUE(started.process);
    EXPECT_TRUE(waitForEnd(*started.process).exitedWith(7));
    EXPECT_TRUE(started.process->poll().exitedWith(7));
    EXPECT_TRUE(started.process->poll(50).exitedWith(7));
}

TEST_F(ProcessTest, LettingGoOfTheHandleLeavesNoProcessBehind) {
    for (const auto& argv :
         {std::vector<std::string>{"sleep", "100"}, std::vector<std::string>{"/bin/true"}}) {
        ProcessStart started = runner.start(argv);
        ASSERT_TRUE(started.process);
        const pid_t pid = started.process->pid();
        started.process.reset();
        // Collected: no zombie left to wait for.
        errno = 0;
        EXPECT_EQ(::waitpid(pid, nullptr, WNOHANG), -1);
        EXPECT_EQ(errno, ECHILD);
    }
}

} // namespace
