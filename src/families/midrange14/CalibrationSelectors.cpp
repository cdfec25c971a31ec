#include "families/midrange14/CalibrationSelectors.h"

#include <array>

namespace corvex::families::midrange14 {

namespace {

constexpr std::array<std::string_view, 8> kEightStepItems{
    "111 (最大値)", "110", "101", "100 (中央値)", "000 (中央値)", "001", "010", "011 (最小値)"};
constexpr std::array<std::string_view, 7> kSevenStepBorItems{
    "111 (最大値)", "110", "101", "100", "011", "010", "001 (最小値)"};
constexpr std::array<std::string_view, 4> kFourStepPorItems{"11 (最大値)", "10", "01",
                                                            "00 (最小値)"};

constexpr int kFcalMax = 63;
constexpr int kFcalMin = -64;

} // namespace

const SelectorList kEightStep{kEightStepItems, 3};
const SelectorList kSevenStepBor{kSevenStepBorItems, 3};
const SelectorList kFourStepPor{kFourStepPorItems, 2};

std::vector<std::string> fcalItems() {
    std::vector<std::string> items;
    for (int t = kFcalMax; t >= kFcalMin; --t) {
        if (t == kFcalMax)
            items.emplace_back("+63 (最大値)");
        else if (t == 0)
            items.emplace_back("+0  (中央値)");
        else if (t == kFcalMin)
            items.emplace_back("-64 (最小値)");
        else
            items.push_back((t > 0 ? "+" : "") + std::to_string(t));
    }
    return items;
}

int fieldOfItem(const SelectorList& list, std::string_view text) {
    if (text.size() < list.digits)
        return 0;
    int value = 0;
    for (const char c : text.substr(0, list.digits)) {
        if (c != '0' && c != '1')
            return 0;
        value = 2 * value + (c - '0');
    }
    return value;
}

std::optional<int> indexOfField(const SelectorList& list, int value) {
    for (std::size_t i = 0; i < list.items.size(); ++i)
        if (fieldOfItem(list, list.items[i]) == value)
            return static_cast<int>(i);
    return std::nullopt;
}

int fcalOfItem(std::string_view text) {
    const std::string_view head = text.substr(0, 3);
    std::size_t i = 0;
    const bool negative = i < head.size() && head[i] == '-';
    if (i < head.size() && (head[i] == '-' || head[i] == '+'))
        ++i;
    int value = 0;
    for (; i < head.size() && head[i] >= '0' && head[i] <= '9'; ++i)
        value = 10 * value + (head[i] - '0');
    return (negative ? -value : value) & 0x7F;
}

int fcalIndexOf(int field) {
    const int t = (field & 0x7F) > kFcalMax ? (field & 0x7F) - 128 : field & 0x7F;
    return kFcalMax - t;
}

std::uint16_t calibrationWord1(const Calibration1& fields, std::uint16_t fill) {
    return static_cast<std::uint16_t>(0x2000 + (fields.fcal & 0x7F) * 64 + (fields.por & 7) * 8 +
                                      (fields.bor & 7) + fill);
}

Calibration1 calibrationFields1(std::uint16_t word, PorBor layout) {
    Calibration1 fields{.fcal = (word >> 6) & 0x7F};
    switch (layout) {
    case PorBor::None:
        break;
    case PorBor::ThreeBit:
        fields.por = (word >> 3) & 7;
        fields.bor = word & 7;
        break;
    case PorBor::TwoBitPor:
        fields.por = (word >> 3) & 3;
        fields.bor = word & 7;
        break;
    }
    return fields;
}

std::uint16_t calibrationWord2(const Calibration2& fields, Word2 layout) {
    switch (layout) {
    case Word2::None:
        break;
    case Word2::WakeUpAndLvd:
        return static_cast<std::uint16_t>(0x3FC0 + (fields.wur & 7) * 8 + (fields.lvd & 7));
    case Word2::LvdOnly:
        return static_cast<std::uint16_t>(0x3FF8 + (fields.lvd & 7));
    }
    return 0x3FFF;
}

Calibration2 calibrationFields2(std::uint16_t word, Word2 layout) {
    switch (layout) {
    case Word2::None:
        break;
    case Word2::WakeUpAndLvd:
        return {.wur = (word >> 3) & 7, .lvd = word & 7};
    case Word2::LvdOnly:
        return {.lvd = word & 7};
    }
    return {};
}

} // namespace corvex::families::midrange14
