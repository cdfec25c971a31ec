#include "device/model/DeviceValueMapping.h"

#include "core/model/DecimalText.h"
#include "core/model/StrToVal.h"
#include "device/model/ConfigRows.h"
#include "device/model/DeviceFileTexts.h"
#include "device/model/PgmTypeTraits.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

namespace corvex {

namespace {

using Result = DeviceFileResult<DeviceDescription>;
namespace texts = devicefile;

constexpr std::string_view EraseKey = "ERASE3C0005-04_";
// The PIC18 write exchange sends the write buffer as a count of 8-byte units, rounded with
// halves to even: a buffer below 5 bytes would send none.
constexpr std::int64_t MinWriteBuffer = 5;

// The text's ASCII small letters in capitals.
void capitalize(std::string& text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
}

std::string upper(std::string_view text) {
    std::string out(text);
    capitalize(out);
    return out;
}

// A text written as a number of one of the three forms, whatever its size.
bool looksLikeNumber(std::string_view text) {
    auto all = [](std::string_view digits, std::string_view allowed) {
        return !digits.empty() && digits.find_first_not_of(allowed) == std::string_view::npos;
    };
    const std::string up = upper(text);
    if (up.starts_with("0X"))
        return all(std::string_view(up).substr(2), "0123456789ABCDEF");
    if (up.starts_with("0B"))
        return all(std::string_view(up).substr(2), "01");
    return all(text, "+-.0123456789") && text.find_first_of("0123456789") != std::string_view::npos;
}

std::int16_t byteOf(std::int64_t value, int shift) {
    return static_cast<std::int16_t>((value >> shift) & 0xFF);
}

// The keys a row names by itself (in capitals: a key is read in any letter case).
enum class NamedKey {
    BlockNumber,
    BlockSizeWord,
    CodePgmConfigureForMultiWriteSkipFlag,
    CodePgmDirectAccessSkipFlag,
    Comment,
    CpMaskCf5,
    Devid1,
    EepromByte,
    EraseBufferSizeByte,
    EraseTimeMs,
    Firm,
    Jp2,
    Package,
    PgmSizeWord,
    PgmType,
    PowerMode,
    ProgrammingTimeMs,
    VddVppDelay,
    WriteBufferSizeByte,
    Count
};

// In the order of their texts, for a binary search.
constexpr std::pair<std::string_view, NamedKey> NamedKeys[] = {
    {"BLOCK_NUMBER", NamedKey::BlockNumber},
    {"BLOCK_SIZE_WORD", NamedKey::BlockSizeWord},
    {"CODE_PGM_CONFIGURE_FOR_MULTI_WRITE_SKIP_FLAG",
     NamedKey::CodePgmConfigureForMultiWriteSkipFlag},
    {"CODE_PGM_DIRECT_ACCESS_SKIP_FLAG", NamedKey::CodePgmDirectAccessSkipFlag},
    {"COMMENT", NamedKey::Comment},
    {"CP_MASK_CF5", NamedKey::CpMaskCf5},
    {"DEVID1", NamedKey::Devid1},
    {"EEPROM_BYTE", NamedKey::EepromByte},
    {"ERASE_BUFFER_SIZE_BYTE", NamedKey::EraseBufferSizeByte},
    {"ERASE_TIME_MS", NamedKey::EraseTimeMs},
    {"FIRM", NamedKey::Firm},
    {"JP2", NamedKey::Jp2},
    {"PACKAGE", NamedKey::Package},
    {"PGM_SIZE_WORD", NamedKey::PgmSizeWord},
    {"PGM_TYPE", NamedKey::PgmType},
    {"POWER_MODE", NamedKey::PowerMode},
    {"PROGRAMMING_TIME_MS", NamedKey::ProgrammingTimeMs},
    {"VDD_VPP_DELAY", NamedKey::VddVppDelay},
    {"WRITE_BUFFER_SIZE_BYTE", NamedKey::WriteBufferSizeByte},
};
static_assert(std::size(NamedKeys) == static_cast<std::size_t>(NamedKey::Count));
// Entry k names key k: keyText() looks a key's text up by its number.
static_assert([] {
    for (std::size_t k = 0; k < std::size(NamedKeys); ++k)
        if (NamedKeys[k].second != static_cast<NamedKey>(k))
            return false;
    return true;
}());
static_assert(std::ranges::is_sorted(NamedKeys, {}, &std::pair<std::string_view, NamedKey>::first));

std::optional<NamedKey> namedKey(std::string_view key) {
    const auto* found =
        std::ranges::lower_bound(NamedKeys, key, {}, &std::pair<std::string_view, NamedKey>::first);
    if (found == std::end(NamedKeys) || found->first != key)
        return std::nullopt;
    return found->second;
}

std::string_view keyText(NamedKey key) {
    return NamedKeys[static_cast<std::size_t>(key)].first;
}

// Maps the rows of one section as they are given, up to the first fault.
class Mapper {
public:
    Mapper(bool cfgReadFlag, int beginLine) : beginLine_(beginLine) {
        d_.values.config.CFG_Read_Flag = cfgReadFlag;
    }

