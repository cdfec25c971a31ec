#include "device/ops/LastDevice.h"

#include "app/App.h"
#include "core/ops/SettingsKeys.h"

namespace corvex {

void restoreLastDevice(App& app) {
    settings::read(app, "deviceName");
    settings::read(app, "deviceNew");
    auto& list = app.frmMain().Combo_device;
    const std::string& name = app.settings6.deviceName;
    const int byName = name.empty() ? -1 : list.find(name);
    const int index = byName >= 0 ? byName : app.settings6.deviceNew;
    if (index >= 0 && index < list.ListCount())
        list.ListIndex = index;
}

} // namespace corvex
