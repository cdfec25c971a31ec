#pragma once
// Parts that several module sheets share: the board's standard letters and opening of the
// 14-bit flash exchanges.

#include "families/midrange14/Profile.h"

namespace corvex::families::midrange14 {

// The board's standard letters: "r" "s" reads, "b" "s" the program-memory blank check, "b" "d"
// the erases, "w" "e" the EEPROM and configuration writes; the program write is the module's.
constexpr LetterSet standardLetters(std::string_view programWrite) {
    return {
        .configRead = "rsc",
        .programRead = "rsp",
        .eepromRead = "rsd",
        .programBlank = "bs",
        .erase = "bd",
        .eepromWrite = "wed",
        .configWrite = "wec",
        .programWrite = programWrite,
        .programWriteByDevice = {},
    };
}

// The standard letters with the program write's third letter chosen by device name.
constexpr LetterSet standardLettersByDevice(std::string_view programWrite,
                                            std::span<const DeviceLetters> byDevice) {
    LetterSet letters = standardLetters(programWrite);
    letters.programWriteByDevice = byDevice;
    return letters;
}

// The letters of the board's own firmware modules: "8" for "s" and "e" in the reads, the
// program-memory blank check and the EEPROM write, "D" for the erase's "d"; the configuration
// and program writes stay those of letters.
constexpr LetterSet firmwareModuleLetters(LetterSet letters) {
    letters.configRead = "r8c";
    letters.programRead = "r8p";
    letters.eepromRead = "r8d";
    letters.programBlank = "b8";
    letters.erase = "bD";
    letters.eepromWrite = "w8d";
    return letters;
}

// The mode letter by the power-up order, also for the device check; input dropped before and
// after it, the EEPROM exchanges only after it.
inline constexpr Opening kStandardOpening{
    .mode = ModeLetter::ByPowerUpOrder,
    .frame = {.discardAfterMode = true},
    .eeprom = {.discardBefore = false, .discardAfterMode = true},
    .identityMode = ModeLetter::ByPowerUpOrder,
    .identity = {.discardAfterMode = true},
};

} // namespace corvex::families::midrange14
