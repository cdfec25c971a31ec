#pragma once
// The modules of the PIC16F877 template, by module name: the PIC16F87x and PIC16F87xA chips,
// the board's own firmware modules set in its socket (a PIC16F877 or PIC16F877A that the
// board's firmware HEX file programs like any chip), and the PIC16F785, PIC16F716 and
// PIC16F7x7 chips, whose modules add a set-up of the device panel and a second protection
// release that takes the calibration words.

#include "families/midrange14/Profile.h"

namespace corvex::families::midrange14 {

// PIC16F873, PIC16F874, PIC16F876, PIC16F877.
extern const Profile PIC16F877;
// PIC16F873A, PIC16F874A, PIC16F876A, PIC16F877A: the "w" "G" "e" and "w" "F" "c" writes and
// a three-step chip erase.
extern const Profile PIC16F877A;
// "QX-BRD877": the board's letter set ("8", "D") and its own module check.
extern const Profile QXBRD877;
// "QX-BRD877A": the board's letter set, the "w" "7" "e" and "w" "6" "c" writes, three erase
// steps.
extern const Profile QXBRD877A;

// PIC16F785, PIC16HV785: two calibration words written from the selectors, data EEPROM.
extern const Profile PIC16F785;
// PIC16F716: the PIC16F785's exchanges with other writes, eight configuration words written,
// no data EEPROM.
extern const Profile PIC16F716;
// PIC16F737, PIC16F747, PIC16F767, PIC16F777: two configuration words written paced without
// requests, neither data EEPROM nor calibration words.
extern const Profile PIC16F7X7;

} // namespace corvex::families::midrange14
