#pragma once
// Numbers typed by users and read from device6.ini: "0X" hexadecimal, "0B" binary, else
// decimal.

#include <cstdint>
#include <string_view>

namespace corvex::Vb_common {

// The value of text as a 32-bit signed integer: after "0X" (any letter case) hexadecimal
// digits, after "0B" binary digits, the prefix alone giving 0; anything else a decimal number
// (blanks around it allowed, a fraction rounded half to even). -1 for a character that is not
// a digit of the base, a value beyond 31 bits, or a text that is not a number; a stored -1
// therefore cannot be told from a failure, as callers expect.
std::int32_t Str_To_Val(std::string_view text);

} // namespace corvex::Vb_common
