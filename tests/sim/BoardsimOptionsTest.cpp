// boardsim's command line, in process: every device of the device database can be the chip in
// its socket, the wire runs at 57600 baud unless told otherwise, a device file it cannot use
// is refused with the reason, and the help names every fault kind.
#include "PcSide.h"
#include "sim/FaultText.h"
#include "sim/boardsim/Options.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace corvex::sim::test {
namespace {

using boardsim::parseOptions;

// The chip's identity as the program asks for it: the configuration word of a 12-bit chip,
// the device ID word of a 14-bit chip, DEVID1 and DEVID2 of a PIC18.
std::uint16_t identity(Board& board) {
    PcSide pc(board);
    switch (board.chip().core()) {
    case Core::Baseline12: {
        pc.letters("Nrsp");
        pc.byte(0x00);
        pc.byte(0x01);
        const Bytes reply = pc.await(3, 1s);
        return reply.size() == 3 ? static_cast<std::uint16_t>(reply[0] << 8 | reply[1]) : 0;
    }
    case Core::Midrange14: {
        pc.letters("nrsc");
        pc.byte(0x00);
        pc.byte(0x08);
        const Bytes reply = pc.await(16, 1s);
        return reply.size() == 16 ? static_cast<std::uint16_t>(reply[12] << 8 | reply[13]) : 0;
    }
    case Core::Pic18: {
        pc.letters("nXrsc");
        for (std::uint8_t b : {0x3F, 0xFF, 0xFF, 0x00, 0x00, 0x02})
            pc.byte(b);
        const Bytes reply = pc.await(3, 1s);
        return reply.size() == 3 ? static_cast<std::uint16_t>(reply[1] << 8 | reply[0]) : 0;
    }
    }
    return 0;
}

TEST(BoardsimOptionsTest, EveryDeviceOfTheDatabaseCanBeTheChip) {
    const auto listed = parseOptions({"--list-chips"});
    ASSERT_TRUE(listed.options) << listed.error;
    ASSERT_TRUE(listed.options->chipList);
    const std::vector<std::string>& names = *listed.options->chipList;
    EXPECT_EQ(names.size(), 181u);
    for (const std::string& name : names) {
        const auto parsed = parseOptions({"--chip", name});
        ASSERT_TRUE(parsed.options) << name << ": " << parsed.error;
        EXPECT_EQ(parsed.options->board.chip.name, name);
        Board board(parsed.options->board);
        const Chip& chip = board.chip();
        const std::uint16_t expected = chip.core() == Core::Baseline12
                                           ? chip.model().config.front().erased
                                           : chip.model().deviceId.value_or(chip.cellMask());
        EXPECT_EQ(identity(board), expected) << name;
    }
}

TEST(BoardsimOptionsTest, TheWireRunsAt57600BaudUnlessToldOtherwise) {
    EXPECT_EQ(parseOptions({}).options->board.timing.byteTime, wireTime(kBoardBaud));
    EXPECT_EQ(parseOptions({}).options->board.timing.inputByteTime, wireTime(kBoardBaud));
    EXPECT_EQ(parseOptions({"--baud", "0"}).options->board.timing.byteTime.count(), 0);
    EXPECT_EQ(parseOptions({"--baud", "9600"}).options->board.timing.byteTime,
              std::chrono::nanoseconds(1041667));
    EXPECT_EQ(parseOptions({"--baud", "fast"}).error, "bad value for --baud: fast");
}

// The board's own blank check of a PIC18F8720's 64 Ki words takes about half a minute with
// --slow-blank (the program's status line asks the user to wait that long), none without.
TEST(BoardsimOptionsTest, TheSlowBlankCheckTakesHalfAMinuteForThePIC18F8720) {
    for (const bool slow : {false, true}) {
        std::vector<std::string> args{"--chip", "PIC18F8720", "--baud", "0"};
        if (slow)
            args.push_back("--slow-blank");
        const auto parsed = parseOptions(args);
        ASSERT_TRUE(parsed.options) << parsed.error;
        Board board(parsed.options->board);
        PcSide pc(board);
        pc.letters("nXbs");
        for (std::uint8_t b : {0x00, 0x00, 0x01, 0x01, 0x00, 0x00})
            pc.byte(b);
        const Micros asked = pc.now();
        EXPECT_EQ(pc.await(3, 40s), (Bytes{0xFF, 0xFF, '@'}));
        const Micros took = pc.now() - asked;
        if (slow) {
            EXPECT_GE(took, 29s);
            EXPECT_LE(took, 31s);
        } else {
            EXPECT_LT(took, 1s);
        }
    }
}

// --stuck-eeprom: a worn data EEPROM location keeps its byte; the board answers the byte's
// write with "*" and the byte the location holds, the other locations take theirs.
TEST(BoardsimOptionsTest, AStuckEepromLocationKeepsItsByte) {
    const auto parsed =
        parseOptions({"--chip", "PIC18F2420", "--baud", "0", "--stuck-eeprom", "1"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    Board board(parsed.options->board);
    PcSide pc(board);
    pc.letters("nXwed");
    for (std::uint8_t b : {0x00, 0x00, 0x01, 0x00, 0x00, 0x02})
        pc.byte(b);
    EXPECT_EQ(pc.await(1, 1s).size(), 1u);
    pc.byte(0x12);
    EXPECT_EQ(pc.await(1, 1s).size(), 1u);
    pc.byte(0x34);
    EXPECT_EQ(pc.await(2, 1s), (Bytes{'*', 0xFF}));
    EXPECT_EQ(board.chip().readEeprom(0), 0x12);
    EXPECT_EQ(board.chip().readEeprom(1), 0xFF);
    EXPECT_EQ(parseOptions({"--stuck-eeprom", "x"}).error, "bad value for --stuck-eeprom: x");
}

TEST(BoardsimOptionsTest, ADeviceFileOfItsOwnOrTheReasonItCannotBeUsed) {
    const corvex::test::TempDir dir;
    const std::string good = dir.write("good.ini", "#BEGIN\nPIC16F99\nPGM_TYPE FLASH0\n"
                                                   "PGM_SIZE_WORD 0x00FF\nEEPROM_BYTE 0\n"
                                                   "DEVID1 0x3F 0x00 0x1F\n#END\n");
    const auto parsed = parseOptions({"--devices", good, "--chip", "PIC16F99"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->board.chip.programWords, 256u);
    EXPECT_EQ(parseOptions({"--devices", good}).error,
              "no chip \"PIC16F877A\" in the device database")
        << "the default chip must be in it too";

    const std::string bad =
        dir.write("bad.ini", "#BEGIN\nPIC1\nPGM_TYPE FLASH0\nPGM_SIZE_WORD 0x\n#END\n");
    EXPECT_EQ(parseOptions({"--chip", "PIC1", "--devices", bad}).error,
              "device database " + bad + ", line 4: PGM_SIZE_WORD of PIC1: \"0x\" is not a number");
    EXPECT_EQ(parseOptions({"--devices", dir.file("none.ini")}).error,
              "cannot read the device database " + dir.file("none.ini"));
    EXPECT_EQ(parseOptions({"--chip", "PIC99X1"}).error,
              "no chip \"PIC99X1\" in the device database");
    EXPECT_FALSE(parseOptions({"--chip", "none"}).options->board.chip.present);
    EXPECT_FALSE(parseOptions({"--chip", "none", "--devices", good}).options->board.chip.present);
}

// --load: the file's text for the chip (loadHex writes it once the board stands), or why not.
TEST(BoardsimOptionsTest, AHexFileToLoadIntoTheChip) {
    const corvex::test::TempDir dir;
    const std::string file = dir.write("chip.hex", ":020000000100FD\r\n:00000001FF\r\n");
    const auto parsed = parseOptions({"--chip", "PIC16F1827", "--load", file});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->hexPath, file);
    EXPECT_EQ(parsed.options->hexText, ":020000000100FD\r\n:00000001FF\r\n");
    EXPECT_EQ(parseOptions({"--load", dir.file("none.hex")}).error,
              "cannot read the HEX file " + dir.file("none.hex"));
}

// The help names every kind of fault, each by the name --fault takes.
TEST(BoardsimOptionsTest, TheHelpNamesEveryFaultKind) {
    const std::string help = boardsim::usage();
    const std::size_t from = help.find("KIND one of ");
    const std::size_t to = help.find(" (e.g.", from);
    ASSERT_NE(to, std::string::npos) << help;
    std::string list = help.substr(from + 12, to - from - 12);
    std::ranges::replace(list, ',', ' ');
    std::istringstream words(list);
    std::set<FaultKind> named;
    for (std::string word; words >> word;) {
        const std::optional<Fault> fault = parseFault(word, false);
        ASSERT_TRUE(fault) << word;
        named.insert(fault->kind);
    }
    EXPECT_EQ(named,
              (std::set<FaultKind>{FaultKind::Silence, FaultKind::NoEndMark,
                                   FaultKind::WrongEndMark, FaultKind::Garbage, FaultKind::Truncate,
                                   FaultKind::AbortMark, FaultKind::FailureMark,
                                   FaultKind::Disconnect, FaultKind::Cut, FaultKind::Refuse}));
}

} // namespace
} // namespace corvex::sim::test
