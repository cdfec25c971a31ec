#pragma once
// Pieces of the PIC18 engines' transcripts that several of their tests expect.

#include <string>
#include <string_view>

namespace corvex::test {

// 16 erased bytes.
inline const std::string kErased16 = "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF";

// The read of the ID, configuration and device-ID areas, 16 bytes each, each portion released
// by the program's "@" into the board's "@": opening is what the first line sends before "X"
// "r" "s" "c" (the mode letter, or nothing after an opening of its own), config the 16
// configuration bytes, deviceId the two device-ID bytes, which 14 erased bytes follow.
inline std::string configSideRead(std::string_view opening, std::string_view config,
                                  std::string_view deviceId) {
    return "> \"" + std::string(opening) + "Xrsc \" 00 01 00 00 10\n< " + kErased16 +
           "\n> \"@\"\n< \"@\"\n"
           "> \"Xrsc0\" 00 01 00 00 10\n< " +
           std::string(config) +
           "\n> \"@\"\n< \"@\"\n"
           "> \"Xrsc?\" FF FF 00 00 10\n< " +
           std::string(deviceId) + " FF FF FF FF FF FF FF FF FF FF FF FF FF FF\n> \"@\"\n< \"@\"\n";
}

} // namespace corvex::test
