#include "link/ops/SocketIdTable.h"

#include <algorithm>
#include <array>

namespace corvex::link {

namespace {

struct SocketId {
    std::string_view device;
    std::uint16_t key;
};

constexpr std::uint16_t kNoIdWord = 0x1FF;

constexpr std::array<SocketId, 54> kSocketIds{{
    {"PIC12C672", 0x29},      {"PIC12CE674", 0x2F},     {"PIC16C554", kNoIdWord},
    {"PIC16C558", kNoIdWord}, {"PIC16C620", kNoIdWord}, {"PIC16C620A", 0x24},
    {"PIC16C621", kNoIdWord}, {"PIC16C621A", 0x25},     {"PIC16C622", kNoIdWord},
    {"PIC16C622A", 0x27},     {"PIC16C62A", kNoIdWord}, {"PIC16C63", kNoIdWord},
    {"PIC16C63A", 0x0C},      {"PIC16C64", kNoIdWord},  {"PIC16C64A", kNoIdWord},
    {"PIC16C65B", 0x0E},      {"PIC16C67", 0x1E},       {"PIC16C71", kNoIdWord},
    {"PIC16C711", kNoIdWord}, {"PIC16C710", kNoIdWord}, {"PIC16C715", kNoIdWord},
    {"PIC16C72", kNoIdWord},  {"PIC16C73B", 0x0D},      {"PIC16C74A", kNoIdWord},
    {"PIC16C76", 0x1D},       {"PIC16C77", 0x1F},       {"PIC12F629", 0x7C},
    {"PIC12F675", 0x7E},      {"PIC12F683", 0x23},      {"PIC16F628", 0x3E},
    {"PIC16F628A", 0x83},     {"PIC16F648A", 0x88},     {"PIC16F630", 0x86},
    {"PIC16F676", 0x87},      {"PIC16F73", 0x30},       {"PIC16F74", 0x31},
    {"PIC16F76", 0x32},       {"PIC16F77", 0x33},       {"PIC16F819", 0x27},
    {"PIC16F84", kNoIdWord},  {"PIC16F84A", 0x2B},      {"PIC16F870", 0x68},
    {"PIC16F871", 0x69},      {"PIC16F872", 0x47},      {"PIC16F873", 0x4B},
    {"PIC16F874", 0x49},      {"PIC16F876", 0x4F},      {"PIC16F877", 0x4D},
    {"PIC16F873A", 0x72},     {"PIC16F874A", 0x73},     {"PIC16F876A", 0x70},
    {"PIC16F877A", 0x71},     {"PIC16F88", 0x3B},       {"PIC16F87", 0x39},
}};

} // namespace

std::optional<std::uint16_t> expectedSocketId(std::string_view deviceName) {
    const auto row = std::find_if(kSocketIds.begin(), kSocketIds.end(),
                                  [&](const SocketId& id) { return id.device == deviceName; });
    if (row == kSocketIds.end())
        return std::nullopt;
    return row->key;
}

} // namespace corvex::link
