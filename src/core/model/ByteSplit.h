#pragma once
// Splitting numbers into the bytes sent to the board, most significant byte first. Values are
// split as two's complement, so negative values give their complement bytes. A value that
// cannot be taken as the integer type gives nothing, and the caller keeps what it had.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace corvex::Vb_common {

// {hi, lo} of the value taken as a 16-bit integer (fraction rounded half to even); nothing
// for a value outside -32768 to 32767 or a text that is empty or not a number.
std::optional<std::array<std::uint8_t, 2>> Int_To_Byte(double value);
std::optional<std::array<std::uint8_t, 2>> Int_To_Byte(std::string_view text);

// {b3, b2, b1, b0} of the value taken as a 32-bit integer; nothing when it cannot be.
std::optional<std::array<std::uint8_t, 4>> Long_To_Byte(double value);
std::optional<std::array<std::uint8_t, 4>> Long_To_Byte(std::string_view text);

// {b7, ..., b0} of the value in the fixed-point currency form: value times 10000, rounded
// half to even, as a 64-bit integer. Nothing when the text is empty or not a number or the
// value is beyond that form's range.
std::optional<std::array<std::uint8_t, 8>> Cur_To_Byte(double value);
std::optional<std::array<std::uint8_t, 8>> Cur_To_Byte(std::string_view text);

} // namespace corvex::Vb_common
