// boardsim as a program: it serves the board on a pseudo-terminal with the real clock. Every
// wait here is bounded; nothing sleeps for a fixed time.
#include "support/Occurrences.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kBound = 5s;

int remainingMs(Clock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    return std::max(0, static_cast<int>(left.count()));
}

// Reads from fd until n bytes, end of file, an error or the bound.
std::string readUpTo(int fd, std::size_t n, Clock::time_point end) {
    std::string got;
    while (got.size() < n) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, remainingMs(end)) <= 0)
            break;
        char buffer[256];
        const ssize_t r = read(fd, buffer, std::min(sizeof buffer, n - got.size()));
        if (r <= 0)
            break;
        got.append(buffer, static_cast<std::size_t>(r));
    }
    return got;
}

class Boardsim {
public:
    explicit Boardsim(std::vector<std::string> args) {
        int out[2];
        if (pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        args.insert(args.begin(), CORVEX_BINARY_DIR "/sim/boardsim");
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        out_ = out[0];
    }
    ~Boardsim() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0)
            close(out_);
    }

    // Everything it printed up to the end of the first line (or of its output).
    std::string firstLine() {
        const auto end = Clock::now() + kBound;
        std::string line;
        while (line.find('\n') == std::string::npos) {
            const std::string more = readUpTo(out_, 1, end);
            if (more.empty())
                break;
            line += more;
        }
        return line;
    }
    std::string allOutput() { return readUpTo(out_, 1 << 16, Clock::now() + kBound); }

    void signal(int sig) { kill(pid_, sig); }
    // The exit status, or nullopt when it does not end within the bound.
    std::optional<int> exitStatus() {
        const auto end = Clock::now() + kBound;
        while (Clock::now() < end) {
            int status = 0;
            const pid_t r = waitpid(pid_, &status, WNOHANG);
            if (r == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            pollfd none{-1, 0, 0};
            poll(&none, 0, 10);
        }
        return std::nullopt;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
};

int openRaw(const std::string& path) {
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY);
    if (fd >= 0) {
        termios t{};
        tcgetattr(fd, &t);
        cfmakeraw(&t);
        tcsetattr(fd, TCSANOW, &t);
    }
    return fd;
}

std::string ask(int fd, const std::string& letters, std::size_t replyBytes) {
    if (write(fd, letters.data(), letters.size()) != static_cast<ssize_t>(letters.size()))
        return {};
    return readUpTo(fd, replyBytes, Clock::now() + kBound);
}

TEST(BoardsimTest, ServesTheBoardOnAPseudoTerminalUntilTerminated) {
    Boardsim sim({"--identity", "QX-BRD877 V6.75"});
    std::string path = sim.firstLine();
    ASSERT_FALSE(path.empty());
    ASSERT_EQ(path.back(), '\n');
    path.pop_back();
    EXPECT_EQ(path.rfind("/dev/", 0), 0u) << path;

    for (int round = 0; round < 2; ++round) {
        const int fd = openRaw(path);
        ASSERT_GE(fd, 0) << "the port reopens after the program closed it";
        EXPECT_EQ(ask(fd, "?", 17), "QX-BRD877 V6.75\r\n");
        EXPECT_EQ(ask(fd, std::string("mD") + char(100), 1), std::string(1, char(100)));
        close(fd);
    }
    sim.signal(SIGTERM);
    EXPECT_EQ(sim.exitStatus(), 0);
}

TEST(BoardsimTest, EndsCleanlyOnInterrupt) {
    Boardsim sim({});
    ASSERT_FALSE(sim.firstLine().empty());
    sim.signal(SIGINT);
    EXPECT_EQ(sim.exitStatus(), 0);
}

TEST(BoardsimTest, DisconnectHangsUpThePort) {
    Boardsim sim({"--disconnect-after", "5"});
    std::string path = sim.firstLine();
    ASSERT_FALSE(path.empty());
    path.pop_back();
    const int fd = openRaw(path);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(ask(fd, "?", 18), "QX-BR");
    EXPECT_EQ(sim.exitStatus(), 0);
    char byte;
    EXPECT_LE(read(fd, &byte, 1), 0) << "the device is gone";
    close(fd);
}

