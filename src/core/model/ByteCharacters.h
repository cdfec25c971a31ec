#pragma once
// How a byte shows as a character in the buffer views and the EEPROM editor: as its character
// of the Japanese code page 932 (ASCII, and the half-width katakana 0xA1 to 0xDF) in UTF-8, or
// as the half-width middle dot "･" where the rule in force shows no character for it.

#include <cstdint>
#include <string>
#include <string_view>

namespace corvex {

// "･" (U+FF65): the stand-in of a byte without a shown character.
inline constexpr std::string_view NoCharacter = "\xEF\xBD\xA5";

enum class ByteCharacters {
    // 0x20 to 0x7E: the buffer views and the editor's character box on a selection.
    Printable,
    // 0x21 to 0x7F and 0xA0 to 0xDF, less the double quote and the comma: the editor's
    // character column as it is filled.
    GridFill,
    // 0x20 to 0x7F and 0xA0 to 0xDF: the editor's character box and column after an edit.
    Edited,
};

// Whether the Printable rule shows b as itself (it shows every other byte as NoCharacter).
constexpr bool printableByte(std::uint8_t b) {
    return b >= 0x20 && b <= 0x7E;
}

// b's character in UTF-8 by the rule, or NoCharacter. 0xA0, which the code page leaves
// without a character, shows as NoCharacter under every rule.
std::string byteCharacter(std::uint8_t b, ByteCharacters rule);
// Appends b's character by the rule to out, as the views' lines are built: a byte shown as
// itself or as NoCharacter makes no string of its own.
void appendByteCharacter(std::string& out, std::uint8_t b, ByteCharacters rule);

} // namespace corvex
