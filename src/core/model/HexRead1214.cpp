// The 12/14-bit HEX reader (Module1.HexFile_Read). Records are placed by the address map of
// the 12/14-bit files: program words below 0x4000, the ID words at 0x4000, the configuration
// space at 0x4001-0x41FF, data EEPROM at 0x4200 and again at 0x8000, the configuration
// description record at 0xFF00. Files of the enhanced midrange devices carry the same areas
// under the upper address 0x0001 (configuration at 0x10000, EEPROM at 0x1E000); they are
// taken to the same places, and for a device with more than 0x2000 words such a file holds
// program memory up to its end under the upper address 0. The whole file is checked before
// anything is stored.

#include "core/model/HexDigits.h"
#include "core/model/HexLoad.h"
#include "core/model/HexRecords.h"
#include "core/model/Parity.h"
#include "device/model/PgmTypeTraits.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace corvex {

namespace {

constexpr std::uint32_t IdAddress = 0x4000;
constexpr std::uint32_t EepromAddress = 0x4200;
constexpr std::uint32_t EepromCopyAddress = 0x8000;
constexpr std::uint32_t DescriptionAddress = 0xFF00;
constexpr std::size_t DescriptionBytes = 16;

enum class Area { Program, Id, ConfigSpace, Eeprom, Description, Ignored };

// Where a record of the given legacy address and length goes; nothing when it reaches
// outside the buffers.
std::optional<Area> areaOf(std::uint32_t address, std::size_t length) {
    if (address < IdAddress)
        return Area::Program;
    if (address == IdAddress)
        return Area::Id;
    if (address < EepromAddress)
        return address - IdAddress + length <= PcBuffers::CfgImageBytes
                   ? std::optional(Area::ConfigSpace)
                   : std::nullopt;
    if (address < 0x4400 || (address >= EepromCopyAddress && address < 0x8200))
        return Area::Eeprom;
    if (address < EepromCopyAddress)
        return std::nullopt;
    return address == DescriptionAddress ? Area::Description : Area::Ignored;
}

// The address of the original 12/14-bit map that a record under the upper address stands
// for: under 0x0001 the configuration words 0x8000 + n take the places of 0x2000 + n and the
// EEPROM at 0xE000 those of 0x8000.
std::optional<std::uint32_t> legacyAddress(std::uint16_t upper, std::uint16_t offset,
                                           std::size_t length) {
    if (upper == 0)
        return offset;
    if (upper != 1)
        return std::nullopt;
    if (offset + length <= 0x200)
        return IdAddress + offset;
    if (offset >= 0xE000 && offset + length <= 0xE200)
        return EepromCopyAddress + (offset - 0xE000);
    return std::nullopt;
}

struct Placed {
    const hex::Record* record;
    std::uint32_t address;
    Area area;
};

struct IdRow {
    std::uint32_t address;
    pgmtype::Key key;
    std::array<std::string_view, 4> names; // exact names, or one eight-character prefix
    bool prefix;
};

// The ID record of the 12-bit devices, by record address, family and device name.
constexpr std::array<IdRow, 11> twelveBitIdRows{{
    {0x0400, pgmtype::Key::k12C5, {"PIC12CE518", "PIC12C508A", "PIC12C508"}, false},
    {0x0400, pgmtype::Key::k5F18, {"PIC16F54"}, false},
    {0x0400, pgmtype::Key::k10F2, {"PIC12F508", "PIC10F220", "PIC10F204", "PIC10F200"}, false},
    {0x0400, pgmtype::Key::k5X18, {"PIC16C54"}, true},
    {0x0400, pgmtype::Key::k5X28, {"PIC16C55"}, true},
    {0x0800, pgmtype::Key::k12C5, {"PIC12CE519", "PIC12C509A", "PIC12C509"}, false},
    {0x0800, pgmtype::Key::k10F2, {"PIC12F509", "PIC10F222", "PIC10F206", "PIC10F202"}, false},
    {0x0800, pgmtype::Key::k5X18, {"PIC16C56"}, true},
    {0x1000, pgmtype::Key::k5F28, {"PIC16F57"}, false},
    {0x1000, pgmtype::Key::k5X18, {"PIC16C58"}, true},
    {0x1000, pgmtype::Key::k5X28, {"PIC16C57"}, true},
}};

bool isTwelveBitIdRecord(std::uint32_t address, const BufferDevice& d) {
    // The ID locations follow program memory on every 12-bit device, and the assemblers write
    // them there. The table's rows for the PIC10F2xx name twice that address and it has no
    // row for the PIC12F510: without this their files would lose the ID.
    const std::size_t words = programWords(d);
    if (words > 0 && address == 2 * words)
        return true;
    return std::any_of(twelveBitIdRows.begin(), twelveBitIdRows.end(), [&](const IdRow& row) {
        if (row.address != address || row.key != pgmtype::keyOf(d.PGM_TYPE))
            return false;
        if (row.prefix)
            return d.Device_Name.substr(0, 8) == row.names[0];
        return std::find(row.names.begin(), row.names.end(), d.Device_Name) != row.names.end() &&
               !d.Device_Name.empty();
    });
}

// Devices whose ID record is taken whole rather than by its low digits.
constexpr std::array<std::string_view, 10> wholeIdDevices{
    "PIC16F882", "PIC16F883", "PIC16F884", "PIC16F886", "PIC16F887",
    "PIC16F913", "PIC16F914", "PIC16F916", "PIC16F917", "PIC16F946"};
constexpr std::array<std::string_view, 4> pic16f7xDevices{"PIC16F73", "PIC16F74", "PIC16F76",
                                                          "PIC16F77"};

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

class Loader {
public:
    Loader(PcBuffers& b, const BufferDevice& d) : b_(b), d_(d) {}

