#pragma once
// When a file was last changed, in the local calendar (shown beside a chosen file).

#include "platform/Clock.h"

#include <optional>
#include <string>

namespace corvex::platform {

// nullopt when there is nothing at path or it cannot be looked at.
std::optional<LocalTime> modifiedLocalTime(const std::string& path);

} // namespace corvex::platform
