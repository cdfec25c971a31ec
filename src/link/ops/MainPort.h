#pragma once
// The board link's way to the main window's port and to the window system. Every exchange
// with the board goes through MSCom (held by App::link).

#include "app/App.h"

#include <string>

namespace corvex::link {

platform::SerialPort& MSCom(App& app);
// Opens MSCom unless it is open. A port whose device went away is closed first, so that a
// replugged adapter is found again under its number.
platform::PortError openPort(App& app);
// Lets pending window events run.
void DoEvents(App& app);
// Asks the desktop to open a web page; empty when the opener started, else why not.
std::string openPage(App& app, const std::string& url);

} // namespace corvex::link
