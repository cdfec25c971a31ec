#include "platform/SerialPort.h"

#include <utility>

namespace corvex::platform {

SerialPort::SerialPort(PortFactory factory) : factory_(std::move(factory)) {}

void SerialPort::setCommPort(int comNo) {
    if (comNo != commPort_ && PortOpen())
        close();
    commPort_ = comNo;
}

PortError SerialPort::setSettings(std::string_view text) {
    const auto line = parseLineSettings(text);
    if (!line)
        return record(PortError::BadSettings);
    if (vanished_)
        return record(PortError::Vanished);
    if (transport_)
        if (const auto error = transport_->configure(*line); error != PortError::None)
            return record(error);
    line_ = *line;
    settingsText_ = text;
    return record(PortError::None);
}

PortError SerialPort::setRTSEnable(bool on) {
    rtsEnable_ = on;
    if (vanished_)
        return record(PortError::Vanished);
    return record(transport_ ? transport_->setRts(on) : PortError::None);
}

PortError SerialPort::setPortOpen(bool open) {
    if (!open) {
        close();
        return record(PortError::None);
    }
    return PortOpen() ? record(vanished_ ? PortError::Vanished : PortError::None) : this->open();
}

PortError SerialPort::open() {
    if (commPort_ < 1 || !factory_)
        return record(PortError::NoSuchDevice);
    auto opening = factory_(commPort_);
    if (!opening.transport)
        return record(opening.error == PortError::None ? PortError::Other : opening.error);
    // A port that cannot run as asked is not opened half-way.
    if (const auto error = opening.transport->configure(line_); error != PortError::None)
        return record(error);
    if (const auto error = opening.transport->setRts(rtsEnable_); error != PortError::None)
        return record(error);
    // Bytes left in the driver from before belong to nobody: start empty, as the control does.
    opening.transport->discardInput();
    opening.transport->discardOutput();
    transport_ = std::move(opening.transport);
    received_.clear();
    return record(PortError::None);
}

void SerialPort::close() {
    transport_.reset();
    vanished_ = false;
    received_.clear();
}

PortError SerialPort::pull(Micros wait) {
    if (vanished_)
        return record(PortError::Vanished);
    if (!transport_)
        return record(PortError::NotOpen);
    return record(transport_->read(received_, wait));
}

PortError SerialPort::record(PortError error) {
    lastError_ = error;
    if (error == PortError::Vanished && transport_) {
        transport_.reset();
        vanished_ = true;
    }
    return error;
}

int SerialPort::InBufferCount() {
    pull(Micros(0));
    return static_cast<int>(received_.size());
}

void SerialPort::discardInput() {
    received_.clear();
    if (transport_)
        transport_->discardInput();
}

void SerialPort::discardOutput() {
    if (transport_)
        transport_->discardOutput();
}

PortError SerialPort::Output(std::string_view text) {
    return Output(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

PortError SerialPort::Output(std::span<const std::uint8_t> bytes) {
    if (vanished_)
        return record(PortError::Vanished);
    if (!transport_)
        return record(PortError::NotOpen);
    return record(transport_->write(bytes));
}

std::vector<std::uint8_t> SerialPort::Input() {
    pull(Micros(0));
    return std::exchange(received_, {});
}

std::vector<std::uint8_t> SerialPort::takeBuffered() {
    return std::exchange(received_, {});
}

std::string SerialPort::InputText() {
    const auto bytes = Input();
    return std::string(bytes.begin(), bytes.end());
}

PortError SerialPort::waitForInput(Micros timeout) {
    return pull(timeout);
}

void SerialPort::setWakeCount(std::size_t count) {
    if (transport_)
        transport_->setWakeCount(count > received_.size() ? count - received_.size() : 1);
}

} // namespace corvex::platform
