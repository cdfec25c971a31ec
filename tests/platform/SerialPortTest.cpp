#include "platform/SerialPort.h"
#include "platform/Clock.h"
#include "platform/InProcessLink.h"

#include <gtest/gtest.h>

using namespace corvex::platform;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr int Com = 4;

// A port on COM4 joined in process to a peer, on a virtual clock.
class SerialPortInProcess : public ::testing::Test {
protected:
    VirtualClock clock{Micros(0)};
    InProcessLink link{&clock};
    SerialPort port{link.factory(Com)};

    void openPort() {
        port.setCommPort(Com);
        ASSERT_EQ(port.setPortOpen(true), PortError::None);
    }
};

TEST_F(SerialPortInProcess, StartsClosedWithTheControlDefaults) {
    EXPECT_FALSE(port.PortOpen());
    EXPECT_EQ(port.CommPort(), 1);
    EXPECT_EQ(port.Settings(), "9600,n,8,1");
    EXPECT_EQ(port.InputMode(), ComInputMode::Text);
    EXPECT_FALSE(port.RTSEnable());
    EXPECT_EQ(port.lastError(), PortError::None);
}

TEST_F(SerialPortInProcess, OpensWithItsSettingsAndRts) {
    ASSERT_EQ(port.setSettings("57600,n,8,1"), PortError::None);
    port.setRTSEnable(true);
    link.send("stale"); // sent before the open: nobody's bytes
    openPort();
    EXPECT_TRUE(port.PortOpen());
    EXPECT_TRUE(link.isOpen());
    EXPECT_EQ(link.settings(), (LineSettings{57600, Parity::None, 8, StopBits::One}));
    EXPECT_TRUE(link.rts());
    EXPECT_EQ(port.InBufferCount(), 0);

    EXPECT_EQ(port.setRTSEnable(false), PortError::None);
    EXPECT_FALSE(link.rts());
    EXPECT_EQ(port.setSettings("115200,e,7,2"), PortError::None);
    EXPECT_EQ(link.settings(), (LineSettings{115200, Parity::Even, 7, StopBits::Two}));
}

TEST_F(SerialPortInProcess, OutputsTextAndBytesAsTheyAre) {
    openPort();
    EXPECT_EQ(port.Output("?"), PortError::None);
    EXPECT_EQ(port.Output(Bytes{0x00, 0x40, 0xFF}), PortError::None);
    EXPECT_EQ(link.takeReceived(), (Bytes{'?', 0x00, 0x40, 0xFF}));
}

TEST_F(SerialPortInProcess, CountsKeepsAndHandsOverWhatArrives) {
    openPort();
    link.send(Bytes{0x01, 0x02, 0x40});
    EXPECT_EQ(port.InBufferCount(), 3);
    link.send("QX");
    EXPECT_EQ(port.InBufferCount(), 5); // bytes stay until taken
    EXPECT_EQ(port.Input(), (Bytes{0x01, 0x02, 0x40, 'Q', 'X'}));
    EXPECT_EQ(port.InBufferCount(), 0);
    link.send(std::string_view("A\0B", 3));
    EXPECT_EQ(port.InputText(), std::string("A\0B", 3));
    EXPECT_TRUE(port.Input().empty());
}

TEST_F(SerialPortInProcess, DiscardInputDropsBufferedAndPendingBytes) {
    openPort();
    link.send("old");
    ASSERT_EQ(port.InBufferCount(), 3);
    link.send("older");
    port.discardInput();
    EXPECT_EQ(port.InBufferCount(), 0);
    link.send("new");
    EXPECT_EQ(port.InputText(), "new");
    port.discardOutput();
    EXPECT_EQ(port.lastError(), PortError::None);
}

TEST_F(SerialPortInProcess, WaitingMovesTheClockByTheTimeAskedAndSeesLateReplies) {
    openPort();
    bool sent = false;
    clock.onAdvance([&](Micros now) {
        if (now >= Micros(5000) && !sent) {
            sent = true;
            link.send("@");
        }
    });
    ASSERT_EQ(port.waitForInput(Micros(3000)), PortError::None);
    EXPECT_EQ(port.InBufferCount(), 0);
    EXPECT_EQ(clock.peek(), Micros(3000));
    ASSERT_EQ(port.waitForInput(Micros(3000)), PortError::None);
    EXPECT_EQ(port.InBufferCount(), 1);
    EXPECT_EQ(clock.peek(), Micros(6000));
    // With bytes waiting already, a wait for more still blocks for the time asked.
    EXPECT_EQ(port.waitForInput(Micros(1000)), PortError::None);
    EXPECT_EQ(clock.peek(), Micros(7000));
    EXPECT_EQ(port.InputText(), "@");
}

