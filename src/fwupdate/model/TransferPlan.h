#pragma once
// What goes to the board's loader, word by word, for an update file: a 4-byte packet per
// program word (address high, address low, data high, data low), each acknowledged by the
// board with the sum of its bytes. Holes between the file's words below 0x1F00 are filled with
// the erased word 0x3FFF; the space after the last word is never filled. The loader itself
// lives at 0x1F00 to 0x1FDF, and 0x1FFF up is not program memory: words there are never sent.

#include "fwupdate/model/FirmwareFile.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace corvex::fwupdate {

// Holes are filled below this word address; the progress bar runs up to it.
inline constexpr std::uint16_t kFillLimit = 0x1F00;

// True for the word addresses the board takes: below 0x1F00 and 0x1FE0 to 0x1FFE.
constexpr bool isSent(std::uint16_t address) {
    return address < kFillLimit || (address > 0x1FDF && address < 0x1FFF);
}

using Packet = std::array<std::uint8_t, 4>;

// Closes the transfer; the board does not acknowledge it.
inline constexpr Packet kEndPacket{0xFF, 0xFF, 0xFF, 0xFF};

// The acknowledgement the board owes for a packet: the sum of its bytes modulo 256.
std::uint8_t packetSum(const Packet& packet);

enum class StepKind {
    Fill, // the erased word 0x3FFF at a hole's address
    Word, // a word of the file
    Skip, // a word of the file outside the addresses the board takes: nothing is sent
};

struct Step {
    StepKind kind = StepKind::Word;
    std::uint16_t address = 0; // where the packet writes; for a skip the file word's address
    FileWord source;           // the file word being processed (a fill's is the word after it)

    // The packet of a fill or word step.
    Packet packet() const;
    bool operator==(const Step&) const = default;
};

// The steps for the words of a file, in order. The next address the board expects starts at
// 0; a word above it is preceded by fills up to it (below 0x1F00 only), a sent word moves it
// to the word's address + 1 (also back, for a word below it), a skipped word leaves it.
std::vector<Step> transferPlan(std::span<const FileWord> words);

} // namespace corvex::fwupdate
