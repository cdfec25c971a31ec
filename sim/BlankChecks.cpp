#include "sim/Board.h"
#include "sim/Commands.h"
#include "sim/XFrame.h"

#include <algorithm>

namespace corvex::sim {

namespace {

// No chip has more words than this; a count made of stray bytes must not keep the board
// walking for ever.
constexpr std::uint32_t kMaxWalkWords = 1u << 20;

// The AND of the words at positions first + 1 .. count of the program walk (positions count
// from 1, as "b" "r" does), all bits set when there are none.
std::uint16_t walkAnd(const Chip& chip, std::uint32_t first, std::uint32_t count) {
    std::uint16_t all = 0xFFFF;
    for (std::uint32_t step = first; step < std::min(count, kMaxWalkWords); ++step)
        all &= chip.read(chip.walkAddress(Walk::Program, step));
    return all;
}

// "b" "s" (12- and 14-bit), "b" "8" (the board's own firmware module; the PIC16F57), "b" "K"
// (the PIC10F200 group), "b" "S" (parity memory, its check bits with each word), count (2 bytes):
// the AND of the first count words of the program walk, high byte first, and the end mark. On a
// 12-bit chip the walk begins at the configuration word.
void programAnd(Exchange& ex) {
    ex.readNumber(2, [](Exchange& ex, std::uint32_t count) {
        Bytes reply;
        appendWord(reply, walkAnd(ex.chip(), 0, count));
        ex.reply(reply, Ack::None);
    });
}

// "b" "p" "s" / "b" "p" "l" (12-bit EPROM parts in the 18- and 28-pin sockets), count (2
// bytes): the configuration word, low byte first, then the AND of the program and ID words
// that follow it in the walk up to position count, high byte first, and the end mark.
void configurationAndProgramAnd(Exchange& ex) {
    ex.readNumber(2, [](Exchange& ex, std::uint32_t count) {
        const Chip& chip = ex.chip();
        const std::uint16_t configuration = chip.read(chip.walkAddress(Walk::Program, 0));
        Bytes reply{static_cast<std::uint8_t>(configuration & 0xFF),
                    static_cast<std::uint8_t>(configuration >> 8)};
        appendWord(reply, walkAnd(chip, 1, count));
        ex.reply(reply, Ack::None);
    });
}

// "X" "b" "s", address value and word count (3 bytes each): the AND of the high bytes and of
// the low bytes of count program words from the address, high first, and the end mark, after
// the board has read every word (ChipTimes::scanWord each).
void pic18ProgramAnd(Exchange& ex) {
    ex.readNumber(3, [](Exchange& ex, std::uint32_t value) {
        ex.readNumber(3, [value](Exchange& ex, std::uint32_t count) {
            const Chip& chip = ex.chip();
            const std::uint32_t start = xFrameAddress(value);
            const std::uint32_t words = std::min(count, kMaxWalkWords);
            ex.work(chip.model().times.scanWord * words);
            std::uint8_t high = 0xFF;
            std::uint8_t low = 0xFF;
            for (std::uint32_t word = 0; word < words; ++word) {
                low &= static_cast<std::uint8_t>(chip.read(start + 2 * word));
                high &= static_cast<std::uint8_t>(chip.read(start + 2 * word + 1));
            }
            ex.reply(Bytes{high, low}, Ack::None);
        });
    });
}

} // namespace

void installBlankChecks(CommandTable& table) {
    table.add("bs", {Core::Baseline12, Core::Midrange14}, programAnd);
    table.add("b8", {Core::Baseline12, Core::Midrange14}, programAnd);
    table.add("bK", Core::Baseline12, programAnd);
    table.add("bS", Core::Midrange14, programAnd);
    table.add("bps", Core::Baseline12, configurationAndProgramAnd);
    table.add("bpl", Core::Baseline12, configurationAndProgramAnd);
    table.add("Xbs", Core::Pic18, pic18ProgramAnd);
}

} // namespace corvex::sim
