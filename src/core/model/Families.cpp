#include "core/model/Families.h"

#include <algorithm>
#include <array>

namespace corvex::family {

namespace {

constexpr std::array<std::string_view, 6> twelveBit{"5F18", "10F2", "5F28", "5X18", "5X28", "12C5"};
constexpr std::array<std::string_view, 12> fourteenBit{"12F6",     "12C6",   "EPROM",  "EPROM2",
                                                       "FLASH0",   "FLASH1", "FLASH2", "FLASH4",
                                                       "FLASH4.9", "FLASH8", "BRD877", "BRD877A"};
constexpr std::array<std::string_view, 3> withoutEeprom{"EPROM", "EPROM2", "FLASH2"};

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

bool is12Bit(std::string_view pgmType) {
    return listed(twelveBit, pgmType);
}

bool is14Bit(std::string_view pgmType) {
    return listed(fourteenBit, pgmType);
}

bool is14BitWithEeprom(std::string_view pgmType) {
    return is14Bit(pgmType) && !listed(withoutEeprom, pgmType);
}

bool isPic18(std::string_view pgmType) {
    return pgmType.starts_with("18");
}

bool isPic18F(std::string_view pgmType) {
    return pgmType.starts_with("18F");
}

bool hasParityBits(std::string_view pgmType) {
    return pgmType == "EPROM2";
}

} // namespace corvex::family
