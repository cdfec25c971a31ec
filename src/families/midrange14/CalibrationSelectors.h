#pragma once
// The calibration words of the 14-bit flash families with factory trims in configuration space
// and the drop-down lists that edit their fields: the oscillator trim FCAL (7-bit two's
// complement, bits 12-6 of calibration word 1), the power-on and brown-out reset trims POR and
// BOR (bits 5-3 or 4-3 and 2-0) and, in a second calibration word, the wake-up and low-voltage
// detect trims WUR (bits 5-3) and LVD (bits 2-0), or LVD alone (bits 2-0).
//
// An item of a list spells its field value with its leading base-2 digits ("010", "11 (最大値)");
// an FCAL item with a signed decimal number ("+63 (最大値)", "-1").

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvex::families::midrange14 {

// A list of the selectors: its items and how many leading digits spell a value.
struct SelectorList {
    std::span<const std::string_view> items;
    std::size_t digits;
};

// "111 (最大値)" ... "011 (最小値)": a 3-bit field, the centre values 4 and 0 in the middle.
extern const SelectorList kEightStep;
// "111 (最大値)" ... "001 (最小値)": BOR of the PIC16F684 and PIC16F688, without "000".
extern const SelectorList kSevenStepBor;
// "11 (最大値)" ... "00 (最小値)": the two-bit POR of the PIC16F684 and PIC16F688.
extern const SelectorList kFourStepPor;

// The 128 FCAL items, +63 down to -64 ("+0  (中央値)" at index 63).
std::vector<std::string> fcalItems();
inline constexpr int kFcalCentreIndex = 63;

// The field value an item's text spells: its leading digits in base 2; 0 when they are not
// all binary digits or the text is shorter.
int fieldOfItem(const SelectorList& list, std::string_view text);
// The index of the item that spells value; nullopt when the list has none.
std::optional<int> indexOfField(const SelectorList& list, int value);

// The FCAL field of an item's text: its first three characters as a signed decimal number,
// in 7-bit two's complement (-1 gives 0x7F); 0 for a text that starts with no number.
int fcalOfItem(std::string_view text);
// The FCAL item index of a field value (0 to 127).
int fcalIndexOf(int field);

// Which POR and BOR fields calibration word 1 has, with their lists.
enum class PorBor {
    None,      // FCAL only: the low bits are the family's constant
    ThreeBit,  // POR bits 5-3, BOR bits 2-0, both eight-step lists
    TwoBitPor, // POR bits 4-3 (four-step list), BOR bits 2-0 (seven-step list), bit 5 zero
};

struct Calibration1 {
    int fcal = 0; // 0 to 127
    int por = 0;
    int bor = 0;
};

struct Calibration2 {
    int wur = 0; // 0 to 7
    int lvd = 0;
};

// Calibration word 1: bit 13 set, FCAL, POR and BOR; fill gives bits 5-0 of a word without
// POR and BOR fields.
std::uint16_t calibrationWord1(const Calibration1& fields, std::uint16_t fill);
Calibration1 calibrationFields1(std::uint16_t word, PorBor layout);
// Which fields calibration word 2 has.
enum class Word2 {
    None,         // no second calibration word
    WakeUpAndLvd, // bits 13-6 set, WUR bits 5-3, LVD bits 2-0
    LvdOnly,      // bits 13-3 set, LVD bits 2-0
};

// Calibration word 2 of the layout; a field the layout lacks is ignored when composing and 0
// when decoding.
std::uint16_t calibrationWord2(const Calibration2& fields, Word2 layout);
Calibration2 calibrationFields2(std::uint16_t word, Word2 layout);

} // namespace corvex::families::midrange14
