#include "device/model/DeviceGroups.h"

#include <algorithm>
#include <array>
#include <span>

namespace corvex {

namespace {

constexpr std::array<std::string_view, 28> enhancedMidrange{
    "PIC12F1822", "PIC12LF1822", "PIC16F1823", "PIC16LF1823", "PIC16F1824", "PIC16LF1824",
    "PIC16F1825", "PIC16LF1825", "PIC16F1826", "PIC16LF1826", "PIC16F1827", "PIC16LF1827",
    "PIC16F1828", "PIC16LF1828", "PIC16F1829", "PIC16LF1829", "PIC16F1933", "PIC16LF1933",
    "PIC16F1934", "PIC16LF1934", "PIC16F1936", "PIC16LF1936", "PIC16F1937", "PIC16LF1937",
    "PIC16F1938", "PIC16LF1938", "PIC16F1939", "PIC16LF1939"};
constexpr std::array<std::string_view, 6> f88x{"PIC16F882", "PIC16F883", "PIC16F884",
                                               "PIC16F886", "PIC16F887", "QX-BRD887"};
constexpr std::array<std::string_view, 5> f91x{"PIC16F913", "PIC16F914", "PIC16F916", "PIC16F917",
                                               "PIC16F946"};
constexpr std::array<std::string_view, 4> f7x7{"PIC16F737", "PIC16F747", "PIC16F767", "PIC16F777"};
constexpr std::array<std::string_view, 8> f6xx{"PIC16F631", "PIC16F677", "PIC16F684", "PIC16F685",
                                               "PIC16F687", "PIC16F688", "PIC16F689", "PIC16F690"};
constexpr std::array<std::string_view, 3> f63x{"PIC12F635", "PIC16F636", "PIC16F639"};
constexpr std::array<std::string_view, 8> f609{"PIC12F609",  "PIC12F615",  "PIC16F610",
                                               "PIC16F616",  "PIC12HV609", "PIC12HV615",
                                               "PIC16HV610", "PIC16HV616"};
constexpr std::array<std::string_view, 2> f785{"PIC16F785", "PIC16HV785"};
constexpr std::array<std::string_view, 1> f716{"PIC16F716"};

struct Group {
    DeviceGroup group;
    std::span<const std::string_view> names;
    std::string_view initModule; // the module whose Device_Init the group runs
    bool asksPowerUp;
};

// In the order of comparison.
constexpr Group groups[] = {
    {DeviceGroup::EnhancedMidrange, enhancedMidrange, "PIC16F19xx", true},
    {DeviceGroup::F88x, f88x, "PIC16F88X", true},
    {DeviceGroup::F91x, f91x, "PIC16F91X", true},
    {DeviceGroup::F7x7, f7x7, "PIC16F7X7", false},
    {DeviceGroup::F6xx, f6xx, "PIC16F6XX", true},
    {DeviceGroup::F63x, f63x, "PIC1XF63X", true},
    {DeviceGroup::F609, f609, "PIC12F609", true},
    {DeviceGroup::F785, f785, "PIC16F785", true},
    {DeviceGroup::F716, f716, "PIC16F716", false},
};

constexpr auto groupOrder = [] {
    std::array<DeviceGroup, std::size(groups)> order{};
    std::ranges::transform(groups, order.begin(), &Group::group);
    return order;
}();

// The devices whose own set-up follows the whole panel layout, and its module.
struct LateInit {
    std::string_view device;
    std::string_view module;
};
constexpr LateInit lateInits[] = {{"PIC12F683", "PIC12F683"}};

const Group* groupRow(DeviceGroup group) {
    for (const Group& g : groups)
        if (g.group == group)
            return &g;
    return nullptr;
}

} // namespace

DeviceGroup deviceGroupOf(std::string_view deviceName) {
    for (const Group& g : groups)
        if (std::find(g.names.begin(), g.names.end(), deviceName) != g.names.end())
            return g.group;
    return DeviceGroup::Other;
}

std::span<const DeviceGroup> deviceGroups() {
    return groupOrder;
}

std::span<const std::string_view> deviceNamesOf(DeviceGroup group) {
    const Group* row = groupRow(group);
    return row ? row->names : std::span<const std::string_view>{};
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
    for (const LateInit& entry : lateInits)
        if (entry.device == deviceName)
            return entry.module;
    return {};
}

} // namespace corvex
