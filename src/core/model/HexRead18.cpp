// The PIC18 HEX reader (Module1.HexFile_Read18). The upper address of the type-04 records
// selects the area: program memory below 0x0020, the ID bytes at 0x0020, the configuration
// bytes at 0x0030, data EEPROM at 0x00F0; other areas (the device ID) are not loaded. The
// whole file is checked before anything is stored.

#include "core/model/HexDigits.h"
#include "core/model/HexLoad.h"
#include "core/model/HexRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace corvex {

namespace {

constexpr std::uint16_t IdUpper = 0x0020;
constexpr std::uint16_t ConfigUpper = 0x0030;
constexpr std::uint16_t EepromUpper = 0x00F0;
// Program memory of the largest PIC18 devices: 128 KiB.
constexpr std::uint32_t ProgramBytes = 0x20000;

enum class Area { Program, Id, Config, Eeprom, Ignored };

struct Placed {
    const hex::Record* record;
    std::uint32_t address; // program: device byte address; others: index in their buffer
    Area area;
};

// Where a record goes; nothing when it reaches outside the buffers.
std::optional<Placed> place(const hex::Record& r) {
    const std::uint16_t upper = r.upper;
    const std::uint32_t end = r.offset + static_cast<std::uint32_t>(r.length);
    auto within = [&](Area area, std::uint32_t base, std::size_t size) -> std::optional<Placed> {
        if (base + end > size)
            return std::nullopt;
        return Placed{&r, base + r.offset, area};
    };
    if (upper < IdUpper)
        return within(Area::Program, static_cast<std::uint32_t>(upper) << 16, ProgramBytes);
    switch (upper) {
    case IdUpper:
        return within(Area::Id, 0, PcBuffers::IdBytes);
    case ConfigUpper:
        return within(Area::Config, 0, PcBuffers::CfgByteCount);
    case EepromUpper:
        return within(Area::Eeprom, 0, PcBuffers::EeBytes);
    default:
        return Placed{&r, 0, Area::Ignored};
    }
}

std::string hexTail(std::uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return std::string(text).substr(std::string_view(text).size() - digits);
}

// The whole part of used / size x 100, worked in floating point as the report always has
// (29 of 100 words reads 28 %).
std::int64_t percent(std::int64_t used, std::int64_t size) {
    return static_cast<std::int64_t>(
        std::floor(static_cast<double>(used) / static_cast<double>(size) * 100.0));
}

std::string usageReport(const PcBuffers& b, const BufferDevice& d) {
    const std::int64_t code = b.LastAddressOfUserCodeForPIC18_Word;
    const std::int64_t data = b.LastAddressOfUserDataForPIC18_Byte;
    // A device description without program memory reports 0 % rather than dividing by 0.
    const std::int64_t codeUse = d.PGM_SIZE_WORD > 0 ? percent(code, d.PGM_SIZE_WORD) : 0;
    std::string text = "ファイルロード完了。\r\n";
    text += "データ最終アドレス ( コードメモリ≒0x" +
            hexTail(static_cast<std::uint32_t>(0x100000 + 2 * code - 1), 5);
    text += data == 0
                ? " , EEPROMメモリ≒0x0000 ) [byte換算]"
                : " , EEPROMメモリ≒0x" +
                      hexTail(static_cast<std::uint32_t>(0x10000 + data - 1), 4) + " ) [byte換算]";
    text += "\r\n使用率 ( コードメモリ≒" + std::to_string(codeUse);
    text += data == 0 ? "% , EEPROMメモリ≒0% )"
                      : "% , EEPROMメモリ≒" + std::to_string(percent(data, d.EEPROM_BYTE)) + "% )";
    return text;
}

// The places of the file's data records, or why it cannot be loaded.
struct Placement {
    std::vector<Placed> placed;
    std::optional<std::string> refusal;
};

Placement placeAll(const hex::Records& records) {
    Placement out;
    out.refusal = hex::noRecordsReason(records);
    if (out.refusal)
        return out;
    for (const hex::Record& r : records.list) {
        if (r.type != hex::Data)
            continue;
        const auto p = place(r);
        if (!p) {
            out.refusal = hex::addressReason(r.line, r.address());
            break;
        }
        out.placed.push_back(*p);
    }
    return out;
}

} // namespace

std::optional<std::string> hexRefusal18(const BufferDevice& device, std::string_view text) {
    const hex::ParseResult parsed = hex::parseRecords(text);
    if (!parsed.ok())
        return parsed.error;
    return recordsRefusal18(device, parsed.records);
}

