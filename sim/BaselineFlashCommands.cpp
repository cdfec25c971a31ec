#include "sim/Board.h"
#include "sim/Commands.h"

#include <algorithm>
#include <string_view>

namespace corvex::sim {

namespace {

// The device database's algorithm key of the PIC16F54.
constexpr std::string_view kPic16F54Algorithm = "5F18";

// "b" "5" (PIC16F57) / "b" "6" (PIC16F54), count (2 bytes), then count words: programs them
// from the configuration word on, then answers the words the chip holds and "@".
void writeConfigurationWords(Exchange& ex) {
    ex.readNumber(2, [](Exchange& ex, std::uint32_t count) {
        const std::uint32_t words = std::min<std::uint32_t>(count, 16);
        ex.read(2 * words, [words](Exchange& ex, std::span<const std::uint8_t> data) {
            Chip& chip = ex.chip();
            for (std::uint32_t k = 0; k < words; ++k)
                chip.program(chip.walkAddress(Walk::Configuration, k),
                             static_cast<std::uint16_t>(bigEndian(data.subspan(2 * k, 2))));
            ex.work(chip.model().times.program * words);
            ex.reply(chip.dumpWalk(Walk::Configuration, 0, words), Ack::None);
        });
    });
}

enum class Report {
    StarAndWord, // "*" and the word held
    WordAndMark, // the word held and "@"
};

// How the stream of a chip reports a word it did not take: "*" and the word held, but the
// word held and "@" for the PIC16F57 (its own letters) and the PIC16F54 (the PIC10F200's
// letters), whose programs read the third byte.
using ReportOf = Report (*)(const Chip&);

Report starAndWord(const Chip&) {
    return Report::StarAndWord;
}

Report wordAndMark(const Chip&) {
    return Report::WordAndMark;
}

Report byAlgorithm(const Chip& chip) {
    return chip.model().algorithm == kPic16F54Algorithm ? Report::WordAndMark : Report::StarAndWord;
}

// A program stream, count (2 bytes): count words on request from step first of the walk on.
// A word the chip does not take ends the stream with the report in place of the next request
// (or of the end mark after the last word).
Handler programStream(std::uint32_t first, ReportOf reportOf) {
    return [first, reportOf](Exchange& ex) {
        ex.readNumber(2, [first, reportOf](Exchange& ex, std::uint32_t count) {
            const Micros cycle = ex.chip().model().times.program;
            ex.stream(
                {.items = count, .itemSize = 2, .itemTime = cycle},
                [first, reportOf](Exchange& ex, std::size_t i,
                                  std::span<const std::uint8_t> item) -> std::optional<Bytes> {
                    Chip& chip = ex.chip();
                    const std::uint32_t address =
                        chip.walkAddress(Walk::Program, first + static_cast<std::uint32_t>(i));
                    if (chip.program(address, static_cast<std::uint16_t>(bigEndian(item))))
                        return std::nullopt;
                    const Report form = reportOf(chip);
                    Bytes report;
                    if (form == Report::StarAndWord)
                        report.push_back('*');
                    appendWord(report, chip.read(address));
                    if (form == Report::WordAndMark)
                        report.push_back(kEndMark);
                    return report;
                });
        });
    };
}

} // namespace

void installBaselineFlashCommands(CommandTable& table) {
    table.add("b5", Core::Baseline12, writeConfigurationWords);
    table.add("b6", Core::Baseline12, writeConfigurationWords);
    table.add("weJ", Core::Baseline12, programStream(0, byAlgorithm));
    table.add("w5g", Core::Baseline12, programStream(1, wordAndMark));
    // The one-time-programmable PIC12C5XX: a word that needs a 0 bit back at 1 is not taken.
    table.add("wsp", Core::Baseline12, programStream(0, starAndWord));
}

} // namespace corvex::sim
