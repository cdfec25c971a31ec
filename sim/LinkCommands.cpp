#include "sim/Board.h"
#include "sim/Commands.h"

namespace corvex::sim {

void installLinkCommands(CommandTable& table) {
    table.add("?", [](Exchange& ex) {
        ex.send(ex.state().identity);
        ex.send("\r\n");
    });
    // Resynchronisation: reaching the command table at all means the board has left whatever
    // it was doing (see Board), so there is nothing more to do and nothing to answer.
    table.add("*", [](Exchange&) {});
    table.add("mD", [](Exchange& ex) {
        ex.read(1, [](Exchange& ex, std::span<const std::uint8_t> delay) {
            ex.state().powerDelayMs = delay[0];
            ex.send(delay[0]);
        });
    });
    table.add("n", [](Exchange& ex) { ex.state().powerMode = 'n'; });
    table.add("N", [](Exchange& ex) { ex.state().powerMode = 'N'; });
    // The voltage check: VPP/VDD and PGC/PGD on and off at the socket, nothing answered.
    table.add("P", [](Exchange& ex) { ex.state().outputsOn = true; });
    table.add("p", [](Exchange& ex) { ex.state().outputsOn = false; });
}

} // namespace corvex::sim