HexLoadOutcome loadHex18(PcBuffers& buffers, const BufferDevice& device, const ConfigWordsView& cfg,
                         std::string_view text) {
    hex::ParseResult parsed = hex::parseRecords(text);
    if (!parsed.ok())
        return refusedLoad(buffers, std::move(parsed.error));
    return loadRecords18(buffers, device, cfg, parsed.records);
}

std::optional<std::string> recordsRefusal18(const BufferDevice&, const hex::Records& records) {
    return placeAll(records).refusal;
}

HexLoadOutcome loadRecords18(PcBuffers& buffers, const BufferDevice& device,
                             const ConfigWordsView& cfg, const hex::Records& records) {
    Placement placement = placeAll(records);
    if (placement.refusal)
        return refusedLoad(buffers, std::move(*placement.refusal));
    const std::vector<Placed>& placed = placement.placed;

    // The ends: one past the last program byte of a word that is not erased, and the last
    // EEPROM byte that is not erased, whatever the order of the records.
    std::uint32_t codeEnd = 0;
    std::uint32_t dataEnd = 0;
    // Bytes beyond the device's program memory and EEPROM (loaded, but never written) and
    // under upper addresses no device has (not loaded).
    std::size_t outside = 0;
    const std::size_t programBytes = 2 * programWords(device);
    const std::size_t eepromBytes = std::min<std::size_t>(
        static_cast<std::size_t>(std::max<std::int32_t>(device.EEPROM_BYTE, 0)),
        PcBuffers::EeBytes);
    for (const Placed& p : placed) {
        const auto data = records.data(*p.record);
        switch (p.area) {
        case Area::Program:
            for (std::size_t k = 0; k < data.size(); ++k) {
                const std::uint32_t a = p.address + static_cast<std::uint32_t>(k);
                buffers.PGM_Buffer[pic18ImageIndex(a)] = data[k];
                if (a >= programBytes)
                    ++outside;
                if ((buffers.PGM_Buffer[a & ~1u] & buffers.PGM_Buffer[a | 1u]) != 0xFF)
                    codeEnd = std::max(codeEnd, a + 1);
            }
            break;
        case Area::Id:
            std::copy(data.begin(), data.end(), buffers.ID_Buffer.begin() + p.address);
            break;
        case Area::Config:
            std::copy(data.begin(), data.end(), buffers.CFG_Bytes.begin() + p.address);
            break;
        case Area::Eeprom:
            for (std::size_t k = 0; k < data.size(); ++k) {
                const std::uint32_t j = p.address + static_cast<std::uint32_t>(k);
                buffers.EE_Buffer[j] = data[k];
                if (j >= eepromBytes)
                    ++outside;
                if (data[k] != 0xFF)
                    dataEnd = std::max(dataEnd, j);
            }
            break;
        case Area::Ignored:
            outside += data.size();
            break;
        }
    }

    const std::int64_t block = std::max<std::int64_t>(device.WRITE_BUFFER_SIZE_BYTE, 16);
    const std::int64_t blocks = (codeEnd + 1 + block - 1) / block;
    buffers.LastAddressOfUserCodeForPIC18_Word =
        static_cast<std::int32_t>(std::min<std::int64_t>(blocks * block / 2, device.PGM_SIZE_WORD));
    buffers.LastAddressOfUserDataForPIC18_Byte =
        static_cast<std::int32_t>(std::min<std::int64_t>(dataEnd + 1, device.EEPROM_BYTE));

    for (std::size_t k = 1; k < cfg.CFG_Value.size() - 1; ++k) {
        const std::int32_t word = buffers.CFG_Bytes[2 * k - 1] * 256 + buffers.CFG_Bytes[2 * k - 2];
        cfg.CFG_Value[k] = (cfg.CFG_Mask[k] & word) | cfg.CFG_Option[k];
    }

    HexLoadOutcome outcome;
    outcome.ok = true;
    for (std::size_t k = 0; k < 8; ++k)
        outcome.idDigits += hexDigitChar(buffers.ID_Buffer[k]);
    outcome.message = records.skippedLines.empty() ? usageReport(buffers, device)
                                                   : skippedLinesMessage(records.skippedLines);
    outcome.notice = loadNotices(outside, records);
    buffers.ID_Text = "FFFF";
    buffers.Hex_Load_Msg = "OK";
    return outcome;
}

} // namespace corvex
