#include "device/ops/LastDevice.h"

#include "app/App.h"
#include "core/model/DecimalText.h"
#include "core/ops/SettingsKeys.h"

namespace corvex {

void restoreLastDevice(App& app) {
    auto& list = app.frmMain().Combo_device;
    const std::string name = settings::readText(app, "deviceName", "");
    const int byName = name.empty() ? -1 : list.find(name);
    const auto position = decimalToInt32(settings::readText(app, "deviceNew", "0"));
    const int index = byName >= 0 ? byName : position.value_or(-1);
    if (index >= 0 && index < list.ListCount())
        list.ListIndex = index;
}

} // namespace corvex
