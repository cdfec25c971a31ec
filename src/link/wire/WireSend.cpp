#include "link/wire/WireSend.h"

namespace corvex::link {

namespace {

void pause(const Wire& wire) {
    wire.clock.sleep(1);
}

} // namespace

char modeLetter(std::string_view powerMode) {
    return powerMode == "VPP" ? 'n' : 'N';
}

void openExchange(const Wire& wire, std::string_view powerMode, std::string_view letters,
                  Opening opening) {
    if (opening.discardBefore)
        discardInput(wire);
    wire.state.Tx_Buffer.assign(1, 0);
    if (opening.modeLetter) {
        const char mode = modeLetter(powerMode);
        sendLetters(wire, std::string_view(&mode, 1));
    }
    if (opening.discardAfterMode)
        discardInput(wire);
    sendLetters(wire, letters);
}

void sendLetters(const Wire& wire, std::string_view letters) {
    for (const char letter : letters) {
        wire.port.Output(std::string_view(&letter, 1));
        pause(wire);
    }
}

void sendByte(const Wire& wire, std::uint8_t value) {
    wire.state.Tx_Buffer.assign(1, value);
    wire.port.Output(wire.state.Tx_Buffer);
    pause(wire);
}

void sendCount2(const Wire& wire, std::uint16_t count) {
    sendByte(wire, static_cast<std::uint8_t>(count >> 8));
    sendByte(wire, static_cast<std::uint8_t>(count & 0xFF));
}

void sendCount3(const Wire& wire, std::uint32_t value) {
    sendByte(wire, static_cast<std::uint8_t>((value >> 16) & 0xFF));
    sendByte(wire, static_cast<std::uint8_t>((value >> 8) & 0xFF));
    sendByte(wire, static_cast<std::uint8_t>(value & 0xFF));
}

void sendBlock(const Wire& wire, std::span<const std::uint8_t> bytes, bool withPause) {
    wire.state.Tx_Buffer.assign(bytes.begin(), bytes.end());
    wire.port.Output(wire.state.Tx_Buffer);
    if (withPause)
        pause(wire);
}

void acknowledge(const Wire& wire, bool pauseFirst) {
    if (pauseFirst)
        pause(wire);
    wire.port.Output(std::string_view("@"));
}

void discardInput(const Wire& wire) {
    wire.port.discardInput();
}

} // namespace corvex::link
