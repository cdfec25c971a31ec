#include "device/model/IdEditors.h"

#include "core/model/HexDigits.h"
#include "core/model/TextCharacters.h"
#include "device/model/DeviceTable.h"
#include "device/model/PgmTypeTraits.h"

#include <algorithm>
#include <array>

namespace corvex {

namespace {

constexpr int KeyBackspace = 8;

// The 12-bit keys whose ID words hold the digit alone.
constexpr std::array<pgmtype::Key, 3> plainIdKeys{pgmtype::Key::k12C5, pgmtype::Key::k5X28,
                                                  pgmtype::Key::k5X18};

bool isHexDigit(std::string_view character) {
    return character.size() == 1 && hexDigitValue(character[0], true).has_value();
}

// The first count characters (all when fewer), the last count characters.
std::string left(const std::vector<std::string>& c, std::size_t count) {
    return joinCharacters({c.begin(), c.begin() + static_cast<long>(std::min(count, c.size()))});
}
std::string right(const std::vector<std::string>& c, std::size_t count) {
    return joinCharacters({c.end() - static_cast<long>(std::min(count, c.size())), c.end()});
}

std::string padded(std::string_view text, std::size_t width) {
    std::vector<std::string> c = textCharacters(text);
    while (c.size() < width)
        c.insert(c.begin(), "0");
    return joinCharacters(c);
}

} // namespace

bool isLinkedIdDevice(std::string_view deviceName) {
    return deviceHas(deviceName, DeviceTrait::LinkedId);
}

std::string Hex_Check(std::string_view text) {
    const std::vector<std::string> c = textCharacters(text);
    std::string checked;
    for (std::size_t i = 0; i < 4; ++i)
        checked += i < c.size() && isHexDigit(c[i]) ? c[i] : "0";
    return checked;
}

std::string upperAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
    return out;
}

std::string idDigitsOnly(std::string_view text) {
    std::string digits;
    for (const std::string& c : textCharacters(text))
        if (isHexDigit(c))
            digits += c;
    return upperAscii(digits);
}

std::optional<TextEdit> idKeyEdit(const TextEdit& before, int keyAscii, int maxLength) {
    std::vector<std::string> c = textCharacters(before.text);
    const int length = static_cast<int>(c.size());
    const int start = std::clamp(before.selStart, 0, length);
    const int selected = std::clamp(before.selLength, 0, length - start);
    if (keyAscii == KeyBackspace) {
        if (start == 0)
            return std::nullopt;
        c.erase(c.begin() + start - 1);
        return TextEdit{joinCharacters(c), start - 1, 0};
    }
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    const bool upper = keyAscii >= 'A' && keyAscii <= 'F';
    const bool lower = keyAscii >= 'a' && keyAscii <= 'f';
    if (!digit && !upper && !lower)
        return std::nullopt;
    c.erase(c.begin() + start, c.begin() + start + selected);
    const bool fits = maxLength <= 0 || static_cast<int>(c.size()) < maxLength;
    if (fits)
        c.insert(c.begin() + start,
                 std::string(1, static_cast<char>(lower ? keyAscii - 32 : keyAscii)));
    if (!fits && selected == 0)
        return std::nullopt;
    return TextEdit{joinCharacters(c), start + (fits ? 1 : 0), 0};
}

std::string linkedWordText(std::string_view box, std::string_view textId, int k) {
    const std::vector<std::string> id = textCharacters(textId);
    const std::string digit = k >= 1 && k <= static_cast<int>(id.size()) ? id[k - 1] : "";
    return upperAscii(left(textCharacters(box), 3) + digit);
}

std::string idWithWordDigit(std::string_view textId, std::string_view box, int k) {
    const std::vector<std::string> id = textCharacters(textId);
    const auto kept = static_cast<std::size_t>(std::clamp(k - 1, 0, 4));
    return upperAscii(left(id, kept) + right(textCharacters(box), 1) + right(id, 4 - kept - 1));
}

std::string limitTo14Bits(std::string_view box) {
    const std::vector<std::string> c = textCharacters(box);
    const int first = c.empty() ? 0 : Module1::HexDigit_Value(c.front());
    return std::string(1, hexDigitChar(static_cast<unsigned>(first & 3))) + right(c, 3);
}

std::string paddedWord(std::string_view box) {
    return upperAscii(padded(box, 4));
}

std::uint16_t wordBoxValue(std::string_view padded) {
    const std::vector<std::string> c = textCharacters(padded);
    auto at = [&](std::size_t i) { return i < c.size() ? std::string_view(c[i]) : ""; };
    return static_cast<std::uint16_t>(Module1::Hex4_Value(at(0), at(1), at(2), at(3)));
}

std::string paddedShortId(std::string_view textId) {
    return padded(textId, 4);
}

std::optional<std::array<std::uint8_t, 8>> idImageBytes(std::string_view padded,
                                                        std::string_view PGM_TYPE) {
    if (padded == "FFFF")
        return std::nullopt;
    const std::vector<std::string> c = textCharacters(padded);
    const bool plain = std::find(plainIdKeys.begin(), plainIdKeys.end(),
                                 pgmtype::keyOf(PGM_TYPE)) != plainIdKeys.end();
    std::array<std::uint8_t, 8> bytes{};
    for (std::size_t k = 0; k < 4; ++k) {
        const int digit = k < c.size() ? Module1::HexDigit_Value(c[k]) : 0;
        bytes[2 * k] = plain ? 0x00 : 0x3F;
        bytes[2 * k + 1] = static_cast<std::uint8_t>(plain ? digit : digit | 0xF0);
    }
    return bytes;
}

std::string paddedPic18Id(std::string_view textId) {
    return right(textCharacters("00000000" + std::string(textId)), 8);
}

std::array<std::uint8_t, 8> pic18IdBytes(std::string_view padded) {
    const std::vector<std::string> c = textCharacters(padded);
    std::array<std::uint8_t, 8> bytes{};
    for (std::size_t i = 0; i < bytes.size() && i < c.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(Module1::HexDigit_Value(c[i]));
    return bytes;
}

std::string_view textIdTip(std::string_view deviceName) {
    if (isLinkedIdDevice(deviceName) && !deviceHas(deviceName, DeviceTrait::ShortIdTip))
        return "ＩＤ番号の表示。従来の表示形式を踏襲する為に４桁表示にしてますが、お使いのアセンブ"
               "ラ／"
               "コンパイラ等で７ＦＦ（１１ｂｉｔ）まで設定できる場合はＩＤ１～ＩＤ４に１４ｂｉｔ長"
               "の"
               "１６進数（～３ＦＦＦ）で表示されます。書き換えは１４ｂｉｔ全て可能です。";
    return "ＩＤ番号の表示。変更するときは４桁の16進数を入力します。（ＰＩＣ１８のときは、８桁の16"
           "進"
           "数を入力します。）";
}

std::string wordBoxTip(int k) {
    constexpr std::array<std::string_view, 4> digits{"１", "２", "３", "４"};
    return "ＩＤ" + std::string(digits[static_cast<std::size_t>(std::clamp(k, 1, 4) - 1)]) +
           "の１４ｂｉｔデータを表示します。ＣＯＲＶＥＸライタＶ４では１４ｂｉｔの全てが書き換え可"
           "能"
           "です。";
}

} // namespace corvex
