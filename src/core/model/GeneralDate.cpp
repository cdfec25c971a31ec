#include "core/model/GeneralDate.h"

#include <cstdio>

namespace corvex {

std::string generalDate(const platform::LocalTime& time) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %d:%02d:%02d", time.year, time.month, time.day,
                  time.hour, time.minute, time.second);
    return text;
}

} // namespace corvex
