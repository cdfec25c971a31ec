#include "sim/Board.h"
#include "sim/Commands.h"
#include "sim/WriteLatches.h"

namespace corvex::sim {

namespace {

// Positions count the words of the program walk from 1: position p is the word program mode
// reaches after p - 1 increments (12-bit: 1 is the configuration word, so the last program
// word of an N-word part is N + 1 and the backup OSCCAL word N + 6; 14-bit: the last program
// word is N). Position 0 is where program mode starts, as 1.
std::uint32_t stepOf(std::uint32_t position) {
    return position == 0 ? 0 : position - 1;
}

// "b" "r", position (2 bytes): the word there, high byte first, and the end mark.
void readWord(Exchange& ex) {
    ex.readNumber(2, [](Exchange& ex, std::uint32_t position) {
        ex.reply(ex.chip().dumpWalk(Walk::Program, stepOf(position), 1), Ack::None);
    });
}

// "b" "W" (12-bit) / "b" "w" (14-bit), position and word (2 bytes each): programs the word
// through the write latches (one programming cycle), then "@" when the chip holds it, or "*"
// and the word it holds instead.
void writeWord(Exchange& ex) {
    ex.readNumber(2, [](Exchange& ex, std::uint32_t position) {
        ex.readNumber(2, [position](Exchange& ex, std::uint32_t word) {
            Chip& chip = ex.chip();
            const std::uint32_t address = chip.walkAddress(Walk::Program, stepOf(position));
            WriteLatches latches(chip);
            LatchCycles done = latches.load(chip, address, static_cast<std::uint16_t>(word));
            const LatchCycles rest = latches.flush(chip);
            done.cycles += rest.cycles;
            ex.work(chip.model().times.program * done.cycles);
            if (done.ok() && rest.ok()) {
                ex.sendEndMark();
                return;
            }
            Bytes report{'*'};
            appendWord(report, chip.read(address));
            ex.send(report);
        });
    });
}

} // namespace

void installWordCommands(CommandTable& table) {
    table.add("br", {Core::Baseline12, Core::Midrange14}, readWord);
    table.add("bW", Core::Baseline12, writeWord);
    table.add("bw", Core::Midrange14, writeWord);
}

} // namespace corvex::sim
