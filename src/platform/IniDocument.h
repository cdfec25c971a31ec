#pragma once
// An INI file held line by line, so that rewriting one value keeps everything else in the file
// (other sections, comments, unknown keys, lines that make no sense) exactly as it was.
//
// Text form. Section and key names match without regard to ASCII letter case, as the names of
// the original registry values do; a rewritten key keeps the spelling already in the file.
// A key or value is written bare when it reads back unchanged that way, else in double quotes:
//   ComNo=3
//   AsmFilePathWithFileName=/usr/bin/gpasm
//   "key = with sign"=" leading blank; and a semicolon"
//   OPEN_DIR1="line one\nline two"
// A bare text is taken literally (a backslash in it is a backslash), with the blanks around
// it dropped. Quotes are used for a text with blanks or tabs at either end, one that starts
// with a double quote, holds ";" or "#" (comment marks to other INI readers), a control
// character or bytes that are not UTF-8, and for a key that holds "=" or starts with "[".
// Inside quotes: \\ \" \n \r \t and \xHH (two hex digits, for other control characters and
// for bytes that are not UTF-8); every other character stands for itself, Japanese text
// included. So any text round-trips; only the empty key cannot be stored.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvex::platform {

class IniDocument {
public:
    IniDocument() = default;
    // Reads a file's text. Nothing in it is an error: a line that is no section header, key
    // line, comment or blank line is kept as it is and otherwise ignored.
    explicit IniDocument(std::string_view text);

    // The value of the first line for key in a section of that name.
    std::optional<std::string> get(std::string_view section, std::string_view key) const;
    // Sets the value of key, adding the key (and the section) when missing. False, and no
    // change, for a key that cannot be stored.
    bool set(std::string_view section, std::string_view key, std::string_view value);
    // The file's text, with the line ends it had (LF for a new file).
    std::string text() const;

private:
    enum class Kind { Other, Section, Entry };
    struct Line {
        std::string raw;
        Kind kind = Kind::Other;
        std::string name; // section name or key
        std::string value;
    };
    static Line parseLine(std::string raw);

    std::vector<Line> lines_;
    std::string bom_;
    std::string lineEnd_ = "\n";
};

} // namespace corvex::platform
