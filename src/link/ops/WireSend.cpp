#include "link/ops/WireSend.h"

#include "link/ops/MainPort.h"

namespace corvex::link {

namespace {

void pause(App& app) {
    app.clock().sleep(1);
}

} // namespace

char modeLetter(std::string_view powerMode) {
    return powerMode == "VPP" ? 'n' : 'N';
}

void openExchange(App& app, std::string_view powerMode, std::string_view letters, Opening opening) {
    if (opening.discardBefore)
        discardInput(app);
    app.link.Tx_Buffer.assign(1, 0);
    if (opening.modeLetter) {
        const char mode = modeLetter(powerMode);
        sendLetters(app, std::string_view(&mode, 1));
    }
    if (opening.discardAfterMode)
        discardInput(app);
    sendLetters(app, letters);
}

void openDeviceExchange(App& app, std::string_view letters, Opening opening) {
    openExchange(app, app.device.values.POWER_MODE, letters, opening);
}

void sendLetters(App& app, std::string_view letters) {
    for (const char letter : letters) {
        MSCom(app).Output(std::string_view(&letter, 1));
        pause(app);
    }
}

void sendByte(App& app, std::uint8_t value) {
    app.link.Tx_Buffer.assign(1, value);
    MSCom(app).Output(app.link.Tx_Buffer);
    pause(app);
}

void sendCount2(App& app, std::uint16_t count) {
    sendByte(app, static_cast<std::uint8_t>(count >> 8));
    sendByte(app, static_cast<std::uint8_t>(count & 0xFF));
}

void sendCount3(App& app, std::uint32_t value) {
    sendByte(app, static_cast<std::uint8_t>((value >> 16) & 0xFF));
    sendByte(app, static_cast<std::uint8_t>((value >> 8) & 0xFF));
    sendByte(app, static_cast<std::uint8_t>(value & 0xFF));
}

void sendBlock(App& app, std::span<const std::uint8_t> bytes, bool withPause) {
    app.link.Tx_Buffer.assign(bytes.begin(), bytes.end());
    MSCom(app).Output(app.link.Tx_Buffer);
    if (withPause)
        pause(app);
}

void acknowledge(App& app, bool pauseFirst) {
    if (pauseFirst)
        pause(app);
    MSCom(app).Output(std::string_view("@"));
}

void discardInput(App& app) {
    MSCom(app).discardInput();
}

} // namespace corvex::link
