/*
 * Builds the update's exchange rows and runs them on the wire. The version, entry, packet and end
 * rows are fixed, and the transfer's pause is written into a copy of a row at each call. The four
 * bytes of a packet travel as one 32-bit argument, with the first byte highest.
 */
#include "fwupdate/ops/UpdateExchanges.h"

#include "link/ops/LinkExchanges.h"

#include <chrono>

namespace corvex::fwupdate {

namespace {

using namespace std::chrono_literals;

constexpr std::uint8_t kAcknowledgePause = 10;

constexpr link::Exchange kVersion{
    .opening = link::kNoModeLetter,
    .letters = "?",
    .lastLetterPauseMs = 10,
    .reply = link::ReplyForm::Bytes,
    .length = link::Count::fixed(17),
    .bound = link::Bound::total(1s),
};

// The pause after "U" is the ACK_WAIT of the transfer.
constexpr link::Exchange kEntry{
    .opening = link::kNoModeLetter,
    .letters = "U",
    .reply = link::ReplyForm::Bytes,
    .length = link::Count::fixed(1),
    .bound = link::Bound::total(5s),
};

// The 4 bytes of a packet (argument 0) in one output; the pause after it is ACK_WAIT, and
// 10 ms more when an acknowledgement follows.
constexpr link::Exchange kPacket{
    .opening = link::kNoModeLetter,
    .fields = {link::Field::arg(0, 4).inOneWrite()},
    .reply = link::ReplyForm::Bytes,
    .length = link::Count::fixed(1),
    .bound = link::Bound::total(2s),
};

constexpr link::Exchange kEnd{
    .opening = link::kNoModeLetter,
    .fields = {link::Field::arg(0, 4).inOneWrite()},
};

// Changes a copy, and only the pause of its first field. For example, pause 2 gives a packet pause
// of 12 ms.
link::Exchange pausedFor(link::Exchange row, int pause) {
    row.fields[0] = row.fields[0].pause(static_cast<std::uint8_t>(pause));
    return row;
}

std::uint32_t packetValue(const Packet& packet) {
    // The first byte is cast to 32 bits before the 24-bit shift. For example, {0x12, 0x34, 0x56,
    // 0x78} gives 0x12345678.
    return static_cast<std::uint32_t>(packet[0]) << 24 | packet[1] << 16 | packet[2] << 8 |
           packet[3];
}

} // namespace

link::Outcome askVersion(const link::Wire& wire) {
    return link::run(wire, kVersion);
}

link::Outcome enterLoader(const link::Wire& wire, int pause) {
    link::Exchange row = kEntry;
    // The cast keeps only 8 bits of pause.
    row.lastLetterPauseMs = static_cast<std::uint8_t>(pause);
    return link::run(wire, row);
}

link::Outcome sendPacket(const link::Wire& wire, const Packet& packet, int pause) {
    return link::run(wire, pausedFor(kPacket, pause + kAcknowledgePause),
                     {.args = {packetValue(packet)}});
}

void sendEndPacket(const link::Wire& wire, int pause) {
    link::run(wire, pausedFor(kEnd, pause), {.args = {packetValue(kEndPacket)}});
}

} // namespace corvex::fwupdate
