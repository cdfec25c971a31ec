// The 12/14-bit HEX reader (Module1.HexFile_Read). Bytes are placed by the address map of
// the 12/14-bit files: program memory below 0x4000, the four ID words at 0x4000, the
// configuration space at 0x4008-0x40FF (a byte at 0x4100-0x41FF has no place and refuses the
// file), data EEPROM at 0x4200 and again at 0x8000, the configuration description record at
// 0xFF00. Files of the enhanced midrange devices carry the
// same areas under the upper address 0x0001 (configuration at 0x10000, EEPROM at 0x1E000);
// they are taken to the same places, and for a device with more than 0x2000 words such a file
// holds program memory up to its end under the upper address 0.
//
// Every byte goes to the place of its own byte address, so records of any length and at odd
// addresses (as gpasm and srec_cat write them) load like word-aligned ones. The whole file is
// checked before anything is stored.

#include "core/model/HexDigits.h"
#include "core/model/HexLoad.h"
#include "core/model/HexRecords.h"
#include "core/model/Parity.h"
#include "device/model/DeviceTable.h"
#include "device/model/PgmTypeTraits.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace corvex {

namespace {

constexpr std::uint32_t IdAddress = 0x4000;
constexpr std::uint32_t IdBytes = 8; // the four ID words
// The configuration space that CFG_Image holds in whole words: words 0x2000 to 0x207F, bytes
// 0x4000 to 0x40FF of the file. The image's last byte is the high half of no word.
constexpr std::uint32_t ConfigSpaceBytes = PcBuffers::CfgImageBytes / 2 * 2;
constexpr std::uint32_t EepromAddress = 0x4200;
constexpr std::uint32_t EepromEnd = 0x4400;
constexpr std::uint32_t EepromCopyAddress = 0x8000;
constexpr std::uint32_t EepromCopyEnd = 0x8200;
constexpr std::uint32_t DescriptionAddress = 0xFF00;
constexpr std::size_t DescriptionBytes = 16;
// Under the upper address 0x0001 of the enhanced midrange files.
constexpr std::uint32_t LinearConfigEnd = 0x200;
constexpr std::uint32_t LinearEeprom = 0xE000;
constexpr std::uint32_t LinearEepromEnd = 0xE200;
// The 12-bit configuration word, program word 0xFFF.
constexpr std::uint32_t TwelveBitConfigAddress = 0x1FFE;

// Added to every refusal that a PIC18 file would cause.
constexpr std::string_view Pic18Hint =
    "ＰＩＣ１８用のファイルをロードしようとした可能性があります。";

enum class Area {
    Program,
    IdWord,
    ConfigSpace,
    Eeprom,
    Unused,  // the words after the four ID words of a record that begins at the ID address
    Beyond,  // past the EEPROM copy: no device has it, so the bytes are counted, not loaded
    Outside, // no place in the buffers: the file is refused
};

// The address of the original map that a byte under the upper address stands for; nothing
// for a byte with no place. Under 0x0001 the configuration words 0x8000 + n take the places
// of 0x2000 + n and the EEPROM at 0xE000 those of 0x8000.
std::optional<std::uint32_t> legacyAddress(std::uint16_t upper, std::uint32_t offset) {
    if (upper == 0)
        return offset;
    if (upper != 1)
        return std::nullopt;
    if (offset < LinearConfigEnd)
        return IdAddress + offset;
    if (offset >= LinearEeprom && offset < LinearEepromEnd)
        return EepromCopyAddress + (offset - LinearEeprom);
    return std::nullopt;
}

// The area of a byte at address a of the original map. A record that begins at the ID
// address gives nothing beyond the four ID words.
Area areaOf(std::uint32_t a, bool fromIdRecord) {
    if (a < IdAddress)
        return Area::Program;
    if (a < IdAddress + IdBytes)
        return Area::IdWord;
    if (a < EepromAddress) {
        if (a - IdAddress >= ConfigSpaceBytes)
            return Area::Outside;
        return fromIdRecord ? Area::Unused : Area::ConfigSpace;
    }
    if (a < EepromEnd)
        return Area::Eeprom;
    if (a < EepromCopyAddress)
        return Area::Outside;
    return a < EepromCopyEnd ? Area::Eeprom : Area::Beyond;
}

struct BytePlace {
    Area area;
    std::uint32_t address; // in the original map
};

// How the records of one file map onto the original 12/14-bit map.
class FileMap {
public:
    // A device whose program memory reaches beyond byte 0x4000 cannot use the usual map below
    // 0x8000: in a file with upper addresses (as the assemblers write them for such devices)
    // its program memory is everything below the end of program memory.
    FileMap(const hex::Records& records, const BufferDevice& device) {
        const bool linear =
            std::any_of(records.list.begin(), records.list.end(),
                        [](const auto& r) { return r.type == hex::ExtendedLinear; });
        const std::size_t programBytes = 2 * programWords(device);
        programBelow_ = linear && programBytes > IdAddress ? programBytes : 0;
    }

