// A programming run cut off between its erase and the write of the chip's calibration, then
// a second run: the chip's calibration is never written back erased. The second run stops
// before its erase and offers the values kept in the work folder (or, without them, the
// panel's), for every family that keeps calibration: the board's own algorithm (PIC12F675),
// a 12-bit part with OSCCAL and backup words (PIC12F508) and the 14-bit flash modules whose
// runs erase their calibration words (PIC16F684, PIC12F609, the two-word PIC16F636 and
// PIC16F913, the PIC16F88x sheet and the enhanced midrange).
#include "OperationBench.h"
#include "core/model/KeptCalibration.h"
#include "platform/FileIo.h"
#include "sim/ChipFacts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <utility>

namespace corvex::ui {
namespace {

using test::OperationBench;

// The extended window's erase of a chip whose values it keeps, writes back and reads back,
// for the rows of the erased-between tables.
struct KeepingErase {
    // The program-memory erase (消 去) in place of the chip erase.
    bool programMemory = false;
    // A read-back that fails: the first read after the write-back goes unanswered.
    sim::Fault unanswered{};
    // A read-back of other values: a whole reply of other values goes out ahead of the
    // board's own for the last read after the write-back.
    sim::Fault otherValues{};
    // The erase's text when the read-back fails or differs.
    const char* failure = "";
};

struct Interrupted {
    const char* device;
    // How the run is cut off after its erase: the cable cut at the program write, say.
    sim::Fault interruption;
    // The calibration-source box in the cut run: the chip's own values, or the panel's.
    bool chipValuesInCutRun;
    bool blankSkip;
    // The chip's calibration cells.
    std::vector<std::uint16_t> (*calibration)(const sim::Chip&);
    // The kept values' first name, as the messages show it.
    const char* firstName;
    // The chip is read before its cut run, so that the panel shows the chip's own values: a
    // run that writes the panel's values writes them.
    bool readFirst = false;
    KeepingErase erase{};
};

std::vector<std::uint16_t> boardOwn(const sim::Chip& chip) {
    return {chip.read(chip.programCells() - 1),
            static_cast<std::uint16_t>(chip.read(chip.configAddress()) & 0x3000)};
}

std::vector<std::uint16_t> osccalAndBackup(const sim::Chip& chip) {
    return {chip.read(chip.programCells() - 1), chip.read(chip.backupOscCalAddress())};
}

// The calibration words after the configuration words.
template <std::uint32_t Address, std::uint32_t Words = 1>
std::vector<std::uint16_t> calibrationWord(const sim::Chip& chip) {
    std::vector<std::uint16_t> words;
    for (std::uint32_t i = 0; i < Words; ++i)
        words.push_back(chip.read(Address + i));
    return words;
}

using sim::Fault;

void PrintTo(const Interrupted& c, std::ostream* os) {
    *os << c.device;
}

const Interrupted kCases[] = {
    {"PIC12F675", Fault::cut("wee"), true, false, boardOwn, "OSCCAL"},
    {"PIC12F508", Fault::cut("weJ"), true, true, osccalAndBackup, "OSCCAL"},
    {"PIC16F684", Fault::cut("whe"), false, false, calibrationWord<0x2008>, "CALIB1"},
    {"PIC16F684", Fault::cut("whe"), false, true, calibrationWord<0x2008>, "CALIB1"},
    {"PIC16F887", Fault::cut("wGa"), false, false, calibrationWord<0x2009>, "CALIB1"},
    {"PIC16F913", Fault::cut("wGb"), false, false, calibrationWord<0x2008, 2>, "CALIB1"},
    {"PIC16F636", Fault::cut("whe"), false, false, calibrationWord<0x2008, 2>, "CALIB1"},
    {"PIC12F609", Fault::cut("wGk"), false, false, calibrationWord<0x2008>, "CALIB1"},
    {"PIC16F1823", Fault::cut("wGn"), false, false, calibrationWord<0x8009>, "CALIB1"},
};

class InterruptedRun : public ::testing::TestWithParam<Interrupted> {
protected:
    InterruptedRun() : bench(GetParam().device) {
        prepare(app());
        factory = GetParam().calibration(bench.chip());
    }

