#include "core/model/HexWrite.h"

#include "core/model/EnhancedMidrange.h"
#include "core/model/HexRecords.h"
#include "device/model/DeviceTable.h"
#include "device/model/PgmTypeTraits.h"
#include "platform/FileIo.h"

#include <algorithm>
#include <array>

namespace corvex {

namespace {

constexpr std::string_view EndRecord = ":00000001FF\r\n";

// Writes program words [0, words) in records of eight words (a last shorter record when the
// size is not a whole number of groups), each word low byte first. segmentStart is called
// with the next upper address after each full 64 KiB.
template <typename Segment>
void programRecords(std::string& out, const PcBuffers& b, std::size_t words, Segment segmentStart) {
    std::array<std::uint8_t, 16> data{};
    for (std::size_t w = 0; w < words; w += 8) {
        const std::size_t count = std::min<std::size_t>(8, words - w);
        for (std::size_t k = 0; k < count; ++k) {
            data[2 * k] = b.PGM_Buffer[2 * (w + k) + 1];
            data[2 * k + 1] = b.PGM_Buffer[2 * (w + k)];
        }
        const auto address = static_cast<std::uint16_t>(2 * w);
        hex::appendRecord(out, hex::Data, address, std::span(data).first(2 * count));
        if (address == 0xFFF0)
            segmentStart();
    }
}

// One EEPROM copy of the 12/14-bit file: each location as its data byte and 00.
void eepromRecords(std::string& out, const PcBuffers& b, std::size_t locations,
                   std::uint16_t base) {
    std::array<std::uint8_t, 16> data{};
    for (std::size_t n = 0; n < locations; n += 8) {
        const std::size_t count = std::min<std::size_t>(8, locations - n);
        for (std::size_t k = 0; k < count; ++k) {
            data[2 * k] = b.EE_Buffer[2 * (n + k) + 1];
            data[2 * k + 1] = 0;
        }
        hex::appendRecord(out, hex::Data, static_cast<std::uint16_t>(base + 2 * n),
                          std::span(data).first(2 * count));
    }
}

void upperAddress(std::string& out, std::uint16_t upper) {
    const std::array<std::uint8_t, 2> data{static_cast<std::uint8_t>(upper >> 8),
                                           static_cast<std::uint8_t>(upper & 0xFF)};
    hex::appendRecord(out, hex::ExtendedLinear, 0, data);
}

// Words of CFG_Image, each low byte first.
std::array<std::uint8_t, 16> imageWords(const PcBuffers& b, std::size_t firstByte,
                                        std::size_t words) {
    std::array<std::uint8_t, 16> data{};
    for (std::size_t k = 0; k < words; ++k) {
        data[2 * k] = b.CFG_Image[firstByte + 2 * k + 1];
        data[2 * k + 1] = b.CFG_Image[firstByte + 2 * k];
    }
    return data;
}

} // namespace

std::string hexText1214(const PcBuffers& b, const BufferDevice& d) {
    std::string out;
    const std::size_t words = programWords(d);
    out.reserve(words / 8 * 45 + 4096);
    const bool twelveBit = pgmtype::is12Bit(d.PGM_TYPE);
    // The enhanced midrange devices get the layout the assemblers write for them, with the
    // configuration space under the upper address 0x0001, so that other tools read it as
    // configuration. So does any 14-bit device whose program memory reaches beyond byte
    // 0x4000, where it would collide with the ID, configuration and EEPROM places of the usual
    // map.
    const bool linear = !twelveBit && (2 * words > 0x4000 || isEnhancedMidrange(d.Device_Name));
    if (linear)
        upperAddress(out, 0);
    programRecords(out, b, words, [] {});
    if (d.EEPROM_BYTE != 0 && !linear) {
        eepromRecords(out, b, eepromLocations(d), 0x4200);
        eepromRecords(out, b, eepromLocations(d), 0x8000);
    }
    if (linear)
        upperAddress(out, 1);
    const std::uint16_t space = linear ? 0x0000 : 0x4000;
    auto id = imageWords(b, 0, 4);
    if (deviceHas(d.ListName, DeviceTrait::IdWords3F8x)) {
        for (std::size_t k = 0; k < 4; ++k) {
            id[2 * k] = static_cast<std::uint8_t>((b.CFG_Image[2 * k + 1] & 0x0F) | 0x80);
            id[2 * k + 1] = 0x3F;
        }
    }
    hex::appendRecord(out, hex::Data, space, std::span(id).first(8));
    const auto config = imageWords(b, 14, 1);
    hex::appendRecord(out, hex::Data, twelveBit ? 0x1FFE : space + 0x0E,
                      std::span(config).first(2));
    if (!twelveBit)
        hex::appendRecord(out, hex::Data, space + 0x10, imageWords(b, 16, 8));
    if (d.EEPROM_BYTE != 0 && linear)
        eepromRecords(out, b, eepromLocations(d), 0xE000);
    out += EndRecord;
    return out;
}

std::string hexText18(PcBuffers& b, const BufferDevice& d,
                      std::span<const std::int32_t, 129> cfgValue) {
    std::string out;
    const std::size_t words = programWords(d);
    out.reserve(words / 8 * 45 + 8192);
    upperAddress(out, 0);
    std::uint16_t segment = 0;
    programRecords(out, b, words, [&] { upperAddress(out, ++segment); });
    if (d.EEPROM_BYTE != 0) {
        upperAddress(out, 0x00F0);
        const std::size_t bytes = std::min<std::size_t>(d.EEPROM_BYTE, PcBuffers::EeBytes);
        for (std::size_t i = 0; i < bytes; i += 16)
            hex::appendRecord(
                out, hex::Data, static_cast<std::uint16_t>(i),
                std::span(b.EE_Buffer).subspan(i, std::min<std::size_t>(16, bytes - i)));
    }
    upperAddress(out, 0x0030);
    std::array<std::uint8_t, 14> config{};
    for (std::size_t k = 1; k <= 7; ++k) {
        b.CFG_Bytes[2 * k - 2] = cfgValue[k] & 0xFF;
        b.CFG_Bytes[2 * k - 1] = (cfgValue[k] >> 8) & 0xFF;
        config[2 * k - 2] = static_cast<std::uint8_t>(b.CFG_Bytes[2 * k - 2]);
        config[2 * k - 1] = static_cast<std::uint8_t>(b.CFG_Bytes[2 * k - 1]);
    }
    hex::appendRecord(out, hex::Data, 0, config);
    upperAddress(out, 0x0020);
    hex::appendRecord(out, hex::Data, 0, std::span(b.ID_Buffer).first(8));
    out += EndRecord;
    return out;
}

HexSaveOutcome saveHexText(const std::string& path, const std::string& text) {
    HexSaveOutcome outcome;
    outcome.ok = platform::replaceFile(path, text);
    if (!outcome.ok) {
        outcome.message = "ファイルを保存できませんでした。";
        outcome.extra = path;
    }
    return outcome;
}

} // namespace corvex
