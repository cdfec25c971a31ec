#include "link/wire/WireSend.h"

#include <algorithm>
#include <chrono>

namespace corvex::link {

namespace {

// An output and the pause after it; a failed output ends the sequence without the pause.
PortError output(const Wire& wire, std::span<const std::uint8_t> bytes, int pauseMs) {
    const PortError error = wire.port.Output(bytes);
    if (error == PortError::None)
        wire.clock.sleep(pauseMs);
    return error;
}

} // namespace

char modeLetter(std::string_view powerMode) {
    return powerMode == "VPP" ? kModeVpp : kModeVdd;
}

PortError openExchange(const Wire& wire, char mode, std::string_view letters, Opening opening) {
    if (opening.discardBefore)
        discardInput(wire);
    wire.state.Tx_Buffer.assign(1, 0);
    if (opening.modeLetter) {
        if (const auto error = sendLetters(wire, std::string_view(&mode, 1));
            error != PortError::None)
            return error;
    }
    if (opening.discardAfterMode)
        discardInput(wire);
    return sendLetters(wire, letters);
}

PortError sendLetters(const Wire& wire, std::string_view letters, int lastPauseMs) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const auto letter = static_cast<std::uint8_t>(letters[i]);
        const int pauseMs = i + 1 == letters.size() ? lastPauseMs : 1;
        if (const auto error = output(wire, std::span(&letter, 1), pauseMs);
            error != PortError::None)
            return error;
    }
    return PortError::None;
}

PortError sendByte(const Wire& wire, std::uint8_t value) {
    wire.state.Tx_Buffer.assign(1, value);
    return output(wire, wire.state.Tx_Buffer, 1);
}

PortError sendCount2(const Wire& wire, std::uint16_t count) {
    const auto error = sendByte(wire, static_cast<std::uint8_t>(count >> 8));
    return error != PortError::None ? error
                                    : sendByte(wire, static_cast<std::uint8_t>(count & 0xFF));
}

PortError sendCount3(const Wire& wire, std::uint32_t value) {
    for (const int shift : {16, 8, 0})
        if (const auto error = sendByte(wire, static_cast<std::uint8_t>((value >> shift) & 0xFF));
            error != PortError::None)
            return error;
    return PortError::None;
}

PortError sendBlock(const Wire& wire, std::span<const std::uint8_t> bytes, int pauseMs) {
    wire.state.Tx_Buffer.assign(bytes.begin(), bytes.end());
    return output(wire, wire.state.Tx_Buffer, pauseMs);
}

PortError acknowledge(const Wire& wire, bool pauseFirst) {
    if (pauseFirst)
        wire.clock.sleep(1);
    const std::uint8_t mark = kEndMark;
    return output(wire, std::span(&mark, 1), 0);
}

void discardInput(const Wire& wire) {
    wire.port.discardInput();
}

void pauseWithEvents(const Wire& wire, int ms) {
    const platform::Micros length = std::chrono::milliseconds(std::max(ms, 0));
    const platform::Micros end = wire.clock.now() + length;
    // Without a pause the program has just answered the board, which is busy with the answer.
    if (length > platform::Micros(0))
        wire.events.DoEventsWithin(length);
    else
        wire.events.DoEvents();
    if (const platform::Micros left = end - wire.clock.now(); left > platform::Micros(0))
        wire.clock.sleepFor(left);
}

} // namespace corvex::link
