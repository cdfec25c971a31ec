#pragma once
// Input text files in the program's own encoding. Files the program ships are UTF-8; files
// made for the Windows original (device6.ini, sources, lists) are in its ANSI code page,
// CP932 (Shift-JIS as Windows writes it).

#include <optional>
#include <string>
#include <string_view>

namespace corvex::platform {

// The bytes of a text file as UTF-8: valid UTF-8 as it stands, anything else read as CP932.
// A leading UTF-8 byte-order mark is dropped.
std::string decodeTextFile(std::string_view bytes);

// decodeTextFile of the whole file at path; nothing when it cannot be read.
std::optional<std::string> readTextFile(const std::string& path);

// CP932 bytes as UTF-8; a byte sequence that CP932 does not define becomes U+FFFD.
std::string cp932ToUtf8(std::string_view bytes);

} // namespace corvex::platform
