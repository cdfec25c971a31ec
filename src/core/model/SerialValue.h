#pragma once
// The serial-number settings' numbers. The serial value is a fixed-point number with four
// decimal places: a signed 64-bit count of ten-thousandths (±922337203685477.5807). Its boxes
// show it in decimal or in hexadecimal; the bytes a step writes are those of its integer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvex {

using FixedPoint = std::int64_t; // ten-thousandths

inline constexpr FixedPoint FixedPointOne = 10000;

// A decimal text (blanks around it, a sign, a fraction, an exponent) as a fixed-point value,
// the fraction rounded to four places, halves to the even one. Nothing for a text that is no
// number or a value beyond the range.
std::optional<FixedPoint> fixedPointValue(std::string_view text);

// The decimal text of a fixed-point value, without trailing zeros of the fraction: "100",
// "-2.5".
std::string fixedPointText(FixedPoint value);

// The value rounded to an integer, halves to the even one.
std::int64_t fixedPointInteger(FixedPoint value);

// a + b, or nothing when the sum leaves the range.
std::optional<FixedPoint> fixedPointSum(FixedPoint a, FixedPoint b);

// One to eight hexadecimal digits (either letter case) as an unsigned number.
std::optional<std::uint32_t> unsignedHexValue(std::string_view text);

// A box's text in the display radix as a fixed-point value; nothing when it is no number.
std::optional<FixedPoint> serialBoxValue(std::string_view text, bool hexadecimal);

// The radix switch of one box: the hexadecimal form of a decimal text (its value rounded to an
// integer, 0 to 7FFFFFFF), or the decimal form of a hexadecimal text. Nothing when the text
// has no such form; the box then keeps its text.
std::optional<std::string> hexadecimalForm(std::string_view decimalText);
std::optional<std::string> decimalForm(std::string_view hexadecimalText);

// The number a count box starts with, as the program reads counts: blanks, a sign, digits and
// a fraction up to the first other character; 0 when there is none.
double leadingDecimal(std::string_view text);

// The low bytes of the integer of value, most significant first, as two upper-case hexadecimal
// digits each separated by ":": four for a byte count of 4 or more, none below 1.
std::string serialBytesText(FixedPoint value, int byteCount);

// The end address of the write: the start address (hexadecimal, the empty text counting 0)
// plus the byte count (a count box's number), in upper-case hexadecimal digits. Nothing when
// the start address is no hexadecimal number.
std::optional<std::string> serialEndAddress(std::string_view start, std::string_view count);

// The key filters of the boxes: the key, the key made upper case, or 1 for a refused key.
int serialDataKey(int keyAscii, bool hexadecimal); // start value and increment
int serialAddressKey(int keyAscii);                // start address
int serialCountKey(int keyAscii);                  // byte count

} // namespace corvex
