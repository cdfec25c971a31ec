#pragma once
// The board link's shared values: what the board said about itself and the wire buffers every
// exchange uses. One instance lives in App. The board's COM port number is the setting
// App::settings6.ComNo (0: none chosen), read at start-up and changed by the port dialog.

#include "platform/Clock.h"
#include "platform/PortFactory.h"
#include "platform/SerialPort.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corvex {

// A factory that looks at ports only when a port opens, so that the link can be made before
// ports holds its value. No factory: every number is NoSuchDevice.
platform::PortFactory portsAt(const platform::PortFactory& ports);

struct LinkState {
    // ports opens the transport behind a COM number; the port runs at "57600,n,8,1".
    explicit LinkState(platform::PortFactory ports);

    // The main window's serial-port control (frmMain.MSCom), the only way to the board. It
    // belongs to the App rather than to the window, so that unloading a window never touches
    // an open port.
    platform::SerialPort MSCom;

    // True once a board has answered the identity request with the expected model prefix.
    bool Board_Connected = false;
    // The first 16 characters of the latest identity reply, whatever they are.
    std::string FirmModule;
    // The identity reply of the board found last, by the search or by an operation's check.
    std::string Firm_Reply;
    // Firmware version from characters 13 to 16 of the identity reply, e.g. 6.76.
    float Firm_Version = 0.0f;
    // All bytes read by the last read of the port input.
    std::vector<std::uint8_t> Rx_Buffer;
    // Parameter bytes of the next send of bytes.
    std::vector<std::uint8_t> Tx_Buffer;
    // Monotonic time at the start of the current reply wait (never the wall clock, so a wait
    // across midnight still ends within its bound).
    platform::Micros Time_Start{0};
    // Handed to Mod_MCU::Rx_Monitor after each reply block; nothing else uses it.
    bool Rx_Monitor_Flag = false;
    // The support page last opened from the version warning, and what the opener answered.
    std::string Support_URL;
    std::string Shell_Result;
};

} // namespace corvex
