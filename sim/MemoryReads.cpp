#include "sim/Board.h"
#include "sim/Commands.h"
#include "sim/XFrame.h"

#include <algorithm>

namespace corvex::sim {

namespace {

// Twice the largest memory of any chip (128 KiB of PIC18F8722 program memory): a count made of
// stray bytes must not fill the board's memory, so a read never answers with more.
constexpr std::uint32_t kMaxReplyBytes = 1u << 18;

std::uint32_t cells(std::uint32_t count, std::uint32_t bytesPerCell) {
    return std::min(count, kMaxReplyBytes / bytesPerCell);
}

// "r" "s" "p" / "r" "s" "c", count (2 bytes): count words of the walk from where program mode
// starts it, high byte first, in 16-byte portions. On a 12-bit chip both begin with the
// configuration word; on a 14-bit chip "p" reads program memory from word 0 and "c" the
// configuration space from its base.
Handler readWalk(Walk walk) {
    return [walk](Exchange& ex) {
        ex.readNumber(2, [walk](Exchange& ex, std::uint32_t count) {
            ex.reply(ex.chip().dumpWalk(walk, 0, cells(count, 2)), Ack::Every16);
        });
    };
}

// "r" "s" "d", count (2 bytes): count EEPROM locations from 0, a zero byte and the data byte
// each, in 16-byte portions.
void readEeprom(Exchange& ex) {
    ex.readNumber(2, [](Exchange& ex, std::uint32_t count) {
        ex.reply(ex.chip().dumpEeprom(0, cells(count, 2)), Ack::Every16);
    });
}

// "X" "r" "s" "p" / "X" "r" "s" "c", address value and count (3 bytes each): count bytes from
// the address in address order, in 16-byte portions (the 8-byte acknowledgement rule of the
// older reads releases them early, which the board counts like any other "@").
void readPic18(Exchange& ex) {
    ex.readNumber(3, [](Exchange& ex, std::uint32_t value) {
        ex.readNumber(3, [value](Exchange& ex, std::uint32_t count) {
            ex.reply(ex.chip().dump(xFrameAddress(value), cells(count, 1)), Ack::Every16);
        });
    });
}

// "X" "r" "s" "d", address value and count (3 bytes each): count EEPROM bytes and the end
// mark in one go.
void readPic18Eeprom(Exchange& ex) {
    ex.readNumber(3, [](Exchange& ex, std::uint32_t value) {
        ex.readNumber(3, [value](Exchange& ex, std::uint32_t count) {
            ex.reply(ex.chip().dumpEeprom(xFrameAddress(value), cells(count, 1)), Ack::None);
        });
    });
}

} // namespace

void installMemoryReads(CommandTable& table) {
    table.add("rsp", {Core::Baseline12, Core::Midrange14}, readWalk(Walk::Program));
    table.add("rsc", {Core::Baseline12, Core::Midrange14}, readWalk(Walk::Configuration));
    table.add("rsd", Core::Midrange14, readEeprom);
    // The same reads under the letters of the families that name them otherwise: the 16C5x
    // ("r" "p" "s", "r" "p" "l"), the parity family ("r" "S" "p", "r" "S" "c") and the board's
    // own processor ("r" "8" "p", "r" "8" "d", "r" "8" "c"; "r" "8" "p" also the PIC16F57's).
    table.add("rps", Core::Baseline12, readWalk(Walk::Program));
    table.add("rpl", Core::Baseline12, readWalk(Walk::Program));
    table.add("rSp", Core::Midrange14, readWalk(Walk::Program));
    table.add("r8p", {Core::Baseline12, Core::Midrange14}, readWalk(Walk::Program));
    table.add("r8d", Core::Midrange14, readEeprom);
    table.add("rSc", Core::Midrange14, readWalk(Walk::Configuration));
    table.add("r8c", Core::Midrange14, readWalk(Walk::Configuration));
    table.add("Xrsp", Core::Pic18, readPic18);
    table.add("Xrsc", Core::Pic18, readPic18);
    table.add("Xrsd", Core::Pic18, readPic18Eeprom);
}

} // namespace corvex::sim
