#include "families/midrange14/Exchange14.h"

#include "app/App.h"

namespace corvex::families::midrange14 {

link::Outcome runExchange(App& app, const Profile& sheet, const link::Exchange& row,
                          link::Call call) {
    call.powerMode = sheet.opening.mode == ModeLetter::AlwaysN ? std::string_view("VPP")
                                                               : app.device.values.POWER_MODE;
    return link::run(app.wire(), row, call);
}

} // namespace corvex::families::midrange14
