#include "fwupdate/model/TransferPlan.h"

namespace corvex::fwupdate {

namespace {

constexpr std::uint8_t kErasedHigh = 0x3F;
constexpr std::uint8_t kErasedLow = 0xFF;

} // namespace

std::uint8_t packetSum(const Packet& packet) {
    unsigned sum = 0;
    for (std::uint8_t b : packet)
        sum += b;
    return static_cast<std::uint8_t>(sum & 0xFF);
}

Packet Step::packet() const {
    const auto high = static_cast<std::uint8_t>(address >> 8);
    const auto low = static_cast<std::uint8_t>(address & 0xFF);
    if (kind == StepKind::Fill)
        return {high, low, kErasedHigh, kErasedLow};
    return {high, low, source.high, source.low};
}

std::vector<Step> transferPlan(std::span<const FileWord> words) {
    std::vector<Step> steps;
    std::uint16_t next = 0;
    for (const FileWord& word : words) {
        for (; word.address > next && next < kFillLimit; ++next)
            steps.push_back({StepKind::Fill, next, word});
        if (isSent(word.address)) {
            steps.push_back({StepKind::Word, word.address, word});
            next = static_cast<std::uint16_t>(word.address + 1);
        } else {
            steps.push_back({StepKind::Skip, word.address, word});
        }
    }
    return steps;
}

} // namespace corvex::fwupdate
