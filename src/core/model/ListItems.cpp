#include "core/model/ListItems.h"

namespace corvex {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool endsLine(char c) {
    return c == '\r' || c == '\n';
}

// The line ends in text[from, to): CR LF, a lone CR and a lone LF each end one line.
int lineEnds(std::string_view text, std::size_t from, std::size_t to) {
    int count = 0;
    for (std::size_t i = from; i < to; ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++count;
    return count;
}

} // namespace

std::vector<ListItem> listItems(std::string_view text) {
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    std::vector<ListItem> items;
    std::size_t pos = 0;
    int line = 1;
    const std::size_t size = text.size();
    while (pos < size) {
        while (pos < size && isBlank(text[pos]))
            ++pos;
        const std::size_t start = pos;
        std::string_view item;
        const bool quoted = pos < size && text[pos] == '"';
        if (quoted) {
            const std::size_t close = text.find('"', pos + 1);
            const std::size_t end = close == std::string_view::npos ? size : close;
            item = text.substr(pos + 1, end - pos - 1);
            pos = end == size ? size : end + 1;
            while (pos < size && text[pos] != ',' && !endsLine(text[pos]))
                ++pos;
        } else {
            while (pos < size && text[pos] != ',' && !endsLine(text[pos]))
                ++pos;
            std::size_t end = pos;
            while (end > start && isBlank(text[end - 1]))
                --end;
            item = text.substr(start, end - start);
        }
        items.push_back({line, item});
        // A quoted item may run over line ends; the next item starts after them. Any other
        // item ends at the first line end.
        if (quoted)
            line += lineEnds(text, start, pos);
        if (pos < size) {
            const char delimiter = text[pos++];
            if (delimiter == '\r' && pos < size && text[pos] == '\n')
                ++pos;
            if (endsLine(delimiter))
                ++line;
        }
    }
    return items;
}

} // namespace corvex
