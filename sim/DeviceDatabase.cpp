#include "sim/DeviceDatabase.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace corvex::sim {

namespace {

// Sizes beyond any PIC: a file that names more is wrong, not a bigger chip.
constexpr std::uint32_t kMaxProgramLast = 0xFFFFF;
constexpr std::uint32_t kMaxEepromLast = 0xFFFF;
constexpr unsigned kMaxConfigWord = 20;

std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool sameText(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}

// "0x1F" (hexadecimal) or "31" (decimal).
std::optional<std::uint32_t> numberOf(std::string_view word) {
    int base = 10;
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        word.remove_prefix(2);
        base = 16;
    }
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    if (word.empty() || ec != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

// The index n of "CONFIGn" or "CFGn" (1 to 20), or 0.
unsigned wordIndex(std::string_view key, std::string_view prefix) {
    if (!key.starts_with(prefix))
        return 0;
    const auto n = numberOf(key.substr(prefix.size()));
    return n && *n >= 1 && *n <= kMaxConfigWord ? *n : 0;
}

// Collects one section's rows into an entry; the first row it cannot read is the error.
class SectionReader {
public:
    SectionReader(std::string name, int line) {
        entry_.name = std::move(name);
        entry_.line = line;
    }

    void row(int line, const std::vector<std::string_view>& w) {
        if (!error_.empty() || w.empty() || w[0].starts_with(";"))
            return;
        line_ = line;
        const std::string_view key = w[0];
        if (key == "PGM_TYPE" && w.size() >= 2)
            entry_.algorithm = std::string(w[1]);
        else if (key == "PGM_SIZE_WORD")
            entry_.programLast = number(w, 1, kMaxProgramLast);
        else if (key == "EEPROM_BYTE")
            entry_.eepromLast = number(w, 1, kMaxEepromLast);
        else if (key == "DEVID1")
            deviceId(w);
        else if (key == "CALIB(movlw)" || key == "CALIB(retlw)")
            entry_.calibration = std::string(key.substr(6, 5));
        else if (key == "WRITE_BUFFER_SIZE_BYTE")
            entry_.writeBufferBytes = number(w, 1, 0xFFFF);
        else if (key == "BLOCK_NUMBER")
            entry_.blockNumber = number(w, 1, 0xFF);
        else if (key == "BLOCK_SIZE_WORD")
            entry_.blockSizeWords = number(w, 1, kMaxProgramLast);
        else if (key == "PROGRAMMING_TIME_MS")
            entry_.programmingTimeMs = number(w, 1, 0xFF);
        else if (key == "ERASE_TIME_MS")
            entry_.eraseTimeMs = number(w, 1, 0xFF);
        else if (key.starts_with("ERASE3C0005-04_"))
            entry_.erases.push_back(
                {std::string(key.substr(15)), number(w, 1, 0xFFFFFF), number(w, 2, 0xFFFFFF)});
        else if (const unsigned n = wordIndex(key, "CONFIG"))
            entry_.configs.push_back({n, word16(w, 1), word16(w, 4)});
        else if (const unsigned n = wordIndex(key, "CFG"); n && w.size() >= 5)
            entry_.options.push_back(
                {n, std::string(w[1]), std::string(w[2]), word16(w, 3), word16(w, 4)});
    }

    // The entry, once the section has ended; the error when it cannot make one.
    std::optional<DeviceEntry> finish(std::string& error) {
        if (error_.empty())
            for (const char* key : {"PGM_TYPE", "PGM_SIZE_WORD", "EEPROM_BYTE"})
                if (!seen(key))
                    error_ = "line " + std::to_string(entry_.line) + ": " + entry_.name +
                             " has no " + key;
        if (!error_.empty()) {
            error = error_;
            return std::nullopt;
        }
        return std::move(entry_);
    }

private:
    bool seen(std::string_view key) const {
        if (key == "PGM_TYPE")
            return !entry_.algorithm.empty();
        return std::find(seen_.begin(), seen_.end(), key) != seen_.end();
    }

    std::uint32_t number(const std::vector<std::string_view>& w, std::size_t i, std::uint32_t max) {
        seen_.push_back(std::string(w[0]));
        if (i >= w.size()) {
            fail(w[0], "a value is missing");
            return 0;
        }
        const auto value = numberOf(w[i]);
        if (!value || *value > max) {
            fail(w[0],
                 "\"" + std::string(w[i]) + "\" is " + (value ? "too large" : "not a number"));
            return 0;
        }
        return *value;
    }
    std::uint16_t word16(const std::vector<std::string_view>& w, std::size_t i) {
        return static_cast<std::uint16_t>(number(w, i, 0xFFFF));
    }

    void deviceId(const std::vector<std::string_view>& w) {
        const std::uint16_t high = word16(w, 1);
        const std::uint16_t low = word16(w, 2);
        const std::uint16_t mask = word16(w, 3);
        entry_.deviceId = static_cast<std::uint16_t>((high << 8 | low) & ~mask);
        entry_.revisionMask = mask;
    }

    void fail(std::string_view key, const std::string& why) {
        if (error_.empty())
            error_ = "line " + std::to_string(line_) + ": " + std::string(key) + " of " +
                     entry_.name + ": " + why;
    }

    DeviceEntry entry_;
    std::vector<std::string> seen_;
    std::string error_;
    int line_ = 0;
};

} // namespace

DeviceDatabase readDeviceDatabase(std::string_view text, std::string_view onlyName) {
    DeviceDatabase database;
    const auto failed = [&](std::string error) {
        database.devices.clear();
        database.error = std::move(error);
        return database;
    };
    std::optional<SectionReader> section;
    bool inSection = false;
    bool needName = false;
    int line = 0;
    int begun = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view current = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++line;
        if (current.ends_with('\r'))
            current.remove_suffix(1);
        // Inside a section nobody asked for, only its end matters.
        if (inSection && !needName && !section && current.find('#') == std::string_view::npos)
            continue;
        const std::vector<std::string_view> words = wordsOf(current);
        if (words.empty())
            continue;
        if (sameText(words[0], "#BEGIN")) {
            if (inSection)
                return failed("line " + std::to_string(begun) + ": #BEGIN without #END");
            inSection = needName = true;
            begun = line;
            continue;
        }
        if (!inSection)
            continue;
        if (sameText(words[0], "#END")) {
            if (needName)
                return failed("line " + std::to_string(begun) + ": a section without a name");
            if (section) {
                std::string error;
                if (auto entry = section->finish(error))
                    database.devices.push_back(std::move(*entry));
                else
                    return failed(error);
            }
            section.reset();
            inSection = false;
            continue;
        }
        if (needName) {
            needName = false;
            if (onlyName.empty() || words[0] == onlyName)
                section.emplace(std::string(words[0]), line);
            continue;
        }
        if (section)
            section->row(line, words);
    }
    if (inSection)
        return failed("line " + std::to_string(begun) + ": #BEGIN without #END");
    return database;
}

} // namespace corvex::sim
