#pragma once
// The results of a run's areas joined in the order program memory, data EEPROM, configuration
// space, as the runs judge, show and log them. A module without any EEPROM step joins two.

#include "families/midrange14/Profile.h"

#include <string>
#include <string_view>

namespace corvex::families::midrange14 {

inline std::string joinedResults(const Profile& profile, std::string_view program,
                                 std::string_view eeprom, std::string_view config) {
    std::string joined(program);
    if (profile.eeprom != EepromReach::None)
        joined += eeprom;
    return joined += config;
}

// Whether the joined blank-check results say the chip is blank.
inline bool joinedBlank(const Profile& profile, std::string_view joined) {
    if (profile.eeprom == EepromReach::None)
        return joined == "YBYB";
    return joined == "YB--YB" || joined == "YBYBYB";
}

} // namespace corvex::families::midrange14