    static void prepare(App& app) {
        auto& main = app.frmMain();
        main.mnuBlankSkip.Enabled = GetParam().blankSkip;
        main.mnuBlankSkip.Checked = GetParam().blankSkip;
        auto& pgm = app.buffers.PGM_Buffer;
        for (std::size_t a = 0; a < 16; ++a) {
            pgm[2 * a] = 0x01;
            pgm[2 * a + 1] = static_cast<std::uint8_t>(a);
        }
    }

    App& app() { return bench.app(); }
    std::vector<std::uint16_t> calibration() { return GetParam().calibration(bench.chip()); }
    std::string keptPath() {
        return app().frmMain().workFolder() + keptCalibrationFileName(GetParam().device);
    }
    bool kept() { return std::filesystem::exists(keptPath()); }
    void program(bool chipValues) {
        app().frmMain().Chk_12F_CalibData_Select.Value =
            chipValues ? forms::vbChecked : forms::vbUnchecked;
        bench.host().boxes.clear();
        bench.bench().clearTranscript();
        app().frmMain().Command_program.press();
    }
    // The main window's read of the chip, the image to program put back after it.
    void readChip() {
        bench.host().boxes.clear();
        app().frmMain().Command_read.press();
        ASSERT_TRUE(bench.host().boxes.empty()) << bench.host().boxes.front().prompt;
        prepare(app());
    }
    // The run that loses the board in its program write, after the erase.
    void cutRun() {
        if (GetParam().readFirst)
            readChip();
        bench.bench().board().inject(GetParam().interruption);
        program(GetParam().chipValuesInCutRun);
        ASSERT_NE(calibration(), factory) << "the cut run left the calibration as it was";
        ASSERT_TRUE(kept()) << bench.status();
    }
    bool erasedAgain() { return bench.bench().sent().find("bd") != std::string::npos; }
    // The run after the cut one: the question, a yes, the chip's values back (those it left the
    // factory with, by default chip A's), nothing kept.
    void secondRunWritesTheKeptValues() { secondRunWritesTheKeptValues(factory); }
    void secondRunWritesTheKeptValues(const std::vector<std::uint16_t>& own) {
        bench.host().answerMsgBox(forms::vbYes);
        program(true);
        ASSERT_EQ(bench.host().boxes.size(), 1u) << bench.status();
        EXPECT_TRUE(bench.host().boxes[0].prompt.starts_with(
            "ＰＩＣ内部のキャリブレーションデータが消去されています。"))
            << bench.host().boxes[0].prompt;
        EXPECT_EQ(calibration(), own) << bench.status();
        EXPECT_FALSE(kept());
    }

    // How many bytes the board sends in the cut run's steps, on a chip like this one, up to
    // the middle of the exchange the run is cut at (up to its end mark): where the port goes
    // when it is lost half-way through that exchange.
    static std::size_t boardBytesToTheMiddleOfTheCutExchange() {
        OperationBench reference(GetParam().device);
        prepare(reference.app());
        reference.app().frmMain().Chk_12F_CalibData_Select.Value =
            GetParam().chipValuesInCutRun ? forms::vbChecked : forms::vbUnchecked;
        reference.app().frmMain().Command_program.press();
        const std::string& letters = GetParam().interruption.command;
        std::string sent;
        std::size_t toPc = 0;
        std::optional<std::size_t> start;
        for (const sim::TranscriptEntry& entry : reference.bench().board().transcript().entries()) {
            if (entry.direction == sim::Direction::ToBoard) {
                sent.push_back(static_cast<char>(entry.byte));
                if (!start && sent.ends_with(letters))
                    start = toPc;
                continue;
            }
            ++toPc;
            if (start && entry.byte == '@')
                return (*start + toPc) / 2;
        }
        ADD_FAILURE() << "no " << letters << " exchange in a whole run";
        return 0;
    }

