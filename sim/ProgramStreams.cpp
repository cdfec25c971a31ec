#include "sim/Board.h"
#include "sim/Bytes.h"
#include "sim/Commands.h"
#include "sim/XFrame.h"

namespace corvex::sim {

namespace {

constexpr std::uint32_t kPanelBytes = 0x2000;
constexpr std::uint32_t kBlockBytes = 8;

// Programs a block of PIC18 program memory from address first; bytes past the chip's program
// memory are dropped.
void programBlock(Chip& chip, std::uint32_t first, std::span<const std::uint8_t> block) {
    for (std::uint32_t k = 0; k < block.size(); ++k)
        if (first + k < chip.programCells())
            chip.program(first + k, block[k]);
}

// A word count (2 bytes), then one word a request along the 14-bit program walk. A word the
// chip does not take ends the stream with the board's abort: "@" and the word it holds.
void writeWalk(Exchange& ex) {
    ex.readNumber(2, [](Exchange& ex, std::uint32_t words) {
        ex.stream({.items = words, .itemSize = 2, .itemTime = ex.chip().model().times.program},
                  [](Exchange& ex, std::size_t i,
                     std::span<const std::uint8_t> word) -> std::optional<Bytes> {
                      Chip& chip = ex.chip();
                      const std::uint32_t address =
                          chip.walkAddress(Walk::Program, static_cast<std::uint32_t>(i));
                      if (chip.program(address, static_cast<std::uint16_t>(bigEndian(word))))
                          return std::nullopt;
                      Bytes abort{'@'};
                      appendWord(abort, chip.read(address));
                      return abort;
                  });
    });
}

// "X" "w" "e" "p" (the board's own algorithm) and "X" "w" "e" "m" (the older PIC18 modules'),
// the start address (3 bytes) and the panel count + 1 (3 bytes): for each offset within a
// panel the eight bytes at that offset of every panel in turn, each block asked for by a
// request (the first by the answer to the command, each other by the answer to the block
// before), "@" after the last. Bytes past the chip's program memory are not written.
void writePanels(Exchange& ex) {
    ex.readNumber(3, [](Exchange& ex, std::uint32_t start) {
        ex.readNumber(3, [start](Exchange& ex, std::uint32_t count) {
            const std::uint32_t panels = count == 0 ? 0 : count - 1;
            ex.stream({.items = std::size_t{panels} * (kPanelBytes / kBlockBytes),
                       .itemSize = kBlockBytes,
                       .itemTime = ex.chip().model().times.program},
                      [start, panels](Exchange& ex, std::size_t i,
                                      std::span<const std::uint8_t> block) -> std::optional<Bytes> {
                          const auto item = static_cast<std::uint32_t>(i);
                          programBlock(ex.chip(),
                                       start + (item % panels) * kPanelBytes +
                                           (item / panels) * kBlockBytes,
                                       block);
                          return std::nullopt;
                      });
        });
    });
}

// "X" "w" "e" "s", the start address (3 bytes), the block count - 1 (2 bytes) and the write
// buffer in 8-byte units (1 byte): the blocks of 8 bytes in address order from the start,
// each on a request. Bytes past the chip's program memory are not written.
void writeBlocks(Exchange& ex) {
    ex.readNumber(3, [](Exchange& ex, std::uint32_t start) {
        ex.readNumber(2, [start](Exchange& ex, std::uint32_t lastBlock) {
            ex.readNumber(1, [start, lastBlock](Exchange& ex, std::uint32_t) {
                ex.stream({.items = std::size_t{lastBlock} + 1,
                           .itemSize = kBlockBytes,
                           .itemTime = ex.chip().model().times.program},
                          [start](Exchange& ex, std::size_t i,
                                  std::span<const std::uint8_t> block) -> std::optional<Bytes> {
                              programBlock(ex.chip(),
                                           start + static_cast<std::uint32_t>(i) * kBlockBytes,
                                           block);
                              return std::nullopt;
                          });
            });
        });
    });
}

} // namespace

void installProgramStreams(CommandTable& table) {
    for (const char* letters :
         {"wsp", "wSp", "wee", "we8", "we5", "we1", "wef", "wEe", "wHe", "wGe", "w84", "w7e", "whe",
          "wGa", "wGb", "wGj", "wGk", "w7a", "w7b"})
        table.add(letters, Core::Midrange14, writeWalk);
    // The enhanced midrange's algorithm letters after "w" "G" ("w" "G" alone is no command: it
    // begins each of them).
    for (const char* letters : {"wGn", "wGm", "wGp", "wGq", "wGt"})
        table.add(letters, Core::Midrange14, writeWalk);
    table.add("Xwep", Core::Pic18, writePanels);
    table.add("Xwem", Core::Pic18, writePanels);
    table.add("Xwes", Core::Pic18, writeBlocks);
}

} // namespace corvex::sim