    // Maps the next row; false once the mapping has ended (a row "#END" in other letter case)
    // or failed, when the rows after it are not looked at.
    bool take(const SectionRow& row) {
        row_ = &row;
        key_.assign(row.words[0]);
        capitalize(key_);
        if (key_ == "#END") {
            d_.endedByOtherCaseEnd = true;
            return false;
        }
        named_ = namedKey(key_);
        if (!mapRow()) {
            failLine_ = row.line;
            return false;
        }
        if (named_)
            seen_[static_cast<std::size_t>(*named_)] = row.line;
        return true;
    }

    // The description of the rows taken, which become its stored section with the comment
    // table given; or the first fault.
    Result finish(FoundSection section) {
        if (failLine_ != 0)
            return Result::fail(std::move(error_), failLine_);
        if (auto missing = missingKey())
            return Result::fail(texts::keyMissing(keyText(*missing)), beginLine_);
        if (pgmtype::isPic18F(d_.values.PGM_TYPE) &&
            d_.values.WRITE_BUFFER_SIZE_BYTE < MinWriteBuffer)
            return Result::fail(texts::outOfRange("WRITE_BUFFER_SIZE_BYTE",
                                                  std::to_string(d_.values.WRITE_BUFFER_SIZE_BYTE),
                                                  range(MinWriteBuffer, 255)),
                                seenLine(NamedKey::WriteBufferSizeByte));
        // What the exchanges can count: 64 Ki PIC18 words, and for the 12-bit and 14-bit
        // devices a word count that fits the two bytes they send.
        const std::int32_t maxWords =
            pgmtype::isPic18(d_.values.PGM_TYPE) ? MaxPic18ProgramWords : MaxTwoByteCount;
        if (d_.values.PGM_SIZE_WORD > maxWords)
            return Result::fail(
                texts::outOfRange("PGM_SIZE_WORD", programSizeText_, range(0, maxWords - 1)),
                seenLine(NamedKey::PgmSizeWord));
        d_.Device_Section = std::move(section.Device_Section);
        d_.CMT_Table = std::move(section.CMT_Table);
        return Result{std::move(d_), {}};
    }

private:
    // The line of the key's last row; 0 when the section has none.
    int seenLine(NamedKey key) const { return seen_[static_cast<std::size_t>(key)]; }

    const std::string& word(std::size_t i) const { return row_->words[i]; }

    bool fail(std::string reason) {
        error_ = std::move(reason);
        return false;
    }

    // number(word i) as the original reads it: a text that is not a number gives -1.
    std::int32_t number(std::size_t i) const { return Vb_common::Str_To_Val(word(i)); }

    // number(word i) of a value that sizes the buffers: within [min, max], refused otherwise.
    std::optional<std::int64_t> size(std::size_t i, std::int64_t min, std::int64_t max) {
        const std::string& text = word(i);
        if (text.empty()) {
            fail(texts::valueMissing(row_->words[0]));
            return std::nullopt;
        }
        const std::int32_t value = Vb_common::Str_To_Val(text);
        if (value == -1 && !looksLikeNumber(text)) {
            fail(texts::notANumber(row_->words[0], text));
            return std::nullopt;
        }
        if (value < min || value > max) {
            fail(texts::outOfRange(row_->words[0], text, range(min, max)));
            return std::nullopt;
        }
        return value;
    }