    OperationBench bench;
    std::vector<std::uint16_t> factory;
};

TEST_P(InterruptedRun, AnIntactChipRunsAsBeforeAndLeavesNothingKept) {
    program(true);
    EXPECT_EQ(calibration(), factory);
    EXPECT_TRUE(bench.host().boxes.empty()) << bench.host().boxes.front().prompt;
    EXPECT_FALSE(kept());
}

TEST_P(InterruptedRun, TheSecondRunWritesTheKeptValuesAfterAYes) {
    cutRun();
    bench.host().answerMsgBox(forms::vbYes);
    program(true);
    ASSERT_EQ(bench.host().boxes.size(), 1u) << bench.status();
    const auto& box = bench.host().boxes[0];
    EXPECT_EQ(box.title, "キャリブレーションデータ");
    EXPECT_EQ(box.style, forms::vbYesNo | forms::vbExclamation | forms::vbDefaultButton2);
    EXPECT_TRUE(box.prompt.starts_with("ＰＩＣ内部のキャリブレーションデータが消去されています。"))
        << box.prompt;
    EXPECT_NE(box.prompt.find("作業フォルダに保存してあるキャリブレーションデータ\r　" +
                              std::string(GetParam().firstName) + " = 0x"),
              std::string::npos)
        << box.prompt;
    EXPECT_EQ(calibration(), factory) << bench.status();
    EXPECT_FALSE(kept());
    // Kept values are written like the chip's own: the next run keeps them as usual.
    program(true);
    EXPECT_TRUE(bench.host().boxes.empty()) << bench.host().boxes.front().prompt;
    EXPECT_EQ(calibration(), factory);
}

// The port lost in the middle of the exchange (the adapter pulled out), then back: the second
// run finds the calibration erased and writes the kept values.
TEST_P(InterruptedRun, APortLostAfterTheEraseAndBackLeadsToTheKeptValues) {
    bench.bench().board().inject(
        sim::Fault::disconnectAfter(boardBytesToTheMiddleOfTheCutExchange()));
    program(GetParam().chipValuesInCutRun);
    ASSERT_NE(calibration(), factory) << bench.status();
    ASSERT_TRUE(kept()) << bench.status();
    EXPECT_FALSE(app().link.MSCom.PortOpen());
    bench.bench().board().reconnect();
    // The half-written chip is not blank: the second run skips the blank check and its question.
    app().frmMain().mnuBlankSkip.Enabled = true;
    app().frmMain().mnuBlankSkip.Checked = true;
    secondRunWritesTheKeptValues();
}

TEST_P(InterruptedRun, ClosingTheQuestionStopsBeforeTheErase) {
    cutRun();
    const std::vector<std::uint16_t> erased = calibration();
    program(true);
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_NE(bench.status().find("キャリブレーションデータが消去されています。　プログラミングを"
                                  "中止しました。"),
              std::string::npos)
        << bench.status();
    EXPECT_FALSE(erasedAgain());
    EXPECT_EQ(calibration(), erased);
    EXPECT_TRUE(kept());
    EXPECT_FALSE(app().link.MSCom.PortOpen());
    EXPECT_TRUE(app().frmMain().Command_program.Enabled());
}

// Without kept values (removed, or damaged) the panel's values are offered instead.
TEST_P(InterruptedRun, WithoutAKeptFileThePanelsValuesAreOffered) {
    cutRun();
    std::filesystem::remove(keptPath());
    program(true);
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    const std::string& prompt = bench.host().boxes[0].prompt;
    EXPECT_NE(prompt.find("作業フォルダに保存してあるキャリブレーションデータはありません。\r"
                          "入力欄のキャリブレーションデータ\r　"),
              std::string::npos)
        << prompt;
    EXPECT_FALSE(erasedAgain());
}

// The panel's values, once accepted, are written and verified like the chip's own: after an
// interrupted run the boxes still show what that run read from the chip.
TEST_P(InterruptedRun, ThePanelsValuesAreWrittenAfterAYes) {
    cutRun();
    const std::vector<std::uint16_t> erased = calibration();
    std::filesystem::remove(keptPath());
    bench.host().answerMsgBox(forms::vbYes);
    program(true);
    ASSERT_EQ(bench.host().boxes.size(), 1u) << bench.status();
    EXPECT_NE(calibration(), erased);
    // The 14-bit module's selectors hold their defaults; the other boxes what the cut run read.
    if (!GetParam().chipValuesInCutRun)
        return;
    EXPECT_EQ(calibration(), factory);
}

TEST_P(InterruptedRun, ADamagedKeptFileIsNotUsed) {
    cutRun();
    ASSERT_TRUE(platform::replaceFile(keptPath(), "DEVICE=" + std::string(GetParam().device) +
                                                      "\nOSCCAL=12\n"));
    program(true);
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    const std::string& prompt = bench.host().boxes[0].prompt;
    EXPECT_NE(prompt.find("作業フォルダのキャリブレーションデータ(" +
                          keptCalibrationFileName(GetParam().device) +
                          ")は使用できません。\r入力欄のキャリブレーションデータ\r　"),
              std::string::npos)
        << prompt;
    EXPECT_FALSE(erasedAgain());
}

std::string caseName(const ::testing::TestParamInfo<Interrupted>& info) {
    return std::string(info.param.device) + (info.param.blankSkip ? "_BlankSkipped" : "");
}

INSTANTIATE_TEST_SUITE_P(Families, InterruptedRun, ::testing::ValuesIn(kCases), caseName);

// A run cut off after it wrote some of the calibration back: the values whose form tells
// nothing (the band-gap bits, a second calibration word) are erased while the others are
// written. The next run finds them erased against the kept file.
class PartlyErasedRun : public InterruptedRun {};

TEST_P(PartlyErasedRun, TheSecondRunWritesTheKeptValuesAfterAYes) {
    cutRun();
    secondRunWritesTheKeptValues();
}

TEST_P(PartlyErasedRun, ClosingTheQuestionStopsBeforeTheEraseAndKeepsTheFile) {
    cutRun();
    const std::vector<std::uint16_t> cut = calibration();
    const std::string keptText = platform::readFile(keptPath()).bytes;
    program(true);
    ASSERT_EQ(bench.host().boxes.size(), 1u) << bench.status();
    EXPECT_FALSE(erasedAgain());
    EXPECT_EQ(calibration(), cut);
    EXPECT_EQ(platform::readFile(keptPath()).bytes, keptText);
}

// The 12F6 run cut at its configuration write (the calibration word is back, the band-gap
// bits erased); runs of the two-word modules whose calibration box is the user's that wrote the
// selectors' words, cut between their two calibration words.
const Interrupted kPartlyErased[] = {
    {"PIC12F675", Fault::cut("wec"), true, true, boardOwn, "OSCCAL"},
    {"PIC12F508", Fault::abortAt("weJ", Fault::kLastItem, {'*'}), true, true, osccalAndBackup,
     "OSCCAL"},
    {"PIC16F913", Fault::abortAt("wec", 9, {'*', 0x3F, 0xFF, '*'}), false, true,
     calibrationWord<0x2008, 2>, "CALIB1"},
    {"PIC16F636", Fault::abortAt("wec", 9, {'*', 0x3F, 0xFF, '*'}), false, true,
     calibrationWord<0x2008, 2>, "CALIB1"},
};

INSTANTIATE_TEST_SUITE_P(Families, PartlyErasedRun, ::testing::ValuesIn(kPartlyErased), caseName);

// Chip A's run is cut off after its erase, chip B of the same device (another lot, with other
// factory values) is programmed in between, and A is put back: each chip's values stay kept
// until its own run has written and verified them, whatever the other chip's runs do.
class AnotherChipBetween : public InterruptedRun {
protected:
    // Takes the chip out of the socket and puts the other one in.
    void swapChips() { std::swap(bench.chip(), other); }
    std::string keptText() { return platform::readFile(keptPath()).bytes; }
    void expectNoQuestion() {
        EXPECT_TRUE(bench.host().boxes.empty()) << bench.host().boxes.front().prompt;
    }

