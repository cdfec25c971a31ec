#include "sim/Board.h"
#include "sim/Bytes.h"
#include "sim/Commands.h"
#include "sim/XFrame.h"

namespace corvex::sim {

namespace {

constexpr std::uint32_t kPanelBytes = 0x2000;
constexpr std::uint32_t kBlockBytes = 8;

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

// "X" "w" "e" "p", the start address (3 bytes) and the panel count + 1 (3 bytes): for each
// offset within a panel the eight bytes at that offset of every panel in turn, each block
// asked for by a request. Bytes past the chip's program memory are not written.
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
                          const std::uint32_t first =
                              start + (item % panels) * kPanelBytes + (item / panels) * kBlockBytes;
                          Chip& chip = ex.chip();
                          for (std::uint32_t k = 0; k < kBlockBytes; ++k)
                              if (first + k < chip.programCells())
                                  chip.program(first + k, block[k]);
                          return std::nullopt;
                      });
        });
    });
}

} // namespace

void installProgramStreams(CommandTable& table) {
    for (const char* letters :
         {"wsp", "wSp", "wee", "we8", "we5", "we1", "wef", "wEe", "wHe", "wGe", "w84"})
        table.add(letters, Core::Midrange14, writeWalk);
    table.add("Xwep", Core::Pic18, writePanels);
}

} // namespace corvex::sim
