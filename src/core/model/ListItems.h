#pragma once
// A text file read the way a list-input statement reads it: an item ends at a line end or a
// comma, leading blanks are skipped, a double-quoted item is taken without its quotes. Each
// item keeps the number of the file line it starts on, so that messages name the lines a
// user sees in an editor. A UTF-8 byte-order mark at the start is not part of the text.

#include <string_view>
#include <vector>

namespace corvex {

struct ListItem {
    int line = 0; // the file line the item starts on, from 1
    std::string_view text;
};

std::vector<ListItem> listItems(std::string_view text);

} // namespace corvex