TEST(BoardsimTest, FaultsFromTheCommandLineAndTheTranscriptFile) {
    const corvex::test::TempDir dir;
    Boardsim sim({"--fault", "silence:?", "--fault-always", "garbage:mD::FF", "--transcript",
                  dir.file("transcript.txt")});
    std::string path = sim.firstLine();
    ASSERT_FALSE(path.empty());
    path.pop_back();
    const int fd = openRaw(path);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(write(fd, "?", 1), 1);
    EXPECT_EQ(ask(fd, "?", 18), "QX-BRD877A V6.76\r\n");
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(ask(fd, "mD\x05", 2), "\xFF\x05");
    close(fd);
    sim.signal(SIGTERM);
    EXPECT_EQ(sim.exitStatus(), 0);

    // Times, and so the way bytes share lines, differ from run to run; what was sent does not.
    const std::string written = dir.read("transcript.txt");
    const auto count = [&](const std::string& what) {
        return corvex::test::occurrences(written, what);
    };
    EXPECT_EQ(count("?"), 2u);
    EXPECT_EQ(count("< \"QX-BRD877A V6.76\" 0D 0A\n"), 1u);
    EXPECT_EQ(count("> \"mD\" 05\n"), 2u);
    EXPECT_EQ(count("< FF 05\n"), 2u);
}

TEST(BoardsimTest, ServesTheChipOfTheDeviceDatabaseOnTheWire) {
    Boardsim sim({"--chip", "PIC18F4550"});
    std::string path = sim.firstLine();
    ASSERT_FALSE(path.empty());
    path.pop_back();
    const int fd = openRaw(path);
    ASSERT_GE(fd, 0);
    // DEVID1 (revision 3) and DEVID2 of the two bytes below 0x3FFFFF + 1.
    EXPECT_EQ(ask(fd, std::string("nXrsc\x3F\xFF\xFF\x00\x00\x02", 11), 3), "\x03\x12@");
    close(fd);
    sim.signal(SIGTERM);
    EXPECT_EQ(sim.exitStatus(), 0);
}

// SIGUSR1 takes the chip out of the socket and puts the spare in, one of another lot; the
// chip taken out keeps what it holds until it is put back.
TEST(BoardsimTest, SwapsTheChipInTheSocketWithTheSpareOnASignal) {
    Boardsim sim({"--chip", "PIC12F675", "--spare-chip", "--baud", "0"});
    std::string path = sim.firstLine();
    ASSERT_FALSE(path.empty());
    path.pop_back();
    const int fd = openRaw(path);
    ASSERT_GE(fd, 0);
    // The OSCCAL word, the last of the 1024 program words (position 1024), and the first
    // program word (position 1), programmed on the first chip.
    const std::string osccal("br\x04\x00", 4);
    const std::string first("br\x00\x01", 4);
    EXPECT_EQ(ask(fd, osccal, 3), "\x34\x48@");
    EXPECT_EQ(ask(fd, std::string("bw\x00\x01\x00\x12", 6), 1), "@");
    sim.signal(SIGUSR1);
    EXPECT_EQ(sim.firstLine(), "PIC12F675 of another lot in the socket\n");
    EXPECT_EQ(ask(fd, osccal, 3), "\x34\x54@");
    EXPECT_EQ(ask(fd, first, 3), "\x3F\xFF@");
    sim.signal(SIGUSR1);
    EXPECT_EQ(sim.firstLine(), "PIC12F675 of the first lot in the socket\n");
    EXPECT_EQ(ask(fd, osccal, 3), "\x34\x48@");
    EXPECT_EQ(ask(fd, first, 3), std::string("\x00\x12@", 3));
    close(fd);
    sim.signal(SIGTERM);
    EXPECT_EQ(sim.exitStatus(), 0);
}

TEST(BoardsimTest, ListsItsChipsAndRefusesUnknownOptions) {
    Boardsim list({"--list-chips"});
    const std::string chips = list.allOutput();
    EXPECT_NE(chips.find("PIC16F877A\n"), std::string::npos);
    EXPECT_NE(chips.find("PIC18F4550\n"), std::string::npos);
    EXPECT_NE(chips.find("PIC10F200\n"), std::string::npos);
    EXPECT_NE(chips.find("QX-BRD887\n"), std::string::npos);
    EXPECT_EQ(list.exitStatus(), 0);

    Boardsim wrong({"--chip", "PIC99X1"});
    EXPECT_EQ(wrong.exitStatus(), 2);
    Boardsim unknown({"--fast"});
    EXPECT_EQ(unknown.exitStatus(), 2);
    Boardsim badFault({"--fault", "quiet"});
    EXPECT_EQ(badFault.exitStatus(), 2);
}

} // namespace
