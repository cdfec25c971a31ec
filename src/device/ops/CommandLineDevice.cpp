#include "device/ops/CommandLineDevice.h"

#include "app/App.h"

#include <algorithm>

namespace corvex {

std::optional<std::string> deviceForCommandLineFile(App& app) {
    const auto& list = app.device.Device_List;
    const std::string& named = app.startUp.Cmd_Option1;
    if (std::find(list.begin(), list.end(), named) != list.end())
        return named;
    const auto& combo = app.frmMain().Combo_device;
    if (combo.ListIndex() >= 0)
        return combo.Text();
    if (!list.empty())
        return list.front();
    return std::nullopt;
}

} // namespace corvex
