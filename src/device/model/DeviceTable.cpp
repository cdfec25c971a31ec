#include "device/model/DeviceTable.h"

#include "DeviceTableText.h"
#include "core/model/HexDigits.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace corvex {

namespace {

// The table is read when the program is compiled: a fault in it (a column too many or too
// few, an unknown group or trait, a number that is no hex number) stops the compilation here.

// The columns the program reads, by their place in a row (data/devices/README.md names all).
constexpr std::size_t kColumns = 14;
enum Column : std::size_t {
    Name,
    PgmType = 2,
    Devid = 4,
    Module = 9,
    Variant,
    Group,
    IdRecord,
    Traits
};

struct Named {
    std::string_view word;
    std::uint32_t value;
};

constexpr Named kGroups[] = {
    {"", static_cast<std::uint32_t>(DeviceGroup::Other)},
    {"EnhancedMidrange", static_cast<std::uint32_t>(DeviceGroup::EnhancedMidrange)},
    {"F88x", static_cast<std::uint32_t>(DeviceGroup::F88x)},
    {"F91x", static_cast<std::uint32_t>(DeviceGroup::F91x)},
    {"F7x7", static_cast<std::uint32_t>(DeviceGroup::F7x7)},
    {"F6xx", static_cast<std::uint32_t>(DeviceGroup::F6xx)},
    {"F63x", static_cast<std::uint32_t>(DeviceGroup::F63x)},
    {"F609", static_cast<std::uint32_t>(DeviceGroup::F609)},
    {"F785", static_cast<std::uint32_t>(DeviceGroup::F785)},
    {"F716", static_cast<std::uint32_t>(DeviceGroup::F716)},
};

constexpr std::uint32_t bit(DeviceTrait trait) {
    return static_cast<std::uint32_t>(trait);
}

constexpr Named kTraits[] = {
    {"unlisted", bit(DeviceTrait::Unlisted)},
    {"blankSkip", bit(DeviceTrait::BlankSkip)},
    {"enhancedMidrange", bit(DeviceTrait::EnhancedMidrange)},
    {"baselineDescription", bit(DeviceTrait::BaselineDescription)},
    {"ownSetUp", bit(DeviceTrait::OwnSetUp)},
    {"linkedId", bit(DeviceTrait::LinkedId)},
    {"shortIdTip", bit(DeviceTrait::ShortIdTip)},
    {"fourBoxFill", bit(DeviceTrait::FourBoxFill)},
    {"fourBoxZeroFill", bit(DeviceTrait::FourBoxZeroFill)},
    {"idWordView", bit(DeviceTrait::IdWordView)},
    {"wholeIdRecord", bit(DeviceTrait::WholeIdRecord)},
    {"idWords3F8x", bit(DeviceTrait::IdWords3F8x)},
    {"noAreaButtons", bit(DeviceTrait::NoAreaButtons)},
    {"oscillatorLine", bit(DeviceTrait::OscillatorLine)},
    {"calibrationUnpublished", bit(DeviceTrait::CalibrationUnpublished)},
    {"programClearResetsConfig", bit(DeviceTrait::ProgramClearResetsConfig)},
    {"idRecordByPrefix", bit(DeviceTrait::IdRecordByPrefix)},
};

constexpr std::uint32_t valueOf(std::span<const Named> names, std::string_view word) {
    for (const Named& named : names)
        if (named.word == word)
            return named.value;
    throw "devices.csv: a group or trait that the program does not know";
}

// "0x0520" as a number: the table writes its numbers after "0x", up to 32 bits; an empty column
// is 0.
constexpr std::uint32_t prefixedHexNumber(std::string_view text) {
    if (text.empty())
        return 0;
    if (!text.starts_with("0x"))
        throw "devices.csv: a number that does not begin with 0x";
    const std::optional<std::uint32_t> value = hexNumber(text.substr(2), 8, true);
    if (!value)
        throw "devices.csv: a number that is not 0x and one to eight hex digits";
    return *value;
}

// The space-separated trait words of a row.
constexpr std::uint32_t traitsOf(std::string_view words) {
    std::uint32_t traits = 0;
    while (!words.empty()) {
        const std::size_t end = std::min(words.find(' '), words.size());
        if (end > 0)
            traits |= valueOf(kTraits, words.substr(0, end));
        words.remove_prefix(std::min(end + 1, words.size()));
    }
    return traits;
}

// The table's lines one by one: the next line of text (without its line end) and the rest.
struct Lines {
    std::string_view rest;

    constexpr std::string_view next() {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        return line;
    }
};

constexpr bool isRow(std::string_view line) {
    return !line.empty() && !line.starts_with('#');
}

constexpr std::size_t rowCount(std::string_view text) {
    std::size_t count = 0;
    for (Lines lines{text}; !lines.rest.empty();)
        count += isRow(lines.next()) ? 1 : 0;
    return count;
}

constexpr DeviceRow rowOf(std::string_view line) {
    std::array<std::string_view, kColumns> columns{};
    std::size_t n = 0;
    while (true) {
        if (n == kColumns)
            throw "devices.csv: a row with more columns than the table has";
        const std::size_t comma = line.find(',');
        columns[n++] = line.substr(0, comma);
        if (comma == std::string_view::npos)
            break;
        line.remove_prefix(comma + 1);
    }
    if (n != kColumns)
        throw "devices.csv: a row with fewer columns than the table has";
    const std::uint32_t devid = prefixedHexNumber(columns[Devid]);
    if (devid > 0xFFFF)
        throw "devices.csv: a device ID beyond 16 bits";
    return {
        .name = columns[Name],
        .pgmType = columns[PgmType],
        .devid = static_cast<std::uint16_t>(devid),
        .module = columns[Module],
        .variant = columns[Variant],
        .group = static_cast<DeviceGroup>(valueOf(kGroups, columns[Group])),
        .idRecord = prefixedHexNumber(columns[IdRecord]),
        .traits = traitsOf(columns[Traits]),
    };
}

template <std::size_t N> constexpr std::array<DeviceRow, N> rowsOf(std::string_view text) {
    std::array<DeviceRow, N> rows{};
    std::size_t k = 0;
    for (Lines lines{text}; !lines.rest.empty();)
        if (const std::string_view line = lines.next(); isRow(line))
            rows[k++] = rowOf(line);
    return rows;
}

constexpr auto kTable = rowsOf<rowCount(kDeviceTableText)>(kDeviceTableText);

} // namespace

std::span<const DeviceRow> deviceTable() {
    return kTable;
}

const DeviceRow* deviceRowOf(std::string_view name) {
    const auto row = std::ranges::find(kTable, name, &DeviceRow::name);
    return row == kTable.end() ? nullptr : &*row;
}

bool deviceHas(std::string_view name, DeviceTrait trait) {
    const DeviceRow* row = deviceRowOf(name);
    return row && row->has(trait);
}

} // namespace corvex
