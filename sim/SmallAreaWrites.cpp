#include "sim/Board.h"
#include "sim/Commands.h"
#include "sim/XFrame.h"

namespace corvex::sim {

namespace {

// 14-bit EEPROM, count (2 bytes): one request per location, the PC answers with two bytes
// of which the second is the data byte. A location that does not take its byte answers "*",
// a zero byte and the byte the location holds, in place of the next request.
void writeEeprom14(Exchange& ex) {
    ex.readNumber(2, [](Exchange& ex, std::uint32_t count) {
        ex.stream({.items = count, .itemSize = 2, .itemTime = ex.chip().model().times.eeprom},
                  [](Exchange& ex, std::size_t i,
                     std::span<const std::uint8_t> item) -> std::optional<Bytes> {
                      const auto index = static_cast<std::uint32_t>(i);
                      if (ex.chip().writeEeprom(index, item[1]))
                          return std::nullopt;
                      return Bytes{'*', 0x00, ex.chip().readEeprom(index)};
                  });
    });
}

// PIC18 EEPROM, address value and count (3 bytes each): one byte per request; "*" and the
// byte the location holds in place of the next request when it did not take it.
void writeEeprom18(Exchange& ex) {
    ex.readNumber(3, [](Exchange& ex, std::uint32_t value) {
        ex.readNumber(3, [value](Exchange& ex, std::uint32_t count) {
            ex.stream({.items = count, .itemSize = 1, .itemTime = ex.chip().model().times.eeprom},
                      [value](Exchange& ex, std::size_t i,
                              std::span<const std::uint8_t> item) -> std::optional<Bytes> {
                          const auto index = xFrameAddress(value) + static_cast<std::uint32_t>(i);
                          if (ex.chip().writeEeprom(index, item[0]))
                              return std::nullopt;
                          return Bytes{'*', ex.chip().readEeprom(index)};
                      });
        });
    });
}

// Configuration words, count (2 bytes), from where the configuration walk starts, one request
// each. The 12-bit word answers "@" when the chip holds it, or the word it holds instead of
// the end mark. A 14-bit block passes over a word sent with bit 15 set (not on parity memory,
// whose bit 15 is a check bit) and the cells no programming reaches (reserved, device ID,
// calibration that the chip does not let go); an ID, configuration or erasable calibration
// word the chip does not take answers four bytes,
// "*", the word it holds and "*", in place of the next request (or of the end mark after the
// last word).
Handler writeConfigWords(bool block) {
    return [block](Exchange& ex) {
        ex.readNumber(2, [block](Exchange& ex, std::uint32_t count) {
            ex.stream({.items = count, .itemSize = 2, .itemTime = ex.chip().model().times.program},
                      [block](Exchange& ex, std::size_t i,
                              std::span<const std::uint8_t> item) -> std::optional<Bytes> {
                          Chip& chip = ex.chip();
                          const std::uint32_t address =
                              chip.walkAddress(Walk::Configuration, static_cast<std::uint32_t>(i));
                          const CellKind kind = chip.kind(address);
                          const bool calibration =
                              kind == CellKind::Calibration && chip.model().calibrationErasable;
                          // Bit 15 is a check bit of parity memory, not the pass-over mark.
                          const bool marked = (item[0] & 0x80) != 0 && !chip.model().checkBits;
                          const bool passedOver =
                              marked ||
                              (kind != CellKind::Id && kind != CellKind::Config && !calibration);
                          if ((block && passedOver) || chip.program(address, bigEndian(item)))
                              return std::nullopt;
                          Bytes report;
                          if (block)
                              report.push_back('*');
                          appendWord(report, chip.read(address));
                          if (block)
                              report.push_back('*');
                          return report;
                      });
        });
    };
}

// Configuration words of the PIC16F7x7, count (2 bytes), from 0x2000 on without requests: the
// PC sends each word after a pause long enough for the one before. The board programs the ID
// and configuration words, passes the others over and closes with "@", or with "*" when a word
// was not taken.
void writeTimedWords(Exchange& ex, std::uint32_t count, std::uint32_t index, bool taken) {
    if (index == count) {
        if (taken)
            ex.sendEndMark();
        else
            ex.send(static_cast<std::uint8_t>('*'));
        return;
    }
    ex.read(2, [count, index, taken](Exchange& ex, std::span<const std::uint8_t> item) {
        Chip& chip = ex.chip();
        const std::uint32_t address = chip.walkAddress(Walk::Configuration, index);
        const CellKind kind = chip.kind(address);
        const bool programmed = (kind != CellKind::Id && kind != CellKind::Config) ||
                                chip.program(address, bigEndian(item));
        writeTimedWords(ex, count, index + 1, taken && programmed);
    });
}

// PIC18 ID and configuration bytes, two fields of 3 bytes (the byte count 11 twice): 11 pairs
// on request, the eight ID bytes from 0x200000, then the configuration bytes from 0x300000.
// "*" and the byte held in place of the next request when one is not taken.
void writeConfig18(Exchange& ex) {
    ex.readNumber(3, [](Exchange& ex, std::uint32_t) {
        ex.readNumber(3, [](Exchange& ex, std::uint32_t pairs) {
            ex.stream({.items = pairs, .itemSize = 2, .itemTime = ex.chip().model().times.program},
                      [](Exchange& ex, std::size_t p,
                         std::span<const std::uint8_t> item) -> std::optional<Bytes> {
                          Chip& chip = ex.chip();
                          for (std::size_t b = 0; b < 2; ++b) {
                              const std::size_t j = 2 * p + b;
                              const std::uint32_t address =
                                  j < 8 ? chip.idAddress() + static_cast<std::uint32_t>(j)
                                        : chip.configAddress() + static_cast<std::uint32_t>(j - 8);
                              if (!chip.program(address, item[b]))
                                  return Bytes{'*', static_cast<std::uint8_t>(chip.read(address))};
                          }
                          return std::nullopt;
                      });
        });
    });
}

} // namespace

void installSmallAreaWrites(CommandTable& table) {
    for (const char* letters : {"wed", "wId", "w8d"})
        table.add(letters, Core::Midrange14, writeEeprom14);
    table.add("Xwed", Core::Pic18, writeEeprom18);
    // The 12-bit program streams of the PIC16C5x ("w" "p" "s", "w" "p" "l") walk the same way
    // from the configuration word on, only further.
    for (const char* letters : {"wps", "wpl", "wsc", "wec"})
        table.add(letters, Core::Baseline12, writeConfigWords(false));
    for (const char* letters :
         {"wsc", "wSc", "wec", "wEc", "wFc", "wJc", "w8c", "w6c", "wGi", "wG<", "whc"})
        table.add(letters, Core::Midrange14, writeConfigWords(true));
    table.add("wek", Core::Midrange14, [](Exchange& ex) {
        ex.readNumber(
            2, [](Exchange& ex, std::uint32_t count) { writeTimedWords(ex, count, 0, true); });
    });
    table.add("Xwec", Core::Pic18, writeConfig18);
}

} // namespace corvex::sim
