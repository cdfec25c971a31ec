#include "sim/Board.h"
#include "sim/Commands.h"

#include <algorithm>
#include <optional>

namespace corvex::sim {

namespace {

// What the erase code means on the chip's family (its family facts); nullopt for a code the
// family does not know.
std::optional<EraseTarget> eraseOf(std::uint32_t code, const Chip& chip) {
    for (const EraseCode& entry : chip.model().eraseCodes)
        if (entry.code == code)
            return entry.target;
    return std::nullopt;
}

// Works the chip's erase time, then "@" when the chip took the erase, "*" when it refused it
// (a one-time-programmable part, a protected area, an empty socket, values it does not know).
void answerErase(Exchange& ex, bool erased) {
    ex.work(ex.chip().model().times.erase);
    if (erased)
        ex.sendEndMark();
    else
        ex.send(std::uint8_t{'*'});
}

void eraseAndAnswer(Exchange& ex, EraseTarget target) {
    answerErase(ex, ex.chip().erase(target));
}

// "b" "d" (the chip in the socket) / "b" "D" (the board's own firmware module), erase code
// (1 byte): the erase the code names on the chip's family. A code the family does not know is
// dropped like an unknown letter: no erase, no answer.
void eraseByCode(Exchange& ex) {
    ex.readNumber(1, [](Exchange& ex, std::uint32_t code) {
        if (const std::optional<EraseTarget> target = eraseOf(code, ex.chip()))
            eraseAndAnswer(ex, *target);
    });
}

// The board's code for the bulk erase of a 12-bit flash chip.
constexpr std::uint32_t kBulkErase = 0x11;

// "b" "d" (PIC10F200 group, PIC16F54) / "b" "D" (PIC16F57) on a 12-bit chip, code 0x11 (1
// byte), count (2 bytes): steps the chip's address count - 1 increments from the configuration
// word, then bulk-erases it (program memory, ID words and configuration word; from the ID
// words on also the backup OSCCAL word). Another code is dropped.
void bulkErase12(Exchange& ex) {
    ex.readNumber(1, [](Exchange& ex, std::uint32_t code) {
        ex.readNumber(2, [code](Exchange& ex, std::uint32_t count) {
            if (code != kBulkErase)
                return;
            const Chip& chip = ex.chip();
            const std::uint32_t last = chip.walkAddress(Walk::Program, count == 0 ? 0 : count - 1);
            eraseAndAnswer(ex,
                           {chip.kind(last) == CellKind::Id ? EraseArea::ChipAndBackupCalibration
                                                            : EraseArea::Chip});
        });
    });
}

// "X" "b" "d": the chip erase of the PIC18FXX2.
void eraseChipPic18(Exchange& ex) {
    eraseAndAnswer(ex, EraseTarget{EraseArea::Chip});
}

// How long "X" "b" "d" waits for erase values: the programs that send them do so 5 ms after
// the letters.
constexpr Micros kEraseValueWindow{20000};

// "X" "b" "d" and two erase values (3 bytes each, the words for 3C0005h and 3C0004h): the erase
// the chip's erase keys give them, then "@", or "*" when they name none of them or the chip
// refuses it; without values, the chip erase.
void eraseByValuesPic18(Exchange& ex) {
    ex.readWithin(
        6, kEraseValueWindow,
        [](Exchange& ex, std::span<const std::uint8_t> values) {
            answerErase(ex, ex.chip().eraseByValues(bigEndian(values.first(3)),
                                                    bigEndian(values.subspan(3))));
        },
        eraseChipPic18);
}

// "X" "b" "k" and two erase values: the data EEPROM erase of the PIC18F13K50/14K50 group, which
// takes only the values of the chip's EEPROM erase key ("*" for others); without values nothing
// happens.
void eraseEepromByValuesPic18(Exchange& ex) {
    ex.readWithin(
        6, kEraseValueWindow,
        [](Exchange& ex, std::span<const std::uint8_t> values) {
            const std::uint32_t first = bigEndian(values.first(3));
            const std::uint32_t second = bigEndian(values.subspan(3));
            const auto& keys = ex.chip().model().eraseKeys;
            const bool eeprom = std::ranges::any_of(keys, [&](const EraseKey& key) {
                return key.target.area == EraseArea::Eeprom && key.first == first &&
                       key.second == second;
            });
            answerErase(ex, eeprom && ex.chip().eraseByValues(first, second));
        },
        [](Exchange&) {});
}

} // namespace

void installEraseCommands(CommandTable& table) {
    table.add("bd", Core::Midrange14, eraseByCode);
    table.add("bD", Core::Midrange14, eraseByCode);
    table.add("bd", Core::Baseline12, bulkErase12);
    table.add("bD", Core::Baseline12, bulkErase12);
    table.add("Xbd", Core::Pic18, eraseByValuesPic18);
    table.add("Xbk", Core::Pic18, eraseEepromByValuesPic18);
}

} // namespace corvex::sim