    void store(const Placed& p, std::span<const std::uint8_t> data) {
        switch (p.area) {
        case Area::Program:
            program(p.address, data);
            break;
        case Area::Id:
            id(data);
            break;
        case Area::ConfigSpace:
            configSpace(p.address - IdAddress, data);
            break;
        case Area::Eeprom:
            eeprom(p.address < EepromCopyAddress ? p.address - EepromAddress
                                                 : p.address - EepromCopyAddress,
                   data);
            break;
        case Area::Description:
            description(data);
            break;
        case Area::Ignored:
            break;
        }
    }

    void fixUps(const ConfigWordsView& cfg) {
        auto& image = b_.CFG_Image;
        const bool twelveBit = pgmtype::is12Bit(d_.PGM_TYPE);
        if (twelveBit) {
            const std::uint8_t hi =
                pgmtype::keyOf(d_.PGM_TYPE) == pgmtype::Key::k12C5 ? 0x3F : 0x0F;
            for (std::size_t k = 0; k < 8; k += 2) {
                image[k] = hi;
                image[k + 1] |= 0xF0;
            }
        }
        if (pgmtype::hasParityBits(d_.PGM_TYPE)) {
            for (std::size_t k = 0; k < 8; k += 2)
                image[k] = Mod_MCU::Parity_Set(image[k], image[k + 1]);
            image[14] |= 0xC0;
        }
        if (listed(pic16f7xDevices, d_.ListName)) {
            for (std::size_t k = 0; k < 8; k += 2) {
                image[k] = 0x3F;
                image[k + 1] = static_cast<std::uint8_t>((image[k + 1] & 0x0F) | 0x80);
            }
        }
        const std::int32_t word = image[14] * 256 + image[15];
        const std::int32_t v = (cfg.CFG_Mask[1] & word) | cfg.CFG_Option[1];
        image[14] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
        image[15] = static_cast<std::uint8_t>(v & 0xFF);
        if (pgmtype::keyOf(d_.PGM_TYPE) == pgmtype::Key::k12C5 && (image[15] & 0x08) == 0) {
            image[14] = 0;
            image[15] &= 0x17;
        }
        cfg.CFG_Value[1] = (image[14] & 0x3F) * 256 + image[15];
        cfg.CFG_Value[2] = (image[16] & 0x3F) * 256 + image[17];
    }

private:
    void program(std::uint32_t address, std::span<const std::uint8_t> data) {
        if (pgmtype::is12Bit(d_.PGM_TYPE)) {
            if (address == 0x1FFE) {
                for (std::size_t m = 0; m + 1 < data.size(); m += 2) {
                    b_.CFG_Image[14] = data[m + 1];
                    b_.CFG_Image[15] = data[m];
                }
            }
            if (isTwelveBitIdRecord(address, d_))
                idLowDigits(data);
        }
        const bool parity = pgmtype::hasParityBits(d_.PGM_TYPE);
        for (std::size_t m = 0; m + 1 < data.size(); m += 2) {
            auto& hi = b_.PGM_Buffer[address + m];
            const auto lo = b_.PGM_Buffer[address + m + 1] = data[m];
            hi = parity ? Mod_MCU::Parity_Set(data[m + 1], lo) : data[m + 1];
        }
    }

