#include "device/model/IniItems.h"

namespace corvex {

IniItemReader::IniItemReader(std::string_view text) : text_(text) {}

IniItemReader::IniItemReader(std::string_view text, Place at)
    : text_(text), pos_(at.offset), line_(at.line) {}

bool IniItemReader::atLineBreak() const {
    return pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r');
}

void IniItemReader::skipLineBreak() {
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n')
        ++pos_;
    ++pos_;
    ++line_;
}

IniItem IniItemReader::next() {
    while (pos_ < text_.size() && text_[pos_] == ' ')
        ++pos_;
    IniItem item;
    item.line = line_;
    if (pos_ < text_.size() && text_[pos_] == '"') {
        // A quoted item ends at its closing quote; an unclosed one at the end of its line, so
        // that a stray quote cannot swallow the rest of the file. Text after the closing quote
        // up to the next delimiter is dropped.
        const std::size_t start = ++pos_;
        while (pos_ < text_.size() && text_[pos_] != '"' && !atLineBreak())
            ++pos_;
        item.text = text_.substr(start, pos_ - start);
        while (pos_ < text_.size() && text_[pos_] != ',' && !atLineBreak())
            ++pos_;
    } else {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !atLineBreak())
            ++pos_;
        item.text = text_.substr(start, pos_ - start);
    }
    if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        // A comma that ends its line ends the line too: no empty item follows it.
        std::size_t after = pos_;
        while (after < text_.size() && text_[after] == ' ')
            ++after;
        if (after < text_.size() && (text_[after] == '\n' || text_[after] == '\r')) {
            pos_ = after;
            skipLineBreak();
        }
    } else if (atLineBreak()) {
        skipLineBreak();
    }
    return item;
}

namespace Mod_HFGrid {

std::string Tab_Expand(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (char c : line) {
        if (c == '\t')
            out.append(8, ' ');
        else
            out.push_back(c);
    }
    return out;
}

} // namespace Mod_HFGrid

namespace {

// Calls take with each word of line in turn, the words separated by runs of the characters
// for which separates is true.
template <typename Separates, typename Take>
void eachWord(std::string_view line, Separates separates, Take take) {
    std::size_t pos = 0;
    while (true) {
        while (pos < line.size() && separates(line[pos]))
            ++pos;
        if (pos >= line.size())
            return;
        const std::size_t start = pos;
        while (pos < line.size() && !separates(line[pos]))
            ++pos;
        take(line.substr(start, pos - start));
    }
}

bool isSpace(char c) {
    return c == ' ';
}

// A Tab becomes spaces: it separates words as a space does.
bool isSpaceOrTab(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

namespace Module1 {

std::optional<std::vector<std::string>> Word_Split(std::string_view line) {
    std::size_t count = 0;
    eachWord(line, isSpace, [&](std::string_view) { ++count; });
    if (count > MaxIniWords)
        return std::nullopt;
    std::vector<std::string> words;
    words.reserve(count);
    eachWord(line, isSpace, [&](std::string_view word) { words.emplace_back(word); });
    return words;
}

} // namespace Module1

const std::string& IniRow::word(std::size_t i) const {
    static const std::string empty;
    return i < words.size() ? words[i] : empty;
}

std::optional<IniRow> readRow(IniItemReader& reader) {
    return splitRow(reader.next());
}

std::optional<IniRow> splitRow(const IniItem& item) {
    // Most rows hold no Tab: they are split as they stand.
    auto words = item.text.find('\t') == std::string_view::npos
                     ? Module1::Word_Split(item.text)
                     : Module1::Word_Split(Mod_HFGrid::Tab_Expand(item.text));
    if (!words)
        return std::nullopt;
    return IniRow{std::move(*words), item.line};
}

std::optional<std::size_t> splitRowInto(const IniItem& item, std::span<std::string> words) {
    std::size_t count = 0;
    eachWord(item.text, isSpaceOrTab, [&](std::string_view word) {
        if (count < words.size())
            words[count].assign(word);
        ++count;
    });
    if (count > Module1::MaxIniWords)
        return std::nullopt;
    for (std::size_t w = count; w < words.size(); ++w)
        words[w].clear();
    return count;
}

std::optional<std::string_view> rowKey(std::string_view item) {
    // n words take at least 2n - 1 characters: a row too short to hold one word too many is
    // looked at up to the end of its first word only.
    if (item.size() < 2 * Module1::MaxIniWords + 1) {
        std::size_t start = 0;
        while (start < item.size() && isSpaceOrTab(item[start]))
            ++start;
        std::size_t end = start;
        while (end < item.size() && !isSpaceOrTab(item[end]))
            ++end;
        return item.substr(start, end - start);
    }
    std::string_view key;
    std::size_t count = 0;
    eachWord(item, isSpaceOrTab, [&](std::string_view word) {
        if (count++ == 0)
            key = word;
    });
    if (count > Module1::MaxIniWords)
        return std::nullopt;
    return key;
}

} // namespace corvex
