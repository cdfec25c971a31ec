#include "families/midrange14/Exchanges.h"

#include "app/App.h"

#include <utility>

namespace corvex::families::midrange14 {

link::Outcome runExchange(App& app, ModeLetter mode, const link::Exchange& row, link::Call call) {
    call.mode = mode == ModeLetter::AlwaysVpp ? link::kModeVpp
                                              : link::modeLetter(app.device.values.POWER_MODE);
    return link::run(app.wire(), row, call);
}

link::Outcome runExchange(App& app, const Profile& sheet, const link::Exchange& row,
                          link::Call call) {
    return runExchange(app, sheet.opening.mode, row, std::move(call));
}

} // namespace corvex::families::midrange14
