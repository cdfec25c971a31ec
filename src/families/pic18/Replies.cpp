#include "families/pic18/Replies.h"

#include "core/ops/PIC18_MODULE_Progress.h"
#include "link/ops/DeviceExchange.h"

namespace corvex::families::pic18 {

namespace {

link::Outcome withProgress(App& app, const link::Exchange& row, link::Args args,
                           double progressMax) {
    const link::Outcome reply = link::runDeviceExchange(
        app, row, {.args = args, .progress = [&app, progressMax](std::size_t n) {
                       PIC18_MODULE::msgProgressBar_Change(app, "ON", 0, progressMax,
                                                           static_cast<double>(n));
                   }});
    PIC18_MODULE::msgProgressBar(app, "OFF", 0, 0, 0);
    return reply;
}

} // namespace

link::Outcome programReply(App& app, const Profile& profile, std::uint32_t sent,
                           std::uint32_t taken, double progressMax) {
    return withProgress(app, profile.exchanges.programRead, {sent, taken}, progressMax);
}

link::Outcome eepromReply(App& app, const Profile& profile, std::size_t count) {
    return withProgress(app, profile.exchanges.eepromRead, {static_cast<std::uint32_t>(count)},
                        static_cast<double>(count) + 1);
}

} // namespace corvex::families::pic18
