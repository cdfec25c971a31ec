#pragma once
// Where the firmware warning sends the user for new firmware and update instructions: the
// project's own page (the board firmware update section of the user guide).

#include <string_view>

namespace corvex::link {

inline constexpr std::string_view kSupportPage =
    "https://corvex-writer.github.io/docs/firmware-update.html";

} // namespace corvex::link
