#pragma once
// The modules of the 14-bit flash template, by module name.

#include "families/midrange14/Profile.h"

namespace corvex::families::midrange14 {

// PIC16F631, PIC16F677, PIC16F684, PIC16F685, PIC16F687, PIC16F688, PIC16F689, PIC16F690.
extern const Profile PIC16F6XX;
// PIC12F635, PIC16F636, PIC16F639: a second calibration word with WUR and LVD.
extern const Profile PIC1XF63X;
// PIC12F609, PIC12F615, PIC16F610, PIC16F616 and their high-voltage parts: FCAL only.
extern const Profile PIC12F609;
// PIC12F683: 16-word configuration reads, the chip's calibration word never written.
extern const Profile PIC12F683;
// PIC16F882, PIC16F883, PIC16F884, PIC16F886, PIC16F887: configuration word 2 and a
// calibration word.
extern const Profile PIC16F88X;
// "QX-BRD887": the PIC16F88X with the letters of the board's own firmware module.
extern const Profile QXBRD887;
// PIC16F913, PIC16F914, PIC16F916, PIC16F917, PIC16F946: two calibration words.
extern const Profile PIC16F91X;
// PIC16(L)F1933, 1934, 1936, 1937, the enhanced midrange devices at 0x8000 on the PIC16F88X's
// configuration space; the blank check and the device panel of the whole family.
extern const Profile PIC16F19xx;
// PIC12(L)F1822, PIC16(L)F1823 to 1829: PIC16F19xx's procedures as a module of their own.
extern const Profile PIC1XF18XX;
// PIC16(L)F1938, 1939: program memory taken in 16-byte chunks, configuration word 2 compared
// in full.
extern const Profile PIC16F1939;

} // namespace corvex::families::midrange14
