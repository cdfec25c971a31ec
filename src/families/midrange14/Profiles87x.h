#pragma once
// The modules of the PIC16F877 template, by module name: the PIC16F87x and PIC16F87xA chips,
// and the board's own firmware modules set in its socket (a PIC16F877 or PIC16F877A that the
// board's firmware HEX file programs like any chip).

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

} // namespace corvex::families::midrange14
