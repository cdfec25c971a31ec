#include "families/midrange14/AreaReply.h"

#include "app/App.h"
#include "core/ops/PIC18_MODULE_Progress.h"
#include "families/midrange14/Exchanges.h"
#include "link/ops/ReplyProgress.h"

#include <algorithm>
#include <chrono>

namespace corvex::families::midrange14 {

namespace {

// Program memory: the whole reply with 10 s without a new byte, or 3 s for each chunk from
// the one before.
constexpr link::Exchange programRead(const Profile& sheet) {
    using std::chrono::seconds;
    return areaRead(sheet.letters.programRead, sheet.opening.frame, sheet.readFrame,
                    sheet.readFrame == ReadFrame::Chunks ? link::Bound::total(seconds(3))
                                                         : link::Bound::idle(seconds(10)));
}

link::Outcome readArea(App& app, const Profile& sheet, const link::Exchange& row,
                       std::size_t count) {
    const link::Outcome reply = runExchange(app, sheet, row,
                                            {.args = {static_cast<std::uint32_t>(count)},
                                             .progress = link::replyProgress(app, 2 * count + 1)});
    link::progressOff(app);
    return reply;
}

// Chunk by chunk, the progress in percent of two bytes more than the words.
link::Outcome readChunks(App& app, const Profile& sheet, std::size_t words) {
    const auto maximum = static_cast<double>(2 * (words + 1));
    const link::Outcome reply = runExchange(
        app, sheet, programRead(sheet),
        {.args = {static_cast<std::uint32_t>(words)},
         .progress = [&app, maximum](std::size_t taken) {
             PIC18_MODULE::msgProgressBar_Change(app, "ON", 0, maximum, static_cast<double>(taken));
         }});
    PIC18_MODULE::msgProgressBar_Off(app);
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
    if (sheet.readFrame == ReadFrame::Chunks)
        return readChunks(app, sheet, words);
    return readArea(app, sheet, programRead(sheet), words);
}

link::Outcome eepromReply(App& app, const Profile& sheet, std::size_t locations) {
    return readArea(app, sheet, eepromRead(sheet), locations);
}

} // namespace corvex::families::midrange14
