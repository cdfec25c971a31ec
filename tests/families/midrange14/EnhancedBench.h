#pragma once
// An enhanced midrange chip in the emulated socket with its device selected and its module's
// sheet: configuration space at 0x8000 (ID words 0-3, device ID 6, configuration words 7 and
// 8, the factory calibration word 9).

#include "families/midrange14/Profiles.h"

#include "FamilyBench.h"

#include <cstdint>
#include <string>

namespace corvex::test {

inline constexpr std::uint32_t kEnhancedConfig = 0x8000;

// The sheet whose dispatch row names the device.
inline const families::midrange14::Profile& enhancedSheetOf(const std::string& device) {
    using namespace families::midrange14;
    if (device.find("F193") != std::string::npos)
        return device.ends_with('8') || device.ends_with('9') ? PIC16F1939 : PIC16F19xx;
    return PIC1XF18XX;
}

class EnhancedBench : public FamilyBench {
public:
    explicit EnhancedBench(const std::string& device)
        : FamilyBench(device, enhancedSheetOf(device)) {}

    // Word n of the chip's configuration space.
    std::uint16_t config(std::uint32_t n) { return chip().read(kEnhancedConfig + n); }
    void setConfig(std::uint32_t n, std::uint16_t value) { chip().set(kEnhancedConfig + n, value); }
};

} // namespace corvex::test