    // The four ID words, or as many as the record holds.
    static std::size_t idWords(std::span<const std::uint8_t> data) {
        return std::min<std::size_t>(4, data.size() / 2);
    }

    void idText(std::span<const std::uint8_t> data) {
        for (std::size_t k = 0; k < idWords(data); ++k)
            b_.ID_Text[k] = hexDigitChar(data[2 * k]);
    }

    void idLowDigits(std::span<const std::uint8_t> data) {
        idText(data);
        for (std::size_t k = 0; k < idWords(data); ++k) {
            b_.CFG_Image[2 * k] = 0;
            b_.CFG_Image[2 * k + 1] = data[2 * k] & 0x0F;
        }
    }

    void idWhole(std::span<const std::uint8_t> data) {
        for (std::size_t k = 0; k < idWords(data); ++k) {
            b_.CFG_Image[2 * k] = data[2 * k + 1];
            b_.CFG_Image[2 * k + 1] = data[2 * k];
        }
    }

    void id(std::span<const std::uint8_t> data) {
        idText(data);
        const pgmtype::Key key = pgmtype::keyOf(d_.PGM_TYPE);
        if (key == pgmtype::Key::k12C5 || key == pgmtype::Key::k10F2)
            idWhole(data);
        else
            idLowDigits(data);
        if (listed(wholeIdDevices, d_.ListName))
            idWhole(data);
    }

    void configSpace(std::uint32_t offset, std::span<const std::uint8_t> data) {
        for (std::size_t m = 0; m + 1 < data.size(); m += 2) {
            b_.CFG_Image[offset + m] = data[m + 1];
            b_.CFG_Image[offset + m + 1] = data[m];
        }
        for (std::size_t i : {14, 16, 18, 20})
            b_.CFG_Image[i] &= 0x3F;
        if (pgmtype::hasParityBits(d_.PGM_TYPE))
            b_.CFG_Image[14] |= 0xC0;
    }

    void eeprom(std::uint32_t offset, std::span<const std::uint8_t> data) {
        for (std::size_t m = 0; m + 1 < data.size(); m += 2) {
            b_.EE_Buffer[offset + m] = 0x3F;
            b_.EE_Buffer[offset + m + 1] = data[m];
        }
    }

