#include "core/model/EqualSplit.h"

#include <algorithm>

namespace corvex::Vb_common {

SplitWords Equal_Split(std::string_view text) {
    std::string line(text);
    if (const auto eq = line.find('='); eq != std::string::npos)
        line.replace(eq, 1, " = ");
    SplitWords words;
    std::size_t next = 0;
    std::size_t pos = 0;
    while (next < words.size()) {
        pos = line.find_first_not_of(' ', pos);
        if (pos == std::string::npos)
            break;
        const std::size_t end = std::min(line.find(' ', pos), line.size());
        words[next++] = line.substr(pos, end - pos);
        pos = end;
    }
    return words;
}

} // namespace corvex::Vb_common