    // decimal(word 1) within [min, max].
    std::optional<std::int64_t> decimal(std::int64_t min, std::int64_t max) {
        const std::string& text = word(1);
        if (text.empty()) {
            fail(texts::valueMissing(row_->words[0]));
            return std::nullopt;
        }
        // Only decimal text: "0x14" is a number elsewhere in the file, but not here.
        const auto number = decimalValue(text);
        if (!number) {
            fail(texts::notANumber(row_->words[0], text));
            return std::nullopt;
        }
        const auto rounded = roundedInto<std::int32_t>(*number);
        if (!rounded || *rounded < min || *rounded > max) {
            fail(texts::outOfRange(row_->words[0], text, range(min, max)));
            return std::nullopt;
        }
        return *rounded;
    }

    static std::string range(std::int64_t min, std::int64_t max) {
        return std::to_string(min) + "～" + std::to_string(max);
    }

    template <typename T> bool setDecimal(T& target) {
        auto value = decimal(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        if (value)
            target = static_cast<T>(*value);
        return value.has_value();
    }

    bool setText(std::string& target, bool required) {
        if (required && word(1).empty())
            return fail(texts::valueMissing(row_->words[0]));
        target = word(1);
        return true;
    }

    bool mapRow() {
        if (named_)
            return namedRow(*named_);
        if (key_.size() == 7 && key_.starts_with("CONFIG") && key_[6] >= '1' && key_[6] <= '7')
            return configRow(key_[6] - '0');
        if (key_.starts_with(EraseKey))
            if (EraseCode* code = eraseTarget(std::string_view(key_).substr(EraseKey.size())))
                return eraseCode(*code);
        if (word(0) == "CALIB(retlw)" || word(0) == "CALIB(movlw)")
            return calib();
        return optionRow();
    }

    bool namedRow(NamedKey key) {
        auto& v = d_.values;
        switch (key) {
        case NamedKey::CpMaskCf5:
            v.CP_MASK_CF5 = number(1);
            return true;
        case NamedKey::Package:
            d_.packageRow = true;
            return setText(v.PACKAGE, false);
        case NamedKey::Jp2:
            d_.jumperRow = true;
            return setText(v.JP2, false);
        case NamedKey::Firm: {
            auto value = decimalToSingle(word(1));
            if (!value)
                return fail(word(1).empty() ? texts::valueMissing(row_->words[0])
                                            : texts::notANumber(row_->words[0], word(1)));
            v.FIRM = *value;
            return true;
        }
        case NamedKey::VddVppDelay:
            return setDecimal(v.VDD_VPP_DELAY);
        case NamedKey::PowerMode:
            return powerMode();
        case NamedKey::PgmType:
            return pgmType();
        case NamedKey::Comment:
            v.COMMENT =
                " " + word(1) + " " + word(2) + " " + word(3) + " " + word(4) + " " + word(5);
            return true;
        case NamedKey::PgmSizeWord: {
            auto last = size(1, 0, MaxProgramWords - 1);
            if (!last)
                return false;
            v.PGM_SIZE_WORD = static_cast<std::int32_t>(*last + 1);
            programSizeText_ = word(1);
            v.PGM_Size_B3 = byteOf(v.PGM_SIZE_WORD, 24);
            v.PGM_Size_B2 = byteOf(v.PGM_SIZE_WORD, 16);
            v.PGM_Size_B1 = byteOf(v.PGM_SIZE_WORD, 8);
            v.PGM_Size_B0 = byteOf(v.PGM_SIZE_WORD, 0);
            return true;
        }
        case NamedKey::EepromByte: {
            auto last = size(1, 0, MaxEepromBytes - 1);
            if (!last)
                return false;
            v.EEPROM_BYTE = *last == 0 ? 0 : static_cast<std::int32_t>(*last + 1);
            v.EE_Size_Hi = byteOf(v.EEPROM_BYTE, 8);
            v.EE_Size_Lo = byteOf(v.EEPROM_BYTE, 0);
            return true;
        }
        case NamedKey::BlockNumber:
            return setDecimal(v.BLOCK_NUMBER);
        case NamedKey::BlockSizeWord:
            return setDecimal(v.BLOCK_SIZE_WORD);
        case NamedKey::WriteBufferSizeByte:
            return setDecimal(v.WRITE_BUFFER_SIZE_BYTE);
        case NamedKey::EraseBufferSizeByte:
            return setDecimal(v.ERASE_BUFFER_SIZE_BYTE);
        case NamedKey::ProgrammingTimeMs:
            return setDecimal(v.PROGRAMMING_TIME_MS);
        case NamedKey::EraseTimeMs:
            return setDecimal(v.ERASE_TIME_MS);
        case NamedKey::CodePgmDirectAccessSkipFlag:
            return setText(v.CODE_PGM_DIRECT_ACCESS_SKIP_FLAG, false);
        case NamedKey::CodePgmConfigureForMultiWriteSkipFlag:
            return setText(v.CODE_PGM_CONFIGURE_FOR_MULTI_WRITE_SKIP_FLAG, false);
        case NamedKey::Devid1:
            return devid();
        case NamedKey::Count:
            break;
        }
        return optionRow();
    }

    // The algorithm key: one the program carries out, or no device it can program.
    bool pgmType() {
        if (!setText(d_.values.PGM_TYPE, true))
            return false;
        if (pgmtype::keyOf(word(1)) == pgmtype::Key::Unlisted)
            return fail(texts::unknownPgmType(word(1)));
        return true;
    }

    // Which supply comes first: "VPP", "VDD", or none given (the power-up question or its
    // default decides). Any other text, a "vpp" typo among them, would silently mean VDD first.
    bool powerMode() {
        const std::string& mode = word(1);
        if (!mode.empty() && mode != "VPP" && mode != "VDD")
            return fail(texts::badPowerMode(mode));
        d_.values.POWER_MODE = mode;
        return true;
    }

    bool configRow(int n) {
        ConfigRowValues row;
        std::int32_t* targets[] = {&row.value, &row.mask, &row.option, &row.xorMask};
        for (std::size_t i = 0; i < 4; ++i)
            *targets[i] = number(i + 1);
        d_.values.CONFIG_Present[n] = 1;
        Mod_HFGrid::CFG_Row_Set(d_.values.config, n, row);
        return true;
    }

    EraseCode* eraseTarget(std::string_view rest) {
        auto& v = d_.values;
        if (rest == "CHIP")
            return &v.ERASE3C0005_04_CHIP;
        if (rest == "CONFIG")
            return &v.ERASE3C0005_04_CONFIG;
        if (rest == "EEPROM")
            return &v.ERASE3C0005_04_EEPROM;
        if (rest == "BLOCKB")
            return &v.ERASE3C0005_04_BLOCK[0];
        if (rest.size() == 6 && rest.starts_with("BLOCK") && rest[5] >= '1' && rest[5] <= '8')
            return &v.ERASE3C0005_04_BLOCK[rest[5] - '0'];
        return nullptr;
    }

    // Words 1 and 2, written "0x" and six hex digits: U, H and L are number("0x" & characters
    // 3-4, 5-6 and 7-8); the first two characters are not looked at, missing ones read 0. A
    // pair that is no hex number is no byte to send: refused.
    bool eraseCode(EraseCode& code) {
        std::uint8_t bytes[6];
        for (std::size_t w = 1; w <= 2; ++w) {
            const std::string& text = word(w);
            for (std::size_t k = 0; k < 3; ++k) {
                const std::size_t at = 2 + 2 * k;
                const std::string pair = at < text.size() ? text.substr(at, 2) : "";
                const std::int32_t value = Vb_common::Str_To_Val("0x" + pair);
                if (value < 0)
                    return fail(texts::badEraseCode(row_->words[0], text));
                bytes[(w - 1) * 3 + k] = static_cast<std::uint8_t>(value);
            }
        }
        code = {bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5]};
        return true;
    }

