// The real serial transport against a pseudo-terminal pair made here: the port opens the
// slave by its path, the test plays the device's far end on the master.
#include "platform/TtyTransport.h"
#include "platform/SerialPort.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

using namespace corvex::platform;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Every wait here is a poll with this bound; a working pty answers within microseconds.
constexpr auto Bound = std::chrono::seconds(3);
constexpr int Com = 7;

class PseudoTerminal : public ::testing::Test {
protected:
    void SetUp() override {
        char name[256] = {};
        ASSERT_EQ(openpty(&master_, &slave_, name, nullptr, nullptr), 0);
        path_ = name;
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    void TearDown() override {
        closeMaster();
        ::close(slave_);
    }

    void closeMaster() {
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }

    void sendFromDevice(const Bytes& bytes) {
        ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // What the port sent, once count bytes have come or the bound has passed.
    Bytes receiveOnDevice(std::size_t count) {
        Bytes got;
        const auto deadline = std::chrono::steady_clock::now() + Bound;
        while (got.size() < count && std::chrono::steady_clock::now() < deadline) {
            pollfd ready{master_, POLLIN, 0};
            if (poll(&ready, 1, 10) <= 0)
                continue;
            std::uint8_t chunk[512];
            const auto n = ::read(master_, chunk, sizeof chunk);
            if (n > 0)
                got.insert(got.end(), chunk, chunk + n);
        }
        return got;
    }

    // Polls the port as the board link does until count bytes wait or the bound passes.
    int waitForCount(SerialPort& port, int count) {
        const auto deadline = std::chrono::steady_clock::now() + Bound;
        while (port.InBufferCount() < count && std::chrono::steady_clock::now() < deadline)
            if (port.waitForInput(std::chrono::milliseconds(10)) != PortError::None)
                break;
        return port.InBufferCount();
    }

    // A port whose COM number is this pty, through the program's factory.
    std::unique_ptr<SerialPort> makePort() {
        ComPortMap map(
            [this](const std::string& name) {
                return name == "CORVEX_COM" + std::to_string(Com) ? std::optional(path_)
                                                                  : std::nullopt;
            },
            nullptr, DeviceRoots{"/nonexistent", "/nonexistent"});
        auto port = std::make_unique<SerialPort>(ttyPortFactory(std::move(map)));
        port->setCommPort(Com);
        return port;
    }

    static Bytes everyByte() {
        Bytes all(256);
        for (int i = 0; i < 256; ++i)
            all[i] = static_cast<std::uint8_t>(i);
        return all;
    }

    int master_ = -1;
    int slave_ = -1;
    std::string path_;
};

TEST_F(PseudoTerminal, CarriesEveryByteValueUnchangedBothWays) {
    auto port = makePort();
    ASSERT_EQ(port->setSettings("57600,n,8,1"), PortError::None);
    ASSERT_EQ(port->setPortOpen(true), PortError::None);

    // CR, LF, XON, XOFF, ^C, NUL and 0xFF must not be touched by the line discipline.
    ASSERT_EQ(port->Output(everyByte()), PortError::None);
    EXPECT_EQ(receiveOnDevice(256), everyByte());
    ASSERT_EQ(port->Output("?*@"), PortError::None);
    EXPECT_EQ(receiveOnDevice(3), (Bytes{'?', '*', '@'}));

    sendFromDevice(everyByte());
    EXPECT_EQ(waitForCount(*port, 256), 256);
    EXPECT_EQ(port->Input(), everyByte());
    EXPECT_EQ(port->InBufferCount(), 0);
}

// A pty keeps the speed and stop bits it is given but always runs 8 data bits without parity;
// those flags are checked on the termios value itself below.
TEST_F(PseudoTerminal, OpensRawWithTheSettingsSpeedAndStopBits) {
    auto port = makePort();
    ASSERT_EQ(port->setSettings("57600,n,8,2"), PortError::None);
    ASSERT_EQ(port->setPortOpen(true), PortError::None);
    termios line{};
    ASSERT_EQ(tcgetattr(slave_, &line), 0);
    EXPECT_EQ(cfgetospeed(&line), static_cast<speed_t>(B57600));
    EXPECT_EQ(cfgetispeed(&line), static_cast<speed_t>(B57600));
    EXPECT_TRUE(line.c_cflag & CSTOPB);
    EXPECT_TRUE(line.c_cflag & (CLOCAL | CREAD));
    EXPECT_FALSE(line.c_cflag & CRTSCTS);
    EXPECT_FALSE(line.c_lflag & (ICANON | ECHO | ISIG | IEXTEN));
    EXPECT_FALSE(line.c_iflag & (IXON | IXOFF | ICRNL | INLCR | ISTRIP));
    EXPECT_FALSE(line.c_oflag & OPOST);

    ASSERT_EQ(port->setSettings("9600,n,8,1"), PortError::None);
    ASSERT_EQ(tcgetattr(slave_, &line), 0);
    EXPECT_EQ(cfgetospeed(&line), static_cast<speed_t>(B9600));
    EXPECT_FALSE(line.c_cflag & CSTOPB);
}

struct TermiosCase {
    LineSettings settings;
    speed_t speed;
    tcflag_t flags; // of CSIZE, PARENB, PARODD, CMSPAR, CSTOPB
};

TEST(LineSettingsOnTermios, SetsTheControlFlags) {
    const TermiosCase cases[] = {
        {{57600, Parity::None, 8, StopBits::One}, B57600, CS8},
        {{9600, Parity::Even, 7, StopBits::One}, B9600, CS7 | PARENB},
        {{19200, Parity::Odd, 7, StopBits::Two}, B19200, CS7 | PARENB | PARODD | CSTOPB},
        {{115200, Parity::Mark, 6, StopBits::One}, B115200, CS6 | PARENB | PARODD | CMSPAR},
        {{1200, Parity::Space, 8, StopBits::Two}, B1200, CS8 | PARENB | CMSPAR | CSTOPB},
        {{110, Parity::None, 5, StopBits::OneAndHalf}, B110, CS5 | CSTOPB},
    };
    const tcflag_t controlled = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB;
    for (const auto& c : cases) {
        termios line{};
        line.c_cflag = controlled | CLOCAL | CREAD; // stale bits must go, others stay
        ASSERT_EQ(setLineSettings(line, c.settings), PortError::None) << c.settings.speed;
        EXPECT_EQ(line.c_cflag & controlled, c.flags) << c.settings.speed;
        EXPECT_EQ(line.c_cflag & (CLOCAL | CREAD), static_cast<tcflag_t>(CLOCAL | CREAD));
        EXPECT_EQ(cfgetospeed(&line), c.speed);
        EXPECT_EQ(cfgetispeed(&line), c.speed);
    }
}

TEST(LineSettingsOnTermios, RefusesSpeedsWithoutACode) {
    for (int speed : {14400, 28800, 56000, 128000, 256000, 1}) {
        termios line{};
        cfsetospeed(&line, B57600);
        EXPECT_EQ(setLineSettings(line, {speed, Parity::None, 8, StopBits::One}),
                  PortError::BadSettings)
            << speed;
        EXPECT_EQ(cfgetospeed(&line), static_cast<speed_t>(B57600));
    }
}

TEST_F(PseudoTerminal, ASpeedTheDriverLacksIsBadSettings) {
    auto port = makePort();
    ASSERT_EQ(port->setSettings("14400,n,8,1"), PortError::None); // readable, but no such rate
    EXPECT_EQ(port->setPortOpen(true), PortError::BadSettings);
    EXPECT_FALSE(port->PortOpen());

    ASSERT_EQ(port->setSettings("57600,n,8,1"), PortError::None);
    ASSERT_EQ(port->setPortOpen(true), PortError::None); // the failed open held nothing
    EXPECT_EQ(port->setSettings("256000,n,8,1"), PortError::BadSettings);
    EXPECT_EQ(port->Settings(), "57600,n,8,1");
    EXPECT_TRUE(port->PortOpen());
}

TEST_F(PseudoTerminal, CountsAndDiscardsWhatWaits) {
    auto port = makePort();
    ASSERT_EQ(port->setPortOpen(true), PortError::None);
    EXPECT_EQ(port->InBufferCount(), 0);
    sendFromDevice({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(waitForCount(*port, 10), 10);
    port->discardInput();
    EXPECT_EQ(port->InBufferCount(), 0);

    sendFromDevice({0x40, 0x41, 0x42});
    EXPECT_EQ(waitForCount(*port, 3), 3);
    EXPECT_EQ(port->Input(), (Bytes{0x40, 0x41, 0x42}));
    port->discardOutput();
    EXPECT_EQ(port->lastError(), PortError::None);
}

// A wait for a portion wakes once the whole portion is there, counting what the port holds
// already: a poll of the port's descriptor (the host's wait) finds no input before that. A look
// without waiting still takes whatever has come, and a peer that goes away wakes a wait for
// any count.
TEST_F(PseudoTerminal, AWaitWakesOnceItsWholeCountHasCome) {
    auto port = makePort();
    ASSERT_EQ(port->setPortOpen(true), PortError::None);
    const auto readable = [&port] {
        pollfd ready{port->waitHandle(), POLLIN, 0};
        return poll(&ready, 1, 0) == 1 && (ready.revents & POLLIN) != 0;
    };
    port->setWakeCount(16);
    sendFromDevice(Bytes(15, 0x55));
    EXPECT_FALSE(readable());
    sendFromDevice({0x40});
    EXPECT_TRUE(readable());
    ASSERT_EQ(port->waitForInput(Bound), PortError::None);
    EXPECT_EQ(port->bufferedCount(), 16);

    port->setWakeCount(20);
    sendFromDevice({1, 2, 3});
    EXPECT_FALSE(readable());
    EXPECT_EQ(port->InBufferCount(), 19);
    port->setWakeCount(20);
    EXPECT_FALSE(readable());
    sendFromDevice({4});
    EXPECT_TRUE(readable());
    EXPECT_EQ(port->InBufferCount(), 20);

    port->setWakeCount(30);
    closeMaster();
    EXPECT_EQ(port->waitForInput(Bound), PortError::Vanished);
    EXPECT_EQ(port->Input().size(), 20u);
}

TEST_F(PseudoTerminal, RtsOnAPtyIsQuietlyIgnored) {
    auto port = makePort();
    EXPECT_EQ(port->setRTSEnable(true), PortError::None);
    ASSERT_EQ(port->setPortOpen(true), PortError::None);
    EXPECT_EQ(port->setRTSEnable(false), PortError::None);
    EXPECT_EQ(port->setRTSEnable(true), PortError::None);
}

TEST_F(PseudoTerminal, ASecondOpenerIsInUseUntilTheFirstLetsGo) {
    auto first = TtyTransport::open(path_);
    ASSERT_EQ(first.error, PortError::None);
    ASSERT_NE(first.transport, nullptr);

    auto second = TtyTransport::open(path_);
    EXPECT_EQ(second.error, PortError::InUse);
    EXPECT_EQ(second.transport, nullptr);

    auto port = makePort();
    EXPECT_EQ(port->setPortOpen(true), PortError::InUse);
    EXPECT_EQ(port->lastError(), PortError::InUse);
    EXPECT_FALSE(port->PortOpen());

    first.transport.reset();
    EXPECT_EQ(port->setPortOpen(true), PortError::None);
    EXPECT_EQ(TtyTransport::open(path_).error, PortError::InUse);
    port->setPortOpen(false);
    EXPECT_EQ(TtyTransport::open(path_).error, PortError::None);
}

TEST_F(PseudoTerminal, APeerThatGoesAwayMidReadIsVanishedNotAHang) {
    auto port = makePort();
    ASSERT_EQ(port->setPortOpen(true), PortError::None);
    sendFromDevice({'Q', 'X'});
    ASSERT_EQ(waitForCount(*port, 2), 2);
    closeMaster();

    // Waiting for a reply that will never come ends at once with the reason.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_LT(waitForCount(*port, 18), 18);
    EXPECT_LT(std::chrono::steady_clock::now() - start, Bound);
    EXPECT_EQ(port->lastError(), PortError::Vanished);
    EXPECT_EQ(port->waitForInput(Micros(1000)), PortError::Vanished);
    EXPECT_EQ(port->Output("?"), PortError::Vanished);
    EXPECT_EQ(port->Input(), (Bytes{'Q', 'X'}));
    EXPECT_TRUE(port->PortOpen());
    EXPECT_EQ(port->setPortOpen(false), PortError::None);
    EXPECT_FALSE(port->PortOpen());
}

TEST_F(PseudoTerminal, WritingToAVanishedPeerIsVanished) {
    auto opening = TtyTransport::open(path_);
    ASSERT_EQ(opening.error, PortError::None);
    closeMaster();
    const Bytes letter{'?'};
    EXPECT_EQ(opening.transport->write(letter), PortError::Vanished);
    Bytes out;
    EXPECT_EQ(opening.transport->read(out, Micros(5000)), PortError::Vanished);
}

TEST(TtyTransportOpen, TellsWhyAPathCannotBeUsed) {
    EXPECT_EQ(TtyTransport::open("/nonexistent/ttyUSB0").error, PortError::NoSuchDevice);
    EXPECT_EQ(TtyTransport::open("/dev/ttyUSB-corvex-none").error, PortError::NoSuchDevice);
    EXPECT_EQ(TtyTransport::open("").error, PortError::NoSuchDevice);
    EXPECT_EQ(TtyTransport::open("/").error, PortError::NotSerial);
    EXPECT_EQ(TtyTransport::open("/dev/null").error, PortError::NotSerial); // not a tty

    const corvex::test::TempDir dir;
    const std::string file = dir.write("not-a-tty", "");
    EXPECT_EQ(TtyTransport::open(file).error, PortError::NotSerial);
    if (geteuid() != 0) {
        chmod(file.c_str(), 0);
        EXPECT_EQ(TtyTransport::open(file).error, PortError::NoPermission);
    }
}

TEST(TtyPortFactory, ANumberWithoutAPathIsNoSuchDevice) {
    ComPortMap map([](const std::string&) { return std::nullopt; }, nullptr,
                   DeviceRoots{"/nonexistent", "/nonexistent"});
    SerialPort port(ttyPortFactory(std::move(map)));
    port.setCommPort(3);
    EXPECT_EQ(port.setPortOpen(true), PortError::NoSuchDevice);
}

} // namespace