    // The record's first byte in the original map, nothing when it has no place.
    std::optional<std::uint32_t> start(const hex::Record& r) const {
        if (isProgram(r.upper, r.offset))
            return r.offset;
        return legacyAddress(r.upper, r.offset);
    }

    bool isDescription(const hex::Record& r) const {
        return r.upper == 0 && !isProgram(r.upper, r.offset) && r.offset == DescriptionAddress;
    }

    BytePlace place(const hex::Record& r, std::size_t k) const {
        const std::uint32_t offset = r.offset + static_cast<std::uint32_t>(k);
        if (isProgram(r.upper, offset))
            return {Area::Program, offset};
        const auto a = legacyAddress(r.upper, offset);
        if (!a)
            return {Area::Outside, 0};
        return {areaOf(*a, start(r) == IdAddress), *a};
    }

private:
    bool isProgram(std::uint16_t upper, std::uint32_t offset) const {
        return upper == 0 && offset < programBelow_;
    }

    std::size_t programBelow_ = 0;
};

// Where the four ID words of a 12-bit device lie among the program bytes of its files: right
// after program memory, where the assemblers write them, and at the address of the ID record
// that the device table gives the device, in a row of the device's algorithm key: its own row,
// or a row marked idRecordByPrefix whose first eight characters the name shares. The table
// gives the PIC10F2xx twice the first address and the PIC12F510 none: without the first their
// files would lose the ID.
std::vector<std::uint32_t> twelveBitIdAddresses(const BufferDevice& d) {
    std::vector<std::uint32_t> addresses;
    if (!pgmtype::is12Bit(d.PGM_TYPE))
        return addresses;
    if (const std::size_t words = programWords(d); words > 0)
        addresses.push_back(static_cast<std::uint32_t>(2 * words));
    const std::string_view name = d.Device_Name;
    const auto recordOf = [&](const DeviceRow& row) {
        const bool named = row.name == name || (row.has(DeviceTrait::IdRecordByPrefix) &&
                                                name.substr(0, 8) == row.name.substr(0, 8));
        return named && row.idRecord != 0 &&
               pgmtype::keyOf(row.pgmType) == pgmtype::keyOf(d.PGM_TYPE);
    };
    const auto table = deviceTable();
    if (const auto row = std::ranges::find_if(table, recordOf); row != table.end())
        addresses.push_back(row->idRecord);
    return addresses;
}

class Loader {
public:
    Loader(PcBuffers& b, const BufferDevice& d) : b_(b), d_(d) {
        const pgmtype::Key key = pgmtype::keyOf(d.PGM_TYPE);
        twelveBit_ = pgmtype::is12Bit(d.PGM_TYPE);
        parity_ = pgmtype::hasParityBits(d.PGM_TYPE);
        wholeIds_ = key == pgmtype::Key::k12C5 || key == pgmtype::Key::k10F2 ||
                    deviceHas(d.ListName, DeviceTrait::WholeIdRecord);
        twelveBitIds_ = twelveBitIdAddresses(d);
    }

