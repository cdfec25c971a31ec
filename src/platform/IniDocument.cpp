#include "platform/IniDocument.h"

#include "platform/Utf8.h"

#include <algorithm>

namespace corvex::platform {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

bool sameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Reads a quoted text that starts at text[pos] (a double quote) and moves pos past its
// closing quote. Nothing when it is not well formed.
std::optional<std::string> readQuoted(std::string_view text, std::size_t& pos) {
    std::string out;
    for (std::size_t i = pos + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            pos = i + 1;
            return out;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case '"':
            out += '"';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'x': {
            if (i + 2 >= text.size())
                return std::nullopt;
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool needsQuotes(std::string_view text, bool isKey) {
    if (text.empty())
        return false;
    if (kBlanks.find(text.front()) != std::string_view::npos ||
        kBlanks.find(text.back()) != std::string_view::npos || text.front() == '"')
        return true;
    if (isKey && (text.front() == '[' || text.find('=') != std::string_view::npos))
        return true;
    if (text.find_first_of(";#") != std::string_view::npos || !isValidUtf8(text))
        return true;
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

std::string encoded(std::string_view text, bool isKey) {
    if (!needsQuotes(text, isKey))
        return std::string(text);
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (std::size_t pos = 0; pos < text.size();) {
        const char c = text[pos];
        const auto byte = static_cast<unsigned char>(c);
        const std::size_t length = utf8SequenceLength(text, pos);
        if (length > 1) {
            out.append(text.substr(pos, length));
            pos += length;
            continue;
        }
        ++pos;
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (length == 0 || byte < 0x20 || byte == 0x7F) {
                out += "\\x";
                out += kDigits[byte >> 4];
                out += kDigits[byte & 0x0F];
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

} // namespace

IniDocument::IniDocument(std::string_view text) {
    if (text.starts_with(kBom)) {
        bom_ = kBom;
        text.remove_prefix(kBom.size());
    }
    const auto firstBreak = text.find('\n');
    if (firstBreak != std::string_view::npos && firstBreak > 0 && text[firstBreak - 1] == '\r')
        lineEnd_ = "\r\n";
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (raw.ends_with('\r'))
            raw.remove_suffix(1);
        lines_.push_back(parseLine(std::string(raw)));
    }
}

IniDocument::Line IniDocument::parseLine(std::string raw) {
    Line line;
    line.raw = std::move(raw);
    const std::string_view text = trimmed(line.raw);
    if (text.empty() || text.front() == ';' || text.front() == '#')
        return line;
    if (text.front() == '[') {
        const auto close = text.find(']');
        if (close != std::string_view::npos) {
            line.kind = Kind::Section;
            line.name = trimmed(text.substr(1, close - 1));
        }
        return line;
    }
    std::size_t pos = 0;
    if (text.front() == '"') {
        auto key = readQuoted(text, pos);
        if (!key)
            return line;
        pos = text.find_first_not_of(kBlanks, pos);
        if (pos == std::string_view::npos || text[pos] != '=')
            return line;
        line.name = std::move(*key);
    } else {
        pos = text.find('=');
        if (pos == std::string_view::npos)
            return line;
        line.name = trimmed(text.substr(0, pos));
    }
    if (line.name.empty())
        return line;
    const std::string_view rest = trimmed(text.substr(pos + 1));
    std::size_t end = 0;
    std::optional<std::string> quoted;
    if (!rest.empty() && rest.front() == '"')
        quoted = readQuoted(rest, end);
    line.value = (quoted && end == rest.size()) ? std::move(*quoted) : std::string(rest);
    line.kind = Kind::Entry;
    return line;
}

std::optional<std::string> IniDocument::get(std::string_view section, std::string_view key) const {
    bool inSection = false;
    for (const auto& line : lines_) {
        if (line.kind == Kind::Section)
            inSection = sameName(line.name, section);
        else if (inSection && line.kind == Kind::Entry && sameName(line.name, key))
            return line.value;
    }
    return std::nullopt;
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    if (key.empty())
        return false;
    bool inSection = false;
    bool inFirstSection = false;
    std::optional<std::size_t> insertAt; // after the last key of the first such section
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        if (line.kind == Kind::Section) {
            inSection = sameName(line.name, section);
            inFirstSection = inSection && !insertAt;
            if (inFirstSection)
                insertAt = i + 1;
        } else if (inSection && line.kind == Kind::Entry) {
            if (sameName(line.name, key)) {
                line.raw = encoded(line.name, true) + "=" + encoded(value, false);
                line.value = value;
                return true;
            }
            if (inFirstSection)
                insertAt = i + 1;
        }
    }
    Line entry;
    entry.kind = Kind::Entry;
    entry.name = key;
    entry.value = value;
    entry.raw = encoded(key, true) + "=" + encoded(value, false);
    if (insertAt) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*insertAt), std::move(entry));
        return true;
    }
    if (!lines_.empty() && !trimmed(lines_.back().raw).empty())
        lines_.push_back(Line{});
    Line header;
    header.kind = Kind::Section;
    header.name = section;
    header.raw = "[" + std::string(section) + "]";
    lines_.push_back(std::move(header));
    lines_.push_back(std::move(entry));
    return true;
}

std::string IniDocument::text() const {
    std::string out = bom_;
    for (const auto& line : lines_)
        out += line.raw + lineEnd_;
    return out;
}

} // namespace corvex::platform
