#pragma once
// The two long replies the reading and the verification share, with the percentage progress
// display running while they come and switched off after them.

#include "app/App.h"
#include "families/pic18/Profile.h"
#include "link/wire/ExchangeRun.h"

#include <cstddef>
#include <cstdint>

namespace corvex::families::pic18 {

// Program memory from address 0 by the sheet's read row: sent asks for that many bytes, of
// which the chunks covering taken are read; the progress runs up to progressMax.
link::Outcome programReply(App& app, const Profile& profile, std::uint32_t sent,
                           std::uint32_t taken, double progressMax);

// count bytes of data EEPROM from location 0 and the end mark, by the sheet's read row.
link::Outcome eepromReply(App& app, const Profile& profile, std::size_t count);

} // namespace corvex::families::pic18