    void store(const FileMap& map, const hex::Record& r, std::span<const std::uint8_t> data) {
        if (map.isDescription(r))
            return description(data);
        bool configSpace = false;
        for (std::size_t k = 0; k < data.size(); ++k) {
            const BytePlace p = map.place(r, k);
            const std::uint8_t byte = data[k];
            switch (p.area) {
            case Area::Program:
                program(p.address, byte);
                break;
            case Area::IdWord:
                idByte((p.address - IdAddress) / 2, p.address % 2 != 0, byte, wholeIds_);
                break;
            case Area::ConfigSpace:
                b_.CFG_Image[(p.address - IdAddress) ^ 1u] = byte;
                configSpace = true;
                break;
            case Area::Eeprom:
                eeprom(p.address, byte);
                break;
            case Area::Beyond:
                ++outside_;
                break;
            case Area::Unused:
            case Area::Outside:
                break;
            }
        }
        if (configSpace) {
            for (std::size_t i : {14, 16, 18, 20})
                b_.CFG_Image[i] &= 0x3F;
            if (parity_)
                b_.CFG_Image[14] |= 0xC0;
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
        if (deviceHas(d_.ListName, DeviceTrait::IdWords3F8x)) {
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

    // Bytes of the file that lie beyond the device's program memory or EEPROM.
    std::size_t outside() const { return outside_; }

private:
    void program(std::uint32_t a, std::uint8_t byte) {
        const auto id = std::find_if(twelveBitIds_.begin(), twelveBitIds_.end(),
                                     [a](std::uint32_t id) { return a >= id && a < id + IdBytes; });
        const bool configWord =
            twelveBit_ && (a == TwelveBitConfigAddress || a == TwelveBitConfigAddress + 1);
        if (configWord)
            b_.CFG_Image[a == TwelveBitConfigAddress ? 15 : 14] = byte;
        if (id != twelveBitIds_.end() && (a - *id) % 2 == 0)
            idByte((a - *id) / 2, false, byte, false);
        if (!configWord && id == twelveBitIds_.end() && a / 2 >= programWords(d_))
            ++outside_;
        b_.PGM_Buffer[a ^ 1u] = byte;
        if (parity_) {
            const std::uint32_t w = a & ~1u;
            b_.PGM_Buffer[w] = Mod_MCU::Parity_Set(b_.PGM_Buffer[w], b_.PGM_Buffer[w + 1]);
        }
    }

    // One byte of ID word `word`: whole words, or only the low digit of the low byte.
    void idByte(std::size_t word, bool high, std::uint8_t byte, bool whole) {
        if (!high)
            b_.ID_Text[word] = hexDigitChar(byte);
        if (whole) {
            b_.CFG_Image[2 * word + (high ? 0 : 1)] = byte;
        } else if (!high) {
            b_.CFG_Image[2 * word] = 0;
            b_.CFG_Image[2 * word + 1] = byte & 0x0F;
        }
    }

    // Each EEPROM location is a word of the file whose low byte is the data byte; the file's
    // high byte is not used.
    void eeprom(std::uint32_t a, std::uint8_t byte) {
        if (a % 2 != 0)
            return;
        const std::uint32_t offset =
            a < EepromCopyAddress ? a - EepromAddress : a - EepromCopyAddress;
        if (offset / 2 >= eepromLocations(d_))
            ++outside_;
        b_.EE_Buffer[offset] = 0x3F;
        b_.EE_Buffer[offset + 1] = byte;
    }

    // The configuration-description record: a configuration word and the ID in coded form.
    void description(std::span<const std::uint8_t> d) {
        const bool baseline = deviceHas(d_.ListName, DeviceTrait::BaselineDescription);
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
    bool twelveBit_ = false;
    bool parity_ = false;
    bool wholeIds_ = false;
    std::vector<std::uint32_t> twelveBitIds_; // program bytes that hold the 12-bit ID words
    std::size_t outside_ = 0;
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

// Why the file cannot be loaded, or nothing: every byte must have a place.
std::optional<std::string> refusal(const hex::Records& records, const FileMap& map) {
    if (auto empty = hex::noRecordsReason(records))
        return empty;
    for (const hex::Record& r : records.list) {
        if (r.type != hex::Data)
            continue;
        if (map.isDescription(r)) {
            if (r.length < DescriptionBytes)
                return hex::lineReason(r.line, "の設定記述レコードが短すぎます。") +
                       std::string(Pic18Hint);
            continue;
        }
        for (std::size_t k = 0; k < r.length; ++k)
            if (map.place(r, k).area == Area::Outside)
                return hex::addressReason(r.line, r.address()) + std::string(Pic18Hint);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> hexRefusal1214(const BufferDevice& device, std::string_view text) {
    const hex::ParseResult parsed = hex::parseRecords(text);
    if (!parsed.ok())
        return parsed.error;
    return recordsRefusal1214(device, parsed.records);
}

HexLoadOutcome loadHex1214(PcBuffers& buffers, const BufferDevice& device,
                           const ConfigWordsView& cfg, std::string_view text) {
    hex::ParseResult parsed = hex::parseRecords(text);
    if (!parsed.ok())
        return refusedLoad(buffers, std::move(parsed.error));
    return loadRecords1214(buffers, device, cfg, parsed.records);
}

std::optional<std::string> recordsRefusal1214(const BufferDevice& device,
                                              const hex::Records& records) {
    return refusal(records, FileMap(records, device));
}

HexLoadOutcome loadRecords1214(PcBuffers& buffers, const BufferDevice& device,
                               const ConfigWordsView& cfg, const hex::Records& records) {
    const FileMap map(records, device);
    if (auto reason = refusal(records, map))
        return refusedLoad(buffers, std::move(*reason));

    buffers.ID_Text = "FFFF";
    Loader loader(buffers, device);
    for (const hex::Record& r : records.list)
        if (r.type == hex::Data)
            loader.store(map, r, records.data(r));
    loader.fixUps(cfg);

    HexLoadOutcome outcome;
    outcome.ok = true;
    outcome.idWordLabel = idWordLabel(buffers);
    outcome.message = records.skippedLines.empty() ? "ファイルロード完了"
                                                   : skippedLinesMessage(records.skippedLines);
    outcome.notice = loadNotices(loader.outside(), records);
    if (pgmtype::hasParityBits(device.PGM_TYPE))
        buffers.CFG_Image[14] |= 0xC0;
    buffers.Hex_Load_Msg = "OK";
    return outcome;
}

} // namespace corvex
