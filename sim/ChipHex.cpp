#include "sim/ChipHex.h"

#include <charconv>
#include <map>
#include <optional>
#include <vector>

namespace corvex::sim {

namespace {

// The data EEPROM's word address above the configuration space.
constexpr std::uint32_t kEepromOffset = 0x0100;
constexpr std::uint32_t kEnhancedEeprom = 0xF000;
constexpr std::uint32_t kEnhancedConfigBase = 0x8000;

std::optional<std::vector<std::uint8_t>> bytesOf(std::string_view digits) {
    if (digits.size() % 2 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        std::uint8_t value = 0;
        const auto [end, error] =
            std::from_chars(digits.data() + i, digits.data() + i + 2, value, 16);
        if (error != std::errc() || end != digits.data() + i + 2)
            return std::nullopt;
        bytes.push_back(value);
    }
    return bytes;
}

// The byte at each address of the file, or why a record is not one.
struct Image {
    std::map<std::uint32_t, std::uint8_t> bytes;
    std::string error;
};

Image readImage(std::string_view text) {
    Image image;
    std::uint32_t upper = 0;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.remove_suffix(1);
        if (line.empty())
            continue;
        const auto record = line.front() == ':' ? bytesOf(line.substr(1)) : std::nullopt;
        std::uint8_t sum = 0;
        if (record)
            for (const std::uint8_t b : *record)
                sum = static_cast<std::uint8_t>(sum + b);
        if (!record || record->size() < 5 || record->size() != 5u + (*record)[0] || sum != 0) {
            image.error = "line " + std::to_string(lineNumber) + " is not a HEX record";
            return image;
        }
        const std::uint32_t address = (*record)[1] << 8 | (*record)[2];
        const std::uint8_t type = (*record)[3];
        if (type == 0x01)
            break;
        if (type == 0x04 && (*record)[0] == 2)
            upper = static_cast<std::uint32_t>((*record)[4] << 8 | (*record)[5]) << 16;
        if (type != 0x00)
            continue;
        for (std::size_t i = 0; i < (*record)[0]; ++i)
            image.bytes[upper + address + static_cast<std::uint32_t>(i)] = (*record)[4 + i];
    }
    return image;
}

// The cells a programmer writes: not the device ID, not the factory calibration (the chip
// keeps it), nothing outside the chip.
bool written(CellKind kind) {
    return kind != CellKind::None && kind != CellKind::DeviceId && kind != CellKind::Calibration &&
           kind != CellKind::Reserved;
}

} // namespace

std::string loadHex(Chip& chip, std::string_view text) {
    if (chip.core() != Core::Midrange14)
        return "only 14-bit chips can be loaded";
    const Image image = readImage(text);
    if (!image.error.empty())
        return image.error;
    // Words: the low byte at the even address, the high byte after it; a byte the file leaves
    // out stays erased.
    std::map<std::uint32_t, std::uint16_t> words;
    for (const auto& [address, byte] : image.bytes) {
        std::uint16_t& word = words.try_emplace(address / 2, chip.cellMask()).first->second;
        word = address % 2 == 0 ? static_cast<std::uint16_t>((word & 0xFF00) | byte)
                                : static_cast<std::uint16_t>((word & 0x00FF) | byte << 8);
    }
    const std::uint32_t eeprom = chip.model().configBase == kEnhancedConfigBase
                                     ? kEnhancedEeprom
                                     : chip.model().configBase + kEepromOffset;
    for (const auto& [address, word] : words) {
        if (address >= eeprom && address < eeprom + chip.eepromSize())
            chip.setEeprom(address - eeprom, static_cast<std::uint8_t>(word));
        else if (written(chip.kind(address)))
            chip.set(address, static_cast<std::uint16_t>(word & chip.cellMask()));
    }
    return {};
}

} // namespace corvex::sim
