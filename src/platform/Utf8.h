#pragma once
// UTF-8 checks shared by the readers and writers of text files.

#include <cstddef>
#include <string>
#include <string_view>

namespace corvex::platform {

// Length of the well-formed UTF-8 sequence that starts at text[pos] (1 to 4), or 0 when the
// bytes there are not one: a stray continuation byte, a truncated sequence, an overlong form,
// a surrogate or a code point above U+10FFFF.
std::size_t utf8SequenceLength(std::string_view text, std::size_t pos);

bool isValidUtf8(std::string_view text);

// Characters (code points) of UTF-8 text: every byte but a continuation byte (10xxxxxx) begins
// one. Counted eight bytes at a time: the views count texts of a megabyte at every write.
std::size_t utf8CharacterCount(std::string_view text);

// U+FFFD, the stand-in for bytes that cannot be decoded.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

} // namespace corvex::platform
