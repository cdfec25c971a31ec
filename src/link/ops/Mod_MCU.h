#pragma once
// The board link: finding the board, checking it before each operation, the firmware version
// warning, the power-on delay and the release of the port.

#include "app/App.h"

#include <string>

namespace corvex::Mod_MCU {

// Finds the board on the chosen port and shows what answered. Does nothing while a board is
// known to be connected. Leaves the port open; the caller releases it.
void Board_Search(App& app);

// Talks to the board before an operation: resynchronises, reads its identity (one retry),
// sends the power-on delay. Returns "OK" or "NG".
std::string Board_Check(App& app);

// Warns when the board's firmware is older than the program needs.
void Firm_Version_Check(App& app);

// Sends the power-on delay of the selected device and checks the board's echo: "OK" or "NG".
std::string Power_Delay_Set(App& app);

// Ends an operation: drops what is pending, gives the board a moment and closes the port.
void Com_Release(App& app);

// Called after each reply block is read with the link's monitor flag; a place to watch the
// wire, it does nothing and changes nothing.
inline void Rx_Monitor(bool flag) {
    static_cast<void>(flag);
}

} // namespace corvex::Mod_MCU
