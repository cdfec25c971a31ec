#include "sim/Board.h"
#include "sim/Commands.h"

namespace corvex::sim {

namespace {

bool isEndPacket(std::span<const std::uint8_t> packet) {
    for (std::uint8_t b : packet)
        if (b != 0xFF)
            return false;
    return true;
}

std::uint8_t sum(std::uint16_t address, std::uint16_t word) {
    return static_cast<std::uint8_t>((address >> 8) + (address & 0xFF) + (word >> 8) +
                                     (word & 0xFF));
}

// One 4-byte packet after another (address high, address low, data high, data low), each
// acknowledged with the sum of the address and the word the cell read back; four 0xFF bytes
// end the update and the board restarts into the firmware it now holds, unacknowledged.
void takePackets(Exchange& ex) {
    ex.read(4, [](Exchange& ex, std::span<const std::uint8_t> packet) {
        Firmware& firmware = ex.state().firmware;
        if (isEndPacket(packet)) {
            ex.state().identity = firmware.identity();
            return;
        }
        const auto address = static_cast<std::uint16_t>(bigEndian(packet.first(2)));
        const auto word = static_cast<std::uint16_t>(bigEndian(packet.last(2)));
        ex.send(sum(address, firmware.write(address, word)));
        takePackets(ex);
    });
}

} // namespace

void installBootloader(CommandTable& table) {
    table.add("U", [](Exchange& ex) {
        ex.state().firmware.enter(ex.state().identity);
        // The firmware has stopped: until an update ends, "?" gets no identity.
        ex.state().identity.clear();
        ex.send('U');
        takePackets(ex);
    });
}

} // namespace corvex::sim