    sim::Chip other{sim::anotherLot(*sim::findChipModel(GetParam().device))};
};

TEST_P(AnotherChipBetween, ChipAsValuesAreOfferedAndWrittenWhenItIsBack) {
    cutRun();
    const std::string keptA = keptText();
    swapChips();
    const std::vector<std::uint16_t> factoryB = calibration();
    ASSERT_NE(factoryB, factory);
    program(true);
    expectNoQuestion();
    EXPECT_EQ(calibration(), factoryB) << bench.status();
    EXPECT_EQ(keptText(), keptA) << "chip B's run leaves chip A's entry as it was";

    swapChips();
    secondRunWritesTheKeptValues();

    // Chip B keeps its own values through its next run too.
    swapChips();
    program(true);
    expectNoQuestion();
    EXPECT_EQ(calibration(), factoryB) << bench.status();
}

// Both chips cut off: put back, each is offered the entries that can be its own, the latest
// kept first, and gets its own values.
TEST_P(AnotherChipBetween, TwoChipsCutOffGetEachTheirOwnValuesBack) {
    cutRun();
    swapChips();
    const std::vector<std::uint16_t> factoryB = calibration();
    bench.bench().board().inject(GetParam().interruption);
    program(GetParam().chipValuesInCutRun);
    ASSERT_NE(calibration(), factoryB) << bench.status();

    swapChips();
    // Chip B's entry is offered first; "いいえ" shows chip A's.
    bench.host().answerMsgBox(forms::vbNo);
    bench.host().answerMsgBox(forms::vbYes);
    program(true);
    ASSERT_EQ(bench.host().boxes.size(), 2u) << bench.status();
    EXPECT_NE(bench.host().boxes[0].prompt.find("（2件中1件目）"), std::string::npos)
        << bench.host().boxes[0].prompt;
    EXPECT_NE(bench.host().boxes[1].prompt.find("（2件中2件目）"), std::string::npos)
        << bench.host().boxes[1].prompt;
    EXPECT_EQ(calibration(), factory) << bench.status();
    ASSERT_TRUE(kept()) << "chip B's entry stays";

    swapChips();
    secondRunWritesTheKeptValues(factoryB);
}

INSTANTIATE_TEST_SUITE_P(Families, AnotherChipBetween, ::testing::ValuesIn(kCases), caseName);

// Chip A's run is cut off, chip B is erased from the extended window, and A is put back. The
// erase keeps B's values, writes them back and reads them back: B holds them again, so its
// entry goes and A's entry is the only one, as it was.
class ErasedBetween : public AnotherChipBetween {
protected:
    // The row's erase from the extended window, with the calibration box ticked (the chip's
    // own values) or clear (the panel's).
    void erase(bool chipValues = true) {
        app().frmMain().Chk_12F_CalibData_Select.Value =
            chipValues ? forms::vbChecked : forms::vbUnchecked;
        bench.host().boxes.clear();
        bench.bench().clearTranscript();
        app().frmMain().Cmd_Extend_Program_Click();
        auto& window = app().frmExtend_Program();
        (GetParam().erase.programMemory ? window.Cmd_PGM_Erase : window.Cmd_Chip_Erace).press();
        window.Hide();
    }
};

TEST_P(ErasedBetween, AnIntactChipsEraseLeavesNothingKept) {
    erase();
    expectNoQuestion();
    EXPECT_EQ(calibration(), factory) << bench.status();
    EXPECT_FALSE(kept()) << keptText();
}

TEST_P(ErasedBetween, ChipAIsOfferedItsOwnValuesAloneWhenItIsBack) {
    cutRun();
    const std::string keptA = keptText();
    swapChips();
    const std::vector<std::uint16_t> factoryB = calibration();
    erase();
    expectNoQuestion();
    EXPECT_EQ(calibration(), factoryB) << bench.status();
    EXPECT_EQ(keptText(), keptA) << "chip B's erase leaves chip A's entry alone";
    swapChips();
    secondRunWritesTheKeptValues();
}

// Values whose read-back fails, or reads other values, are no values the chip is known to
// hold again: the erase says it failed and the entry stays.
TEST_P(ErasedBetween, ValuesThatDoNotReadBackKeepTheEntry) {
    const KeepingErase& row = GetParam().erase;
    for (const sim::Fault& readBack : {row.unanswered, row.otherValues}) {
        SCOPED_TRACE(readBack.kind == sim::FaultKind::Silence ? "unanswered" : "other values");
        bench.bench().board().inject(readBack);
        erase();
        EXPECT_NE(bench.status().find(row.failure), std::string::npos) << bench.status();
        EXPECT_EQ(calibration(), factory);
        EXPECT_TRUE(kept());
    }
}

// The board's own algorithm's erases read the calibration word ("br") and the configuration
// block ("rsc") before the erase and again after the write-back; the other values are band-gap
// bits 1 where the chip has 2.
KeepingErase boardOwnErase(bool programMemory, const char* failure) {
    sim::Bytes block;
    for (int word = 0; word < 7; ++word)
        block.insert(block.end(), {0x3F, 0xFF});
    block.insert(block.end(), {0x1F, 0xFF, sim::kEndMark});
    return {programMemory, Fault::silence("br").after(1), Fault::garbage("rsc", block).after(1),
            failure};
}

// The 12-bit erases read the OSCCAL and backup words ("br") before the erase and again after the
// write-back, erases passing before the one whose read-back is hit; the other values are a
// backup word of MOVLW 0.
KeepingErase twelveBitErase(std::size_t erasesBefore) {
    const std::size_t reads = 4 * erasesBefore;
    return {false, Fault::silence("br").after(reads + 2),
            Fault::garbage("br", {0x0C, 0x00, sim::kEndMark}).after(reads + 3),
            "キャリブレーションデータの書込み失敗"};
}

const KeepingErase kBoardOwnChipErase = boardOwnErase(false, "チップイレースに失敗しました。");
const KeepingErase kBoardOwnProgramMemoryErase =
    boardOwnErase(true, "プログラムメモリ、コンフィグ、ＩＤの消去に失敗しました。");

// The PIC12F510's chip erase is two erases one after the other: each keeps, writes back and
// reads back the chip's values, and the read-back of the second decides.
const Interrupted kErasedBetween[] = {
    {"PIC12F675", Fault::cut("wee"), true, false, boardOwn, "OSCCAL", false, kBoardOwnChipErase},
    {"PIC16F676", Fault::cut("wee"), true, false, boardOwn, "OSCCAL", false,
     kBoardOwnProgramMemoryErase},
    {"PIC12F508", Fault::cut("weJ"), true, true, osccalAndBackup, "OSCCAL", false,
     twelveBitErase(0)},
    {"PIC10F200", Fault::cut("weJ"), true, true, osccalAndBackup, "OSCCAL", false,
     twelveBitErase(0)},
    {"PIC12F510", Fault::cut("weJ"), true, true, osccalAndBackup, "OSCCAL", false,
     twelveBitErase(1)},
};

INSTANTIATE_TEST_SUITE_P(Families, ErasedBetween, ::testing::ValuesIn(kErasedBetween), caseName);

// The 12F6 erase with the calibration box clear writes the panel's values: it answers for no
// entry, reads nothing back and leaves the entry of a chip cut off before it as it was.
class PanelValuesErase : public ErasedBetween {};

TEST_P(PanelValuesErase, LeavesTheKeptFileAlone) {
    cutRun();
    const std::string keptA = keptText();
    swapChips();
    erase(false);
    expectNoQuestion();
    EXPECT_EQ(bench.status(), "チップイレースしました。 ");
    EXPECT_EQ(bench.bench().sent().find("br"), std::string::npos) << bench.bench().sent();
    EXPECT_EQ(keptText(), keptA);
}

INSTANTIATE_TEST_SUITE_P(Families, PanelValuesErase, ::testing::Values(kErasedBetween[0]),
                         caseName);

// Chips A and B both cut off after writing back some of their values: put back, each is offered
// only the entry that agrees with what it still holds (the latest kept, B's, is not offered to
// A), in one question, and gets its own values.
class PartlyHeldBetween : public AnotherChipBetween {
protected:
    // The question offers one entry, whose values the chip gets.
    void offeredAloneAndWritten(const std::vector<std::uint16_t>& own) {
        bench.host().answerMsgBox(forms::vbYes);
        program(true);
        ASSERT_EQ(bench.host().boxes.size(), 1u) << bench.status();
        EXPECT_EQ(bench.host().boxes[0].prompt.find("件中"), std::string::npos)
            << bench.host().boxes[0].prompt;
        EXPECT_EQ(calibration(), own) << bench.status();
    }
};

TEST_P(PartlyHeldBetween, EachChipIsOfferedOnlyTheEntryThatAgreesWithIt) {
    cutRun();
    const std::vector<std::uint16_t> cutA = calibration();
    swapChips();
    const std::vector<std::uint16_t> factoryB = calibration();
    if (GetParam().readFirst)
        readChip();
    bench.bench().board().inject(GetParam().interruption);
    program(GetParam().chipValuesInCutRun);
    ASSERT_NE(calibration(), factoryB) << bench.status();
    ASSERT_NE(calibration(), cutA) << "chip B holds values of its own";

    swapChips();
    offeredAloneAndWritten(factory);
    EXPECT_TRUE(kept()) << "chip B's entry stays";
    swapChips();
    offeredAloneAndWritten(factoryB);
    EXPECT_FALSE(kept());
}

// The 12F6 run cut at its configuration write (its calibration word back, the band-gap bits
// erased); the 12-bit run whose stream stops before its last word, the backup OSCCAL word
// (the OSCCAL word back, the backup erased); the two-word modules' runs that write the words the
// panel shows, the chip's own after a read, cut between their two calibration words.
const Interrupted kPartlyHeld[] = {
    {"PIC12F675", Fault::cut("wec"), true, true, boardOwn, "OSCCAL"},
    {"PIC12F508", Fault::abortAt("weJ", Fault::kLastItem, {'*'}), true, true, osccalAndBackup,
     "OSCCAL"},
    {"PIC16F913", Fault::abortAt("wec", 9, {'*', 0x3F, 0xFF, '*'}), false, true,
     calibrationWord<0x2008, 2>, "CALIB1", true},
    {"PIC16F636", Fault::abortAt("wec", 9, {'*', 0x3F, 0xFF, '*'}), false, true,
     calibrationWord<0x2008, 2>, "CALIB1", true},
};

INSTANTIATE_TEST_SUITE_P(Families, PartlyHeldBetween, ::testing::ValuesIn(kPartlyHeld), caseName);

// The 14-bit modules write the calibration word as their selectors spell it: a kept word the
// selectors cannot spell is not replaced by another; the run stops before the erase and keeps
// the file.
TEST(InterruptedRunSelectors, AKeptWordTheSelectorsCannotSpellStopsBeforeTheErase) {
    OperationBench bench("PIC16F684");
    App& app = bench.app();
    auto& main = app.frmMain();
    main.Chk_12F_CalibData_Select.Value = forms::vbUnchecked;
    bench.bench().board().inject(sim::Fault::cut("whe"));
    main.Command_program.press();
    const std::uint16_t erased = bench.chip().read(0x2008);
    ASSERT_EQ(erased, 0x3FFF) << bench.status();
    const std::string path = main.workFolder() + keptCalibrationFileName("PIC16F684");
    ASSERT_TRUE(
        platform::replaceFile(path, keptCalibrationText({.device = "PIC16F684",
                                                         .savedAt = "2026/01/05 9:03:07",
                                                         .values = {{"CALIB1", 0x0123, 4}}})));
    bench.host().boxes.clear();
    bench.bench().clearTranscript();
    bench.host().answerMsgBox(forms::vbYes);
    main.Chk_12F_CalibData_Select.Value = forms::vbChecked;
    main.Command_program.press();
    EXPECT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_NE(bench.status().find("キャリブレーションデータを設定できませんでした。"),
              std::string::npos)
        << bench.status();
    EXPECT_EQ(bench.bench().sent().find("bd"), std::string::npos);
    EXPECT_EQ(bench.chip().read(0x2008), erased);
    EXPECT_TRUE(std::filesystem::exists(path));
}

// The extended window's chip erase, cut off between its erase and its write of the words
// back: the next chip erase does not write the erased words back either.
struct CutErase {
    const char* device;
    const char* wordWrite; // the write after the erase that the cut erase loses the board in
    std::vector<std::uint16_t> (*calibration)(const sim::Chip&);
};

class InterruptedErase : public ::testing::TestWithParam<CutErase> {};

TEST_P(InterruptedErase, TheNextEraseWritesTheKeptWordsAfterAYes) {
    OperationBench bench(GetParam().device);
    App& app = bench.app();
    app.frmMain().Chk_12F_CalibData_Select.Value = forms::vbChecked;
    const std::vector<std::uint16_t> factory = GetParam().calibration(bench.chip());
    app.frmMain().Cmd_Extend_Program_Click();
    auto& window = app.frmExtend_Program();
    bench.bench().board().inject(sim::Fault::cut(GetParam().wordWrite));
    window.Cmd_Chip_Erace.press();
    ASSERT_NE(GetParam().calibration(bench.chip()), factory);
    ASSERT_TRUE(bench.host().boxes.empty()) << bench.host().boxes.front().prompt;

    bench.host().answerMsgBox(forms::vbYes);
    window.Cmd_Chip_Erace.press();
    ASSERT_EQ(bench.host().boxes.size(), 1u) << bench.status();
    EXPECT_NE(bench.host().boxes[0].prompt.find("前回の消去が途中で中断された可能性があります。"),
              std::string::npos)
        << bench.host().boxes[0].prompt;
    EXPECT_EQ(GetParam().calibration(bench.chip()), factory) << bench.status();
}

// The PIC12F675 also cut at the configuration write after its calibration word went back: the
// band-gap bits are erased then.
const CutErase kErases[] = {
    {"PIC12F675", "bw", boardOwn},
    {"PIC12F675", "wec", boardOwn},
    {"PIC10F206", "bW", osccalAndBackup},
};

INSTANTIATE_TEST_SUITE_P(Families, InterruptedErase, ::testing::ValuesIn(kErases),
                         [](const auto& info) {
                             return std::string(info.param.device) + "_" + info.param.wordWrite;
                         });

} // namespace
} // namespace corvex::ui
