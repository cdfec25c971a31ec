#pragma once
// How device6.ini is cut into items and words. The file is read as the original program's
// delimited-text input reads it: an item ends at a comma or a line break, spaces before it are
// skipped, and an item that begins with a double quote runs to the closing quote (commas inside
// do not split it). Each item is then treated as a row of its own: Tabs become eight spaces and
// the row is cut into words at runs of spaces.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvex {

struct IniItem {
    std::string_view text; // within the reader's text
    int line = 0;          // 1-based line of the file where the item starts
};

class IniItemReader {
public:
    // Where a reader stands: the offset of the next item and its line.
    struct Place {
        std::size_t offset = 0;
        int line = 1;
    };

    // text is UTF-8; it must outlive the reader.
    explicit IniItemReader(std::string_view text);
    // A reader that goes on from where another reader of the same text stood.
    IniItemReader(std::string_view text, Place at);
    bool atEnd() const { return pos_ >= text_.size(); }
    // The line the next item starts on.
    int line() const { return line_; }
    Place place() const { return {pos_, line_}; }
    // The next item. Only to be called while !atEnd().
    IniItem next();

private:
    bool atLineBreak() const;
    void skipLineBreak();

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

namespace Mod_HFGrid {
// The item with every Tab replaced by eight spaces.
std::string Tab_Expand(std::string_view line);
} // namespace Mod_HFGrid

namespace Module1 {
// A row holds at most this many words (the original's Ini_Words, indexes 0 to 64).
inline constexpr std::size_t MaxIniWords = 65;
// The words of the row: trimmed, cut at runs of spaces (only the ASCII space separates). An
// empty row gives no words. nullopt when the row has more than MaxIniWords words.
std::optional<std::vector<std::string>> Word_Split(std::string_view line);
} // namespace Module1

// One item as a row of words.
struct IniRow {
    std::vector<std::string> words;
    int line = 0;
    // Word i, or the empty text past the last word.
    const std::string& word(std::size_t i) const;
};

// Reads the next item (the reader must not be at its end), expands its Tabs and splits it.
// nullopt when the row has more than Module1::MaxIniWords words.
std::optional<IniRow> readRow(IniItemReader& reader);
// The same of an item already read.
std::optional<IniRow> splitRow(const IniItem& item);

// The same split into a table of words that is used again row after row: words[i] holds word
// i of the row, or the empty text past its last word (words beyond the table are dropped). The
// number of words of the row, or nullopt when it has more than Module1::MaxIniWords.
std::optional<std::size_t> splitRowInto(const IniItem& item, std::span<std::string> words);

// Word 0 of the item's row (the empty text for a row without words), as readRow would give
// it, without storing any word: a pass that looks for a few keys reads the other rows with it.
// nullopt when the row has more than Module1::MaxIniWords words.
std::optional<std::string_view> rowKey(std::string_view item);

} // namespace corvex
