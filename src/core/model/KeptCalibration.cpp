#include "core/model/KeptCalibration.h"

#include "core/model/HexDigits.h"

#include <algorithm>

namespace corvex {

namespace {

// A kept file is a few short lines an entry; anything much larger is not one.
constexpr std::size_t kLargestFile = 65536;
constexpr std::size_t kMostValues = 16;

constexpr std::string_view kDevice = "DEVICE=";
constexpr std::string_view kSaved = "SAVED=";
constexpr std::string_view kCheck = "CHECK=";

std::uint16_t crc16(std::string_view bytes) {
    std::uint16_t crc = 0xFFFF;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint16_t>(static_cast<unsigned char>(c) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) != 0 ? static_cast<std::uint16_t>(crc << 1 ^ 0x1021)
                                      : static_cast<std::uint16_t>(crc << 1);
    }
    return crc;
}

std::string hexDigits(std::uint16_t value, int digits) {
    const std::string four = hex4Digits(value);
    return four.substr(four.size() - static_cast<std::size_t>(std::clamp(digits, 1, 4)));
}

bool nameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// One to four upper-case hexadecimal digits.
std::optional<std::uint16_t> hexValue(std::string_view text) {
    const std::optional<std::uint32_t> value = hexNumber(text, 4, false);
    return value ? std::optional(static_cast<std::uint16_t>(*value)) : std::nullopt;
}

// The lines of a text, each without its line end; nullopt when the text does not end with one.
// A line's bytes stay those of the text, so that its place in the text is known.
std::optional<std::vector<std::string_view>> linesOf(std::string_view text) {
    if (text.empty() || text.back() != '\n')
        return std::nullopt;
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Where a line of text starts in it.
std::size_t offsetIn(std::string_view text, std::string_view line) {
    return static_cast<std::size_t>(line.data() - text.data());
}

// One entry from lines[first] on: its DEVICE and SAVED lines, its values and its CHECK line,
// whose check covers the entry's bytes. nullopt when they are not a whole, unchanged entry for
// device; else the entry and the line after it.
struct EntryRead {
    KeptCalibration entry;
    std::size_t next;
};

std::optional<EntryRead> readEntry(std::string_view text,
                                   const std::vector<std::string_view>& lines, std::size_t first,
                                   std::string_view device) {
    if (first + 2 >= lines.size())
        return std::nullopt;
    const std::string_view deviceLine = lines[first];
    const std::string_view savedLine = lines[first + 1];
    if (!deviceLine.starts_with(kDevice) || deviceLine.substr(kDevice.size()) != device ||
        !savedLine.starts_with(kSaved))
        return std::nullopt;
    EntryRead read{.entry = {.device = std::string(device),
                             .savedAt = std::string(savedLine.substr(kSaved.size())),
                             .values = {}},
                   .next = 0};
    for (std::size_t i = first + 2; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.starts_with(kCheck)) {
            const std::size_t start = offsetIn(text, deviceLine);
            const std::optional<std::uint16_t> check = hexValue(line.substr(kCheck.size()));
            if (!check || line.size() != kCheck.size() + 4 ||
                crc16(text.substr(start, offsetIn(text, line) - start)) != *check)
                return std::nullopt;
            read.next = i + 1;
            return read;
        }
        const std::size_t equals = line.find('=');
        if (read.entry.values.size() == kMostValues || equals == 0 ||
            equals == std::string_view::npos ||
            !std::ranges::all_of(line.substr(0, equals), nameCharacter))
            return std::nullopt;
        const std::optional<std::uint16_t> value = hexValue(line.substr(equals + 1));
        if (!value)
            return std::nullopt;
        read.entry.values.push_back({std::string(line.substr(0, equals)), *value});
    }
    return std::nullopt;
}

} // namespace

std::string keptCalibrationFileName(std::string_view device) {
    std::string name = "CALIB_";
    for (const char c : device) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_';
        name.push_back(plain ? c : '_');
    }
    return name + ".txt";
}

std::string keptCalibrationText(const KeptCalibration& kept) {
    std::string text =
        std::string(kDevice) + kept.device + "\n" + std::string(kSaved) + kept.savedAt + "\n";
    for (const CalibrationValue& value : kept.values)
        text += value.name + "=" + hex4Digits(value.value) + "\n";
    return text + std::string(kCheck) + hex4Digits(crc16(text)) + "\n";
}

std::string keptCalibrationText(const std::vector<KeptCalibration>& entries) {
    std::string text;
    for (const KeptCalibration& entry : entries)
        text += keptCalibrationText(entry);
    return text;
}

KeptCalibrationRead readKeptCalibration(std::string_view text, std::string_view device) {
    if (text.size() > kLargestFile)
        return {};
    const std::optional<std::vector<std::string_view>> lines = linesOf(text);
    if (!lines)
        return {};
    KeptCalibrationRead read{.status = KeptCalibrationRead::Status::Kept, .entries = {}};
    for (std::size_t first = 0; first < lines->size();) {
        std::optional<EntryRead> entry = readEntry(text, *lines, first, device);
        if (!entry)
            return {};
        read.entries.push_back(std::move(entry->entry));
        first = entry->next;
    }
    return read;
}

bool holdsValues(const CalibrationValues& kept, const CalibrationValues& values) {
    return std::ranges::all_of(values, [&](const CalibrationValue& value) {
        const auto same = std::ranges::find(kept, value.name, &CalibrationValue::name);
        return same != kept.end() && same->value == value.value;
    });
}

bool sameValues(const CalibrationValues& kept, const CalibrationValues& values) {
    return kept.size() == values.size() && holdsValues(kept, values);
}

std::string calibrationValueText(const CalibrationValue& value) {
    const std::string shown = value.hexDigits > 0 ? "0x" + hexDigits(value.value, value.hexDigits)
                                                  : std::to_string(value.value);
    return value.name + " = " + shown;
}

std::string calibrationValuesText(const CalibrationValues& values) {
    std::string text;
    for (const CalibrationValue& value : values) {
        if (!text.empty())
            text += "　";
        text += calibrationValueText(value);
    }
    return text;
}

std::optional<CalibrationValues> keptValuesFor(const KeptCalibration& kept,
                                               const CalibrationValues& wanted) {
    CalibrationValues found;
    for (const CalibrationValue& want : wanted) {
        const auto same = std::ranges::find(kept.values, want.name, &CalibrationValue::name);
        if (same == kept.values.end())
            return std::nullopt;
        found.push_back({want.name, same->value, want.hexDigits});
    }
    return found;
}

} // namespace corvex
