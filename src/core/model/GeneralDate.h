#pragma once
// The date and time as the program writes them into its logs: the general date form of a
// Japanese desktop, "2026/01/05 9:03:07" (year, month and day with "/", the hour without a
// leading zero).

#include "platform/Clock.h"

#include <string>

namespace corvex {

std::string generalDate(const platform::LocalTime& time);
// The time part of it: "9:03:07".
std::string timeOfDay(const platform::LocalTime& time);

} // namespace corvex