    bool devid() {
        auto& v = d_.values;
        v.DEVID1 = number(3);
        v.Devid_Rev = number(2) & v.DEVID1;
        v.Devid_Value = static_cast<std::int32_t>(static_cast<std::int64_t>(number(1)) * 256 +
                                                  (number(2) & ~v.DEVID1));
        return true;
    }

    // The calibration instruction with the row's value, as written.
    bool calib() {
        d_.values.CALIB = (word(0) == "CALIB(retlw)" ? "retlw 0x" : "movlw 0x") + word(1);
        d_.values.Calib_Data_Text = word(1);
        return true;
    }

    // Tag, option name, setting name, mask, value. The tag's last character is the word.
    bool optionRow() {
        const std::string& tag = word(0);
        const char last = tag.back();
        if (last < '1' || last > '7')
            return fail(texts::noConfigWord(tag));
        if (word(1) == "CP")
            d_.values.CP = number(3);
        if (tag == lastOptionTag_ && word(1) == lastOptionName_)
            return true;
        const int n = last - '0';
        auto& names = d_.Grid_Options[n];
        if (names.size() == MaxGridOptions)
            return fail(texts::tooManyOptions(n, MaxGridOptions));
        names.push_back(word(1));
        lastOptionTag_ = tag;
        lastOptionName_ = word(1);
        return true;
    }

