// A programming run whose board answers a request of one of its write streams with bytes of no
// form the stream knows: the run fails there and no more of the stream reaches the board, which
// would take its next bytes as commands. One row for each family's program, EEPROM and
// configuration streams, the board's own algorithms included, each at its first, middle and
// last unit.
#include "OperationBench.h"
#include "support/OverwriteAnswer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

namespace corvex::ui {
namespace {

using test::OperationBench;

// "#" is none of the marks; 0x55 would start the board's firmware loader as a command.
const sim::Bytes kReply{'#', 0x55, 0x0D};

struct Row {
    const char* device;
    const char* letters; // the stream's command
};

const Row kRows[] = {
    // The board's own algorithms, one device of each algorithm key they write.
    {"PIC16C54", "wps"},
    {"PIC16C57", "wpl"},
    {"PIC12C672", "wsp"},
    {"PIC12C672", "wsc"},
    {"PIC12F675", "wee"},
    {"PIC12F675", "wed"},
    {"PIC12F675", "wec"},
    {"PIC16C62A", "wsp"},
    {"PIC16C62A", "wsc"},
    {"PIC16C715", "wSp"},
    {"PIC16C715", "wSc"},
    {"PIC16F84A", "wef"},
    {"PIC16F84A", "wed"},
    {"PIC16F84A", "wec"},
    {"PIC16F818", "wHe"},
    {"PIC16F818", "wId"},
    {"PIC16F818", "wFc"},
    {"PIC16F88", "wJc"},
    // The 12-bit family modules.
    {"PIC10F200", "weJ"},
    {"PIC16F57", "w5g"},
    {"PIC12C509A", "wsp"},
    {"PIC12C509A", "wsc"},
    // The 14-bit flash template and its sheets.
    {"PIC16F684", "whe"},
    {"PIC16F684", "wed"},
    {"PIC16F684", "wec"},
    {"PIC12F683", "whe"},
    {"PIC12F683", "wed"},
    {"PIC12F683", "whc"},
    {"PIC16F877A", "wGe"},
    {"PIC16F877A", "wed"},
    {"PIC16F877A", "wFc"},
    {"PIC16F887", "wGa"},
    {"PIC16F887", "wed"},
    {"PIC16F887", "wec"},
    {"PIC16F1823", "wGn"},
    {"PIC16F1823", "wed"},
    {"PIC16F1823", "wec"},
    // The PIC18 modules.
    {"PIC18F1320", "Xwes"},
    {"PIC18F1320", "Xwed"},
    {"PIC18F1320", "Xwec"},
    {"PIC18F452", "Xwem"},
    {"PIC18F452", "Xwed"},
    {"PIC18F452", "Xwec"},
};

// Fills the buffers so that every area has something to write.
void fillBuffers(App& app) {
    const auto words = static_cast<std::size_t>(app.device.values.PGM_SIZE_WORD);
    const bool pic18 = app.device.values.PGM_TYPE.starts_with("18");
    for (std::size_t a = 0; a < (pic18 ? 2 * words : words); ++a) {
        if (pic18) {
            app.buffers.PGM_Buffer[a] = static_cast<std::uint8_t>(a * 7);
        } else {
            app.buffers.PGM_Buffer[2 * a] = static_cast<std::uint8_t>((a >> 4) & 0x0F);
            app.buffers.PGM_Buffer[2 * a + 1] = static_cast<std::uint8_t>(a * 7);
        }
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(app.device.values.EEPROM_BYTE); ++k)
        app.buffers.EE_Buffer[pic18 ? k : 2 * k + 1] = static_cast<std::uint8_t>(k * 3 + 1);
    app.buffers.LastAddressOfUserCodeForPIC18_Word = static_cast<std::int32_t>(words);
    app.buffers.LastAddressOfUserDataForPIC18_Byte = app.device.values.EEPROM_BYTE;
}

class UnexpectedStreamReply : public ::testing::TestWithParam<Row> {};

TEST_P(UnexpectedStreamReply, EndsTheRunAndNothingMoreGoesOut) {
    const Row& row = GetParam();
    for (const std::size_t at : {std::size_t{0}, sim::Fault::kMiddleItem, sim::Fault::kLastItem}) {
        SCOPED_TRACE(::testing::Message() << row.device << " " << row.letters << " at " << at);
        OperationBench bench(row.device);
        App& app = bench.app();
        fillBuffers(app);
        auto& board = bench.bench().board();
        board.inject(sim::Fault::abortAt(row.letters, at, kReply));
        board.transcript().clear();
        test::answerOverwrite(bench.host(), true);

        app.frmMain().Command_program.press();

        EXPECT_EQ(app.run.counters.Pass_Count, 0);
        const auto entries = board.transcript().entries();
        std::vector<sim::TranscriptEntry> fromBoard;
        std::copy_if(entries.begin(), entries.end(), std::back_inserter(fromBoard),
                     [](const auto& e) { return e.direction == sim::Direction::ToPc; });
        const auto found =
            std::search(fromBoard.begin(), fromBoard.end(), kReply.begin(), kReply.end(),
                        [](const sim::TranscriptEntry& e, std::uint8_t b) { return e.byte == b; });
        ASSERT_NE(found, fromBoard.end()) << "the fault did not fire";
        const auto reply = std::find_if(entries.begin(), entries.end(), [&](const auto& e) {
            return e.direction == sim::Direction::ToPc && e.time == found->time &&
                   e.byte == kReply[0];
        });
        ASSERT_NE(reply, entries.end()) << "the fault did not fire";
        // Nothing of the stream follows: the next byte out, if any, begins a new command (a
        // module that goes on to its read-back) or the board check of a new operation.
        const auto next = std::find_if(reply, entries.end(), [](const auto& e) {
            return e.direction == sim::Direction::ToBoard;
        });
        if (next != entries.end()) {
            EXPECT_NE(std::string_view("Nn*").find(static_cast<char>(next->byte)),
                      std::string_view::npos)
                << sim::render(board.transcript());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, UnexpectedStreamReply, ::testing::ValuesIn(kRows),
                         [](const auto& info) {
                             std::string name =
                                 std::string(info.param.device) + "_" + info.param.letters;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
} // namespace corvex::ui
