#include "device/model/DeviceGroups.h"

#include <algorithm>
#include <array>

namespace corvex {

namespace {

struct Group {
    DeviceGroup group;
    std::string_view initModule; // the module whose Device_Init the group runs
    bool asksPowerUp;
};

constexpr Group groups[] = {
    {DeviceGroup::EnhancedMidrange, "PIC16F19xx", true},
    {DeviceGroup::F88x, "PIC16F88X", true},
    {DeviceGroup::F91x, "PIC16F91X", true},
    {DeviceGroup::F7x7, "PIC16F7X7", false},
    {DeviceGroup::F6xx, "PIC16F6XX", true},
    {DeviceGroup::F63x, "PIC1XF63X", true},
    {DeviceGroup::F609, "PIC12F609", true},
    {DeviceGroup::F785, "PIC16F785", true},
    {DeviceGroup::F716, "PIC16F716", false},
};

constexpr auto groupOrder = [] {
    std::array<DeviceGroup, std::size(groups)> order{};
    std::ranges::transform(groups, order.begin(), &Group::group);
    return order;
}();

const Group* groupRow(DeviceGroup group) {
    const auto row = std::ranges::find(groups, group, &Group::group);
    return row == std::end(groups) ? nullptr : &*row;
}

} // namespace

DeviceGroup deviceGroupOf(std::string_view deviceName) {
    const DeviceRow* row = deviceRowOf(deviceName);
    return row ? row->group : DeviceGroup::Other;
}

std::span<const DeviceGroup> deviceGroups() {
    return groupOrder;
}

bool asksPowerUpOrder(DeviceGroup group) {
    const Group* row = groupRow(group);
    return row && row->asksPowerUp;
}

std::string_view familyInitModuleOf(DeviceGroup group) {
    const Group* row = groupRow(group);
    return row ? row->initModule : std::string_view{};
}

std::string_view lateInitModuleOf(std::string_view deviceName) {
    const DeviceRow* row = deviceRowOf(deviceName);
    return row && row->has(DeviceTrait::OwnSetUp) ? row->module : std::string_view{};
}

} // namespace corvex
