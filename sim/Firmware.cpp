#include "sim/Firmware.h"

namespace corvex::sim {

void Firmware::enter(std::string_view identity) {
    if (!image_.empty())
        return;
    image_.assign(kWords, kErased);
    for (std::size_t i = 0; i < identity.size() && i < kIdentityLength; ++i)
        image_[kIdentityTable + i] =
            static_cast<std::uint16_t>(kRetlw | static_cast<std::uint8_t>(identity[i]));
    if (identity.size() < kIdentityLength)
        image_[kIdentityTable + identity.size()] = kRetlw;
}

std::uint16_t Firmware::write(std::uint16_t address, std::uint16_t word) {
    const bool loader = address >= kLoaderFirst && address <= kLoaderLast;
    if (address >= image_.size() || loader)
        return word;
    if (address != weakCell)
        image_[address] = word & kErased;
    return image_[address];
}

std::string Firmware::identity() const {
    std::string text;
    if (image_.empty())
        return text;
    for (std::size_t i = 0; i < kIdentityLength; ++i) {
        const std::uint16_t word = image_[kIdentityTable + i];
        const std::uint16_t character = word & 0xFF;
        if ((word & 0x3F00) != kRetlw || character < 0x20 || character > 0x7E)
            break;
        text += static_cast<char>(character);
    }
    return text;
}

} // namespace corvex::sim
