#include "link/ops/EraseCodes.h"

#include <algorithm>
#include <array>

namespace corvex::link {

namespace {

using Kind = EraseStep::Kind;

constexpr EraseStep code(std::uint8_t value) {
    return {Kind::Code, value};
}
constexpr EraseStep kNoCase{};
constexpr EraseStep kSkipped{Kind::Skipped};
constexpr EraseStep kPic18Chip{Kind::Pic18Chip};

struct EraseGroup {
    std::array<std::string_view, 10> devices;
    EraseCommand command;
};

// Looked up in order; the first group that names the device wins.
constexpr std::array<EraseGroup, 10> kEraseGroups{{
    {{"PIC12F629", "PIC12F675", "PIC16F630", "PIC16F676", "PIC16F627A", "PIC16F628A", "PIC16F648A"},
     {"bd", code(8), code(9), code(7)}},
    {{"PIC16F627", "PIC16F628", "PIC16F84A"}, {"bd", code(5), code(6), code(4)}},
    {{"PIC16C84", "PIC16F83", "PIC16F84", "PIC16F870", "PIC16F871", "PIC16F872", "PIC16F873",
      "PIC16F874", "PIC16F876", "PIC16F877"},
     {"bd", code(2), code(3), code(1)}},
    {{"QX-BRD877"}, {"bD", code(2), code(3), code(1)}},
    {{"BRD877"}, {"bD", code(2), code(3), kNoCase}},
    {{"PIC16F818", "PIC16F819", "PIC16F873A", "PIC16F874A", "PIC16F876A", "PIC16F877A", "PIC16F87",
      "PIC16F88"},
     {"bd", code(11), code(12), code(10)}},
    {{"PIC16F73"}, {"bd", kNoCase, kNoCase, code(8)}},
    {{"PIC16F74", "PIC16F76", "PIC16F77"}, {"bd", kNoCase, kSkipped, code(8)}},
    {{"PIC18F252", "PIC18F452"}, {"", kNoCase, kSkipped, kPic18Chip}},
    {{"PIC12F200", "PIC12F202", "PIC12F220", "PIC12F222", "PIC12F508", "PIC12F509"},
     {"", kNoCase, kSkipped, kNoCase}},
}};

} // namespace

EraseCommand eraseCommandOf(std::string_view deviceName) {
    for (const EraseGroup& group : kEraseGroups)
        if (!deviceName.empty() && std::find(group.devices.begin(), group.devices.end(),
                                             deviceName) != group.devices.end())
            return group.command;
    return {};
}

bool boardErasesChip(std::string_view deviceName) {
    return eraseCommandOf(deviceName).chip.kind != EraseStep::Kind::NoCase;
}

} // namespace corvex::link
