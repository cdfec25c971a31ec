#include "families/midrange14/AreaReply.h"

#include "app/App.h"
#include "families/midrange14/Exchange14.h"
#include "link/ops/ReplyProgress.h"

#include <algorithm>
#include <chrono>

namespace corvex::families::midrange14 {

namespace {

// Program memory: 10 s without a new byte.
constexpr link::Exchange programRead(const Profile& sheet) {
    return areaRead(sheet, sheet.letters.programRead, sheet.opening.frame,
                    link::Bound::idle(std::chrono::seconds(10)));
}

link::Outcome readArea(App& app, const Profile& sheet, const link::Exchange& row,
                       std::size_t count) {
    const link::Outcome reply = runExchange(app, sheet, row,
                                            {.args = {static_cast<std::uint32_t>(count)},
                                             .progress = link::replyProgress(app, 2 * count + 1)});
    link::progressOff(app);
    return reply;
}

// A count that fits its buffer, two bytes a word or location.
std::size_t fitting(std::int32_t count, std::size_t bufferBytes) {
    return count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), bufferBytes / 2);
}

} // namespace

std::size_t programWords(const App& app) {
    return fitting(app.device.values.PGM_SIZE_WORD, app.buffers.PGM_Buffer.size());
}

std::size_t eepromLocations(const App& app) {
    return fitting(app.device.values.EEPROM_BYTE, app.buffers.EE_Buffer.size());
}

link::Outcome programReply(App& app, const Profile& sheet, std::size_t words) {
    return readArea(app, sheet, programRead(sheet), words);
}

link::Outcome eepromReply(App& app, const Profile& sheet, std::size_t locations) {
    return readArea(app, sheet, eepromRead(sheet), locations);
}

} // namespace corvex::families::midrange14
