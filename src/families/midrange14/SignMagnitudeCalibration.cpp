#include "families/midrange14/SignMagnitudeCalibration.h"

#include <array>

namespace corvex::families::midrange14 {

namespace {

constexpr std::array<std::string_view, 8> kBod{"0  Reserved", "1  (最小値)", "2", "3",
                                               "4",           "5",           "6", "7  (最大値)"};
constexpr std::array<std::string_view, 4> kPor{"0  (最小値)", "1", "2", "3  (最大値)"};

} // namespace

std::span<const std::string_view> bodItems() {
    return kBod;
}

std::span<const std::string_view> porItems() {
    return kPor;
}

std::vector<std::string> signedFcalItems() {
    std::vector<std::string> items;
    for (int k = 0; k < 128; ++k) {
        std::string item = std::to_string(k - 64);
        if (k == 0)
            item += " (最小値)";
        else if (k == 64)
            item += " (中央値)";
        else if (k == 127)
            item += " (最代値)";
        items.push_back(item);
    }
    return items;
}

} // namespace corvex::families::midrange14