    std::optional<NamedKey> missingKey() const {
        // The algorithm key, and the sizes every exchange counts with; without them a count of 0
        // would go out.
        for (NamedKey key : {NamedKey::PgmType, NamedKey::PgmSizeWord, NamedKey::EepromByte}) {
            if (seenLine(key) == 0)
                return key;
        }
        if (pgmtype::isPic18F(d_.values.PGM_TYPE) && seenLine(NamedKey::WriteBufferSizeByte) == 0)
            return NamedKey::WriteBufferSizeByte;
        return std::nullopt;
    }

    DeviceDescription d_;
    std::array<int, static_cast<std::size_t>(NamedKey::Count)> seen_{}; // line of its last row
    const SectionRow* row_ = nullptr;
    std::string key_;               // word 0 in capitals
    std::optional<NamedKey> named_; // the key key_ names
    int failLine_ = 0;              // line of the row that failed
    std::string error_;
    std::string lastOptionTag_, lastOptionName_;
    std::string programSizeText_; // PGM_SIZE_WORD as its last row gives it
    int beginLine_ = 0;
};

} // namespace

DeviceFileResult<DeviceDescription> describeDevice(FoundSection section, bool cfgReadFlag) {
    Mapper mapper(cfgReadFlag, section.beginLine);
    for (const SectionRow& row : section.Device_Section.counted())
        if (!mapper.take(row))
            break;
    return mapper.finish(std::move(section));
}

std::optional<DeviceFileError> sectionFault(const DeviceFileIndex& file,
                                            const DeviceFileIndex::Section& section) {
    Mapper mapper(false, section.beginLine);
    bool mapping = true;
    std::size_t rows = 0;
    // The rows a selection maps: those of the table's counted part.
    auto take = [&](const SectionRow& row) {
        mapping = mapping && rows++ < DeviceSectionTable::MaxRows && mapper.take(row);
    };
    if (auto fault = file.eachRow(section, take))
        return fault;
    auto described = mapper.finish({});
    if (!described)
        return std::move(described.error);
    return std::nullopt;
}

DeviceFileResult<DeviceDescription>
readDeviceDescription(const DeviceFileIndex& file, std::string_view deviceName, bool cfgReadFlag) {
    auto found = file.find(deviceName);
    if (!found)
        return Result{std::nullopt, std::move(found.error)};
    return describeDevice(std::move(*found.value), cfgReadFlag);
}

DeviceFileResult<DeviceDescription>
readDeviceDescription(std::string_view text, std::string_view deviceName, bool cfgReadFlag) {
    return readDeviceDescription(DeviceFileIndex(std::string(text)), deviceName, cfgReadFlag);
}

} // namespace corvex
