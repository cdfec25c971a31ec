#pragma once
// The serial-port control of the main window: a stand-in for the MSComm properties the
// program uses, keeping their names (CommPort, Settings, InputMode, RThreshold, RTSEnable,
// PortOpen, InBufferCount, Output, Input). Setting InBufferCount or OutBufferCount to 0 is
// discardInput() or discardOutput() here.
//
// Received bytes are kept in the port's own buffer, filled from the transport whenever the
// program looks at the input. Operations report a PortError instead of raising a run-time
// error; lastError() keeps the outcome of the latest operation. Once the device has
// vanished every operation answers Vanished until the port is closed (the transport is
// released at once so that a replugged adapter can come back under its name).

#include "platform/LineSettings.h"
#include "platform/PortFactory.h"
#include "platform/Transport.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvex::platform {

enum class ComInputMode { Text = 0, Binary = 1 };

class SerialPort {
public:
    explicit SerialPort(PortFactory factory);
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    int CommPort() const { return commPort_; }
    // A new number for an open port closes it first; the number counts from the next open.
    void setCommPort(int comNo);

    const std::string& Settings() const { return settingsText_; }
    // A text that cannot be read or applied is BadSettings and leaves the settings as they
    // were. An open port takes the new settings at once.
    PortError setSettings(std::string_view text);

    // Which form the program takes the input in: Input() gives bytes, InputText() text.
    ComInputMode InputMode() const { return inputMode_; }
    void setInputMode(ComInputMode mode) { inputMode_ = mode; }

    // Kept for the program; this port raises no receive events.
    int RThreshold() const { return rThreshold_; }
    void setRThreshold(int count) { rThreshold_ = count; }

    bool RTSEnable() const { return rtsEnable_; }
    // Drives the RTS line at once when open, else at the next open.
    PortError setRTSEnable(bool on);

    bool PortOpen() const { return transport_ != nullptr || vanished_; }
    // True opens the port behind CommPort (nothing happens when already open); false closes.
    PortError setPortOpen(bool open);

    // Bytes waiting (without blocking).
    int InBufferCount();
    // InBufferCount = 0: drops the waiting bytes, in this buffer and in the driver.
    void discardInput();
    // OutBufferCount = 0: drops the bytes the driver has not yet sent.
    void discardOutput();

    PortError Output(std::string_view text);
    PortError Output(std::span<const std::uint8_t> bytes);

    // Takes every waiting byte.
    std::vector<std::uint8_t> Input();
    std::string InputText();

    // The bytes taken in from the driver by the latest look (InBufferCount, Input,
    // waitForInput) and not yet read, without looking again: for a caller that has just looked
    // and knows nothing has been sent or waited for since.
    int bufferedCount() const { return static_cast<int>(received_.size()); }
    // Takes those bytes, without looking again.
    std::vector<std::uint8_t> takeBuffered();

    // Takes what has arrived, blocking at most timeout when nothing new has come (when fewer
    // than the wake count wait).
    PortError waitForInput(Micros timeout);
    // The count of bytes, in this buffer and the driver's together, that the next wait on the
    // port (waitForInput, or a window system's wait on waitHandle) waits for: it wakes once
    // they are there, at its time-out, or when the device goes away. A wait for a portion of
    // known length then wakes and reads once, not once a byte. Counts up to what this buffer
    // holds wake at any new byte.
    void setWakeCount(std::size_t count);
    // What a window system watches for this port's input (Transport::waitHandle); -1 while
    // closed or without a descriptor.
    int waitHandle() const { return transport_ ? transport_->waitHandle() : -1; }

    PortError lastError() const { return lastError_; }

private:
    PortError open();
    void close();
    PortError pull(Micros wait);
    // Records the outcome of an operation; a vanished device releases the transport.
    PortError record(PortError error);

    PortFactory factory_;
    std::unique_ptr<Transport> transport_;
    bool vanished_ = false;
    std::vector<std::uint8_t> received_;
    int commPort_ = 1;
    std::string settingsText_{DefaultLineSettingsText};
    LineSettings line_;
    ComInputMode inputMode_ = ComInputMode::Text;
    int rThreshold_ = 0;
    bool rtsEnable_ = false;
    PortError lastError_ = PortError::None;
};

} // namespace corvex::platform
