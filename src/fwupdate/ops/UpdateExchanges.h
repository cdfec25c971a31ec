#pragma once
// The exchanges of the firmware update window with the board, as rows of the exchange
// language: the version query, the loader's entry, one packet and its acknowledgement, and the
// end packet. pause is the ACK_WAIT pause in ms after each output of the transfer. None opens
// with a power-mode letter; each drops stale input first.

#include "fwupdate/model/TransferPlan.h"
#include "link/wire/ExchangeRun.h"

namespace corvex::fwupdate {

// "?" as one byte, 10 ms, then at least 17 bytes within 1 s.
link::Outcome askVersion(const link::Wire& wire);
// "U", the pause, then one byte or more within 5 s.
link::Outcome enterLoader(const link::Wire& wire, int pause);
// The packet as one output, the pause and 10 ms, then one byte or more within 2 s.
link::Outcome sendPacket(const link::Wire& wire, const Packet& packet, int pause);
// The end packet and the pause; the board does not answer it.
void sendEndPacket(const link::Wire& wire, int pause);

} // namespace corvex::fwupdate
