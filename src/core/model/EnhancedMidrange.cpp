#include "core/model/EnhancedMidrange.h"

#include <algorithm>

namespace corvex {

bool isEnhancedMidrange(std::string_view name) {
    if (!name.starts_with("PIC12") && !name.starts_with("PIC16"))
        return false;
    name.remove_prefix(5);
    if (name.starts_with("LF"))
        name.remove_prefix(2);
    else if (name.starts_with("F"))
        name.remove_prefix(1);
    else
        return false;
    return name.size() == 4 && name.front() == '1' &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace corvex
