#include "core/model/GeneralDate.h"

#include <cstdio>

namespace corvex {

std::string generalDate(const platform::LocalTime& time) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d ", time.year, time.month, time.day);
    return text + timeOfDay(time);
}

std::string timeOfDay(const platform::LocalTime& time) {
    char text[48];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", time.hour, time.minute, time.second);
    return text;
}

} // namespace corvex