    // The configuration-description record: a configuration word and the ID in coded form.
    void description(std::span<const std::uint8_t> d) {
        const bool baseline =
            d_.ListName.starts_with("PIC12C5") || d_.ListName.starts_with("PIC12F5");
        std::int32_t c = 0;
        if (d[9] <= 3)
            c |= d[9];
        if (d[11] == 0 && !baseline)
            c |= 0x008;
        if (d[10] == 1)
            c |= 0x004;
        if (d[13] == 0)
            c |= baseline ? 0xFE8 : 0x3FF0;
        if (d[12] == 0 && baseline)
            c |= 0x010;
        auto& image = b_.CFG_Image;
        image.fill(0);
        image[1] = static_cast<std::uint8_t>(0x70 | d[15] >> 4);
        image[3] = static_cast<std::uint8_t>(0x70 | (d[15] & 0x0F));
        image[5] = static_cast<std::uint8_t>(0x70 | d[14] >> 4);
        image[7] = static_cast<std::uint8_t>(0x70 | (d[14] & 0x0F));
        image[14] = static_cast<std::uint8_t>(c >> 8);
        image[15] = static_cast<std::uint8_t>(c & 0xFF);
    }

    PcBuffers& b_;
    const BufferDevice& d_;
};

std::string idWordLabel(const PcBuffers& b) {
    std::string label = "OPEN";
    for (std::size_t k = 0; k < 8; k += 2) {
        char word[8];
        std::snprintf(word, sizeof word, ":%02X%02X", b.CFG_Image[k], b.CFG_Image[k + 1]);
        label += word;
    }
    return label;
}

} // namespace

HexLoadOutcome loadHex1214(PcBuffers& buffers, const BufferDevice& device,
                           const ConfigWordsView& cfg, std::string_view text) {
    hex::ParseResult parsed = hex::parseRecords(text);
    if (!parsed.ok())
        return refusedLoad(buffers, std::move(parsed.error));
    const hex::Records& records = parsed.records;

    std::vector<Placed> placed;
    // A device whose program memory reaches beyond byte 0x4000 cannot use the usual map below
    // 0x8000: in a file with upper addresses (as the assemblers write them for such devices)
    // its program memory is everything below the end of program memory.
    const bool linear = std::any_of(records.list.begin(), records.list.end(),
                                    [](const auto& r) { return r.type == hex::ExtendedLinear; });
    const std::size_t programBytes = 2 * programWords(device);
    const std::size_t programBelow = linear && programBytes > IdAddress ? programBytes : 0;
    for (const hex::Record& r : records.list) {
        if (r.type != hex::Data)
            continue;
        const bool program = r.upper == 0 && r.offset < programBelow;
        const auto address = program ? std::optional<std::uint32_t>(r.offset)
                                     : legacyAddress(r.upper, r.offset, r.length);
        const auto area = program   ? std::optional(Area::Program)
                          : address ? areaOf(*address, r.length)
                                    : std::nullopt;
        if (!area)
            return refusedLoad(buffers,
                               hex::addressReason(r.line, r.address()) +
                                   "ＰＩＣ１８用のファイルをロードしようとした可能性があります。");
        if (r.length % 2 != 0)
            return refusedLoad(
                buffers,
                hex::lineReason(r.line, "のデータがワード単位（偶数バイト）ではありません。"));
        if (*area == Area::Description && r.length < DescriptionBytes)
            return refusedLoad(buffers,
                               hex::lineReason(r.line, "の設定記述レコードが短すぎます。"));
        placed.push_back({&r, *address, *area});
    }

    buffers.ID_Text = "FFFF";
    Loader loader(buffers, device);
    for (const Placed& p : placed)
        loader.store(p, records.data(*p.record));
    loader.fixUps(cfg);

    HexLoadOutcome outcome;
    outcome.ok = true;
    outcome.idWordLabel = idWordLabel(buffers);
    outcome.message = records.skippedLines.empty() ? "ファイルロード完了"
                                                   : skippedLinesMessage(records.skippedLines);
    if (pgmtype::hasParityBits(device.PGM_TYPE))
        buffers.CFG_Image[14] |= 0xC0;
    buffers.Hex_Load_Msg = "OK";
    return outcome;
}

} // namespace corvex
