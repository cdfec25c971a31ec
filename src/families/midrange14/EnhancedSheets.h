#pragma once
// The modules of the enhanced midrange devices on the 14-bit flash engine: configuration space
// at 0x8000 with the four ID words, the device ID in word 6, configuration words 1 and 2 in
// words 7 and 8, the calibration word 9; the EEPROM erased and written by areas.

#include "families/midrange14/Profile.h"

namespace corvex::families::midrange14 {

// PIC16(L)F1933, 1934, 1936, 1937; the blank check and the device panel of the whole family.
extern const Profile PIC16F19xx;
// PIC12(L)F1822, PIC16(L)F1823 to 1829: PIC16F19xx's procedures with their own identity table.
extern const Profile PIC1XF18XX;
// PIC16(L)F1938, 1939: program memory taken in 16-byte chunks, configuration word 2 compared
// in full.
extern const Profile PIC16F1939;

} // namespace corvex::families::midrange14
