#pragma once
// The ID word editors of the device panel: Text_ID, the short form of the ID (one hex digit
// per ID word of a 12/14-bit device, one per ID byte of a PIC18 device), and Text_ID1 to
// Text_ID4, the four 14-bit ID words in full. What the handlers of frmMain compute from the
// texts; the handlers themselves are in device/ops/IdEditorHandlers.cpp.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvex {

// Devices whose Text_ID stays in step with Text_ID1 to Text_ID4 (the name in Combo_device,
// compared exactly).
bool isLinkedIdDevice(std::string_view deviceName);

// The first four characters of text with every character that is not a hex digit (and every
// missing one) replaced by "0"; letter case is kept.
std::string Hex_Check(std::string_view text);

// text with its ASCII letters in upper case.
std::string upperAscii(std::string_view text);

// Text_ID as a text box may hold it: only the hex digits of text, upper-cased. Keys are
// filtered before they reach the box; this keeps a paste from bringing anything else.
std::string idDigitsOnly(std::string_view text);

// A text box's text and selection, in characters.
struct TextEdit {
    std::string text;
    int selStart = 0;
    int selLength = 0;
};

// What a key press does to Text_ID: a hex digit (a to f upper-cased) replaces the selection,
// or goes in at the caret, and the caret follows it; Backspace removes the character before
// the selection start (the selection itself stays). Any other key changes nothing (nullopt).
// maxLength (0: none) keeps the text within the box's limit, as the box does for typing.
std::optional<TextEdit> idKeyEdit(const TextEdit& before, int keyAscii, int maxLength);

// Word box k (1 to 4) of a linked device after Text_ID changed to four characters: the box's
// first three characters and digit k of Text_ID, upper-cased.
std::string linkedWordText(std::string_view box, std::string_view textId, int k);

// Text_ID after a change of word box k: digit k replaced by the box's last character,
// upper-cased.
std::string idWithWordDigit(std::string_view textId, std::string_view box, int k);

// A 14-bit ID word never exceeds 3FFF: the first digit keeps its two low bits.
std::string limitTo14Bits(std::string_view box);

// A word box left by the focus: padded with "0" on the left to four characters, upper-cased.
std::string paddedWord(std::string_view box);

// The value of the first four characters of a padded word box (a character that is not a hex
// digit counts 0).
std::uint16_t wordBoxValue(std::string_view padded);

// Text_ID of a 12/14-bit device left by the focus: padded with "0" on the left to four
// characters.
std::string paddedShortId(std::string_view textId);

// The ID words (CFG_Image bytes 0 to 7) stored from a padded Text_ID of a 12/14-bit device:
// 0x3FF0 + digit, or 0x0000 + digit for the keys "12C5", "5X28", "5X18". Nothing for "FFFF",
// which keeps the words as they are.
std::optional<std::array<std::uint8_t, 8>> idImageBytes(std::string_view padded,
                                                        std::string_view PGM_TYPE);

// Text_ID of a PIC18 device left by the focus: the last eight characters of "00000000" & text.
std::string paddedPic18Id(std::string_view textId);

// The eight PIC18 ID bytes (ID_Buffer 0 to 7), one per digit of the padded text.
std::array<std::uint8_t, 8> pic18IdBytes(std::string_view padded);

// The status-line tips of the ID boxes: Text_ID for the selected device, word box k.
std::string_view textIdTip(std::string_view deviceName);
std::string wordBoxTip(int k);

} // namespace corvex
