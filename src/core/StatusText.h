#pragma once
// How a status message is shown. Callers mark an error by starting the message with "RED"
// or " RED" (any letter case), which is cut off, or with "<<注意>>", which stays; all three show
// in red. About two thousand call sites rely on these marks.

#include <string>
#include <string_view>

namespace corvex {

struct StatusText {
    std::string text; // the message without its mark, a blank, and the extra part
    bool red = false;
};

StatusText statusText(std::string_view message, std::string_view extra);

} // namespace corvex
