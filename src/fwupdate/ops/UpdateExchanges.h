#pragma once
// The exchanges of the firmware update window with the board: the version query, the loader's
// entry, one packet and its acknowledgement, and the end packet. pause is the ACK_WAIT pause
// in ms after each output of the transfer.

#include "fwupdate/model/TransferPlan.h"
#include "link/wire/Wire.h"
#include "link/wire/WireReceive.h"

#include <cstdint>
#include <vector>

namespace corvex::fwupdate {

struct Answer {
    link::WaitEnd end = link::WaitEnd::TimedOut;
    std::vector<std::uint8_t> bytes; // every byte waiting when the answer came

    bool came() const { return end == link::WaitEnd::Complete; }
    std::uint8_t first() const { return bytes.empty() ? 0 : bytes.front(); }
};

// After dropping stale input, "?" as one byte, 10 ms, then at least 17 bytes within 1 s.
Answer askVersion(const link::Wire& wire);
// After dropping stale input, "U" and the pause; then one byte or more within 5 s.
void sendEntry(const link::Wire& wire, int pause);
Answer awaitEntry(const link::Wire& wire);
// The packet as one output after dropping stale input, then the pause.
void sendPacket(const link::Wire& wire, const Packet& packet, int pause);
// 10 ms, then one byte or more within 2 s.
Answer awaitAcknowledge(const link::Wire& wire);
// The end packet and the pause; the board does not answer it.
void sendEndPacket(const link::Wire& wire, int pause);

} // namespace corvex::fwupdate