TEST_F(SerialPortInProcess, RefusesBadSettingsAndKeepsTheOldOnes) {
    for (const char* text : {"57600,x,8,1", "", "fast"}) {
        EXPECT_EQ(port.setSettings(text), PortError::BadSettings) << text;
        EXPECT_EQ(port.lastError(), PortError::BadSettings);
        EXPECT_EQ(port.Settings(), "9600,n,8,1");
    }
    openPort();
    EXPECT_EQ(port.setSettings("57600,n,8"), PortError::BadSettings);
    EXPECT_EQ(link.settings(), LineSettings{});
}

TEST_F(SerialPortInProcess, ReportsWhyItCannotOpen) {
    port.setCommPort(0);
    EXPECT_EQ(port.setPortOpen(true), PortError::NoSuchDevice);
    port.setCommPort(Com + 1);
    EXPECT_EQ(port.setPortOpen(true), PortError::NoSuchDevice);
    EXPECT_FALSE(port.PortOpen());

    SerialPort noFactory{PortFactory{}};
    EXPECT_EQ(noFactory.setPortOpen(true), PortError::NoSuchDevice);

    SerialPort failing{[](int) { return PortOpening{nullptr, PortError::NoPermission}; }};
    EXPECT_EQ(failing.setPortOpen(true), PortError::NoPermission);
    EXPECT_EQ(failing.lastError(), PortError::NoPermission);
}

TEST_F(SerialPortInProcess, ASecondPortOnTheSameLinkIsInUse) {
    openPort();
    SerialPort other{link.factory(Com)};
    other.setCommPort(Com);
    EXPECT_EQ(other.setPortOpen(true), PortError::InUse);
    EXPECT_FALSE(other.PortOpen());
    port.setPortOpen(false);
    EXPECT_EQ(other.setPortOpen(true), PortError::None);
}

TEST_F(SerialPortInProcess, UseWhileClosedIsNotOpen) {
    EXPECT_EQ(port.Output("?"), PortError::NotOpen);
    EXPECT_EQ(port.InBufferCount(), 0);
    EXPECT_EQ(port.lastError(), PortError::NotOpen);
    EXPECT_EQ(port.waitForInput(Micros(1000)), PortError::NotOpen);
    EXPECT_TRUE(port.Input().empty());
    port.discardInput();
    port.discardOutput();
    EXPECT_EQ(port.setPortOpen(false), PortError::None);
}

TEST_F(SerialPortInProcess, AnotherNumberClosesTheOpenPort) {
    openPort();
    port.setCommPort(Com);
    EXPECT_TRUE(port.PortOpen());
    port.setCommPort(Com + 1);
    EXPECT_FALSE(port.PortOpen());
    EXPECT_FALSE(link.isOpen());
}

TEST_F(SerialPortInProcess, AVanishedDeviceAnswersVanishedUntilClosed) {
    openPort();
    link.send("ab");
    ASSERT_EQ(port.InBufferCount(), 2);
    link.disconnect();
    EXPECT_EQ(port.waitForInput(Micros(1000)), PortError::Vanished);
    EXPECT_FALSE(link.isOpen()); // released at once
    EXPECT_TRUE(port.PortOpen());
    EXPECT_EQ(port.Output("?"), PortError::Vanished);
    EXPECT_EQ(port.setRTSEnable(true), PortError::Vanished);
    EXPECT_EQ(port.setSettings("57600,n,8,1"), PortError::Vanished);
    EXPECT_EQ(port.setPortOpen(true), PortError::Vanished);
    EXPECT_EQ(port.InBufferCount(), 2); // what came before stays readable
    EXPECT_EQ(port.lastError(), PortError::Vanished);

    EXPECT_EQ(port.setPortOpen(false), PortError::None);
    EXPECT_FALSE(port.PortOpen());
    EXPECT_EQ(port.setPortOpen(true), PortError::NoSuchDevice);
}

TEST_F(SerialPortInProcess, PeerCanAnswerEachWriteAtOnce) {
    link.onReceive([this](std::span<const std::uint8_t> bytes) {
        if (bytes.size() == 1 && bytes[0] == '?')
            link.send("QX-BRD877A V6.76\r\n");
    });
    openPort();
    port.Output("?");
    EXPECT_EQ(port.InBufferCount(), 18);
}

} // namespace
