#pragma once
// The values start-up (Module1.Main) fixes for the whole run (one member of App).

#include <string>

namespace corvex {

struct StartUpValues {
    // The command line: the HEX path and the two options after it, upper case and trimmed,
    // empty when there are none or the file cannot be opened.
    std::string Cmd_Hex_Path;
    std::string Cmd_Option1;
    std::string Cmd_Option2;
    // The command-line HEX file still to load: the device chooser's Cancel empties it.
    std::string Cmd_Words;
    // The device chosen in the device chooser for that file.
    std::string Selected_Device;
    // The main window's caption before a path: "CorvexﾗｲﾀV4 V6.76.1  ".
    std::string Title_Text;
};

} // namespace corvex
