// Both directions of every exchange of the 12-bit flash modules, byte for byte, per module,
// on chips cut down to four program words so that whole runs fit on a page.

#include "families/baseline12/BlankRun.h"
#include "families/baseline12/Erase.h"
#include "families/baseline12/ProgramRun.h"
#include "families/baseline12/ReadVerify.h"

#include "Bench12.h"
#include "run/MainCommandClosing.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using namespace corvex;
using test::Bench12;

namespace {

constexpr std::uint32_t kWords = 4;

// The image the programming runs write: words 0x0A0, 0x0A1, 0x0A2 and 0xC55 (the last one the
// calibrated parts replace with the chip's OSCCAL word), ID "1A", configuration word 0x0FFA.
void smallImage(Bench12& bench) {
    auto& app = bench.app();
    for (std::uint8_t a = 0; a < 3; ++a) {
        app.buffers.PGM_Buffer[2 * a] = 0x00;
        app.buffers.PGM_Buffer[2 * a + 1] = static_cast<std::uint8_t>(0xA0 + a);
    }
    app.buffers.PGM_Buffer[6] = 0x0C;
    app.buffers.PGM_Buffer[7] = 0x55;
    app.buffers.CFG_Image[14] = 0x0F;
    app.buffers.CFG_Image[15] = 0xFA;
    app.frmMain().Text_ID.Text = "1A";
    app.frmMain().Chk_12F_CalibData_Select.Value = forms::vbChecked;
}

// The board check every bulk erase starts with.
const std::string kBoardCheck = "> \"***?\"\n"
                                "< \"QX-BRD877A V6.76\" 0D 0A\n"
                                "> \"mD\" 05\n"
                                "< 05\n";

// The board's request before each word of a stream and the word as the program sends it.
std::string streamed(std::initializer_list<const char*> words) {
    std::string lines;
    for (const char* word : words)
        lines += "< \"R\"\n> " + std::string(word) + "\n";
    return lines;
}

// A stream read of the nine words of a blank chip without calibration words.
std::string blankRead(const char* letters) {
    return "> \"N" + std::string(letters) +
           "\" 00 09\n"
           "< 0F FF 0F FF 0F FF 0F FF 0F FF 0F FF 0F FF 0F FF\n"
           "> \"@\"\n"
           "< 0F FF \"@\"\n";
}

// The PIC10F200's blank checks of the configuration word, program memory and OSCCAL word.
const std::string kPic10F200Checks = "> \"Nrsp\" 00 01\n"
                                     "< 0F FF \"@\"\n"
                                     "> \"NbK\" 00 04\n"
                                     "< 0F FF \"@\"\n"
                                     "> \"Nbr\" 00 05\n"
                                     "< 0C \"$@\"\n";

// The PIC10F200's ID words of a blank chip, one by one.
const std::string kPic10F200IdChecks = "> \"Nbr\" 00 06\n"
                                       "< 0F FF \"@\"\n"
                                       "> \"Nbr\" 00 07\n"
                                       "< 0F FF \"@\"\n"
                                       "> \"Nbr\" 00 08\n"
                                       "< 0F FF \"@\"\n"
                                       "> \"Nbr\" 00 09\n"
                                       "< 0F FF \"@\"\n";

// The PIC10F200's OSCCAL and backup OSCCAL words read before an erase.
const std::string kOsccalReads = "> \"Nbr\" 00 05\n"
                                 "< 0C \"$@\"\n"
                                 "> \"Nbr\" 00 0A\n"
                                 "< 0C \"$@\"\n";

// The board check and the bulk erase with these letters.
std::string bulkErase(const char* letters) {
    return kBoardCheck + "> \"N" + letters + "\" 11 00 06\n< \"@\"\n";
}

enum class Run {
    BlankCheck,
    Program,       // the small image on a blank chip: no overwrite question
    ReadAndVerify, // a read, then a verify of what was read
    ChipErase,
};

struct Case {
    const char* name;
    const char* device;
    Run run;
    std::string transcript;
    // The status line afterwards, or the run's result line for a programming run; empty: not
    // looked at.
    std::string outcome;
};

std::vector<Case> cases() {
    return {
        {"BlankCheckPic10F200", "PIC10F200", Run::BlankCheck,
         kPic10F200Checks + kPic10F200IdChecks +
             "> \"Nbr\" 00 0A\n"
             "< 0C \"$@\"\n",
         ""},
        {"BlankCheckPic16F57", "PIC16F57", Run::BlankCheck,
         "> \"Nr8p\" 00 01\n"
         "< 0F FF \"@\"\n"
         "> \"Nb8\" 00 05\n"
         "< 0F FF \"@\"\n" +
             blankRead("r8p"),
         ""},
        {"BlankCheckPic16F54", "PIC16F54", Run::BlankCheck,
         "> \"Nrsp\" 00 01\n"
         "< 0F FF \"@\"\n"
         "> \"Nbs\" 00 05\n"
         "< 0F FF \"@\"\n" +
             blankRead("rsp"),
         ""},
        {"ProgramPic10F200", "PIC10F200", Run::Program,
         kPic10F200Checks + kPic10F200IdChecks +
             "> \"Nbr\" 00 0A\n"
             "< 0C \"$@\"\n" +
             kOsccalReads + bulkErase("bd") + "> \"NweJ\" 00 0A\n" +
             streamed({"0F FA", "00 A0", "00 A1", "00 A2", "0C \"$\"", "0F F1", "0F FA", "0F F0",
                       "0F F0", "0C \"$\""}) +
             "< \"@\"\n"
             "> \"Nrsp\" 00 0A\n"
             "< 0F FA 00 A0 00 A1 00 A2 0C \"$\" 0F F1 0F FA 0F F0\n"
             "> \"@\"\n"
             "< 0F F0 0C \"$@\"\n"
             "> \"Nrsp\" 00 01\n"
             "< 0F FA \"@\"\n"
             "> \"NweJ\" 00 01\n" +
             streamed({"0F FA"}) + "< \"@\"\n",
         " PROGRAMING SUCCESS !! "},
        {"ProgramPic16F57", "PIC16F57", Run::Program,
         "> \"Nr8p\" 00 01\n"
         "< 0F FF \"@\"\n"
         "> \"Nb8\" 00 05\n"
         "< 0F FF \"@\"\n" +
             blankRead("r8p") + bulkErase("bD") + "> \"Nw5g\" 00 08\n" +
             streamed({"00 A0", "00 A1", "00 A2", "0C \"U\"", "0F F1", "0F FA", "0F F0", "0F F0"}) +
             "< \"@\"\n"
             "> \"Nr8p\" 00 09\n"
             "< 0F FF 00 A0 00 A1 00 A2 0C \"U\" 0F F1 0F FA 0F F0\n"
             "> \"@\"\n"
             "< 0F F0 \"@\"\n"
             "> \"Nb5\" 00 01 0F FA\n"
             "< 0F FA \"@\"\n",
         " PROGRAMING SUCCESS !! ( PROGRAM AREA and CONFIG  VERIFY OK ! )"},
        {"ProgramPic16F54", "PIC16F54", Run::Program,
         "> \"Nrsp\" 00 01\n"
         "< 0F FF \"@\"\n"
         "> \"Nbs\" 00 05\n"
         "< 0F FF \"@\"\n" +
             blankRead("rsp") + bulkErase("bd") + "> \"NweJ\" 00 09\n" +
             streamed({"0F FA", "00 A0", "00 A1", "00 A2", "0C \"U\"", "0F F1", "0F FA", "0F F0",
                       "0F F0"}) +
             "< \"@\"\n"
             "> \"Nrsp\" 00 09\n"
             "< 0F FA 00 A0 00 A1 00 A2 0C \"U\" 0F F1 0F FA 0F F0\n"
             "> \"@\"\n"
             "< 0F F0 \"@\"\n"
             "> \"Nb6\" 00 01 0F FA\n"
             "< 0F FA \"@\"\n",
         " PROGRAMING SUCCESS !! ( PROGRAM AREA and CONFIG  VERIFY OK ! )"},
        {"ReadAndVerifyPic10F200", "PIC10F200", Run::ReadAndVerify,
         "> \"Nrsp\" 00 09\n"
         "< 0F FF 0F FF 0F FF 0F FF 0C \"$\" 0F FF 0F FF 0F FF\n"
         "> \"@\"\n"
         "< 0F FF \"@\"\n"
         "> \"Nrsp\" 00 01\n"
         "< 0F FF \"@\"\n"
         "> \"Nbr\" 00 0A\n"
         "< 0C \"$@\"\n"
         "> \"Nrsp\" 00 01\n"
         "< 0F FF \"@\"\n"
         "> \"Nrsp\" 00 09\n"
         "< 0F FF 0F FF 0F FF 0F FF 0C \"$\" 0F FF 0F FF 0F FF\n"
         "> \"@\"\n"
         "< 0F FF \"@\"\n",
         ""},
        {"ReadAndVerifyPic16F57", "PIC16F57", Run::ReadAndVerify,
         "> \"Nr8p\" 00 09\n"
         "< 0F FF 0F FF 0F FF 0F FF 0F FF 0F FF 0F FF 0F FF\n"
         "> \"@\"\n"
         "< 0F FF \"@\"\n"
         "> \"Nr8p\" 00 01\n"
         "< 0F FF \"@\"\n"
         "> \"Nr8p\" 00 01\n"
         "< 0F FF \"@\"\n" +
             blankRead("r8p"),
         ""},
        {"ChipErasePic10F200", "PIC10F200", Run::ChipErase,
         // The words read, the erase, the words written back and read again.
         kOsccalReads + bulkErase("bd") +
             "> \"NbW\" 00 05 0C \"$\"\n"
             "< \"@\"\n"
             "> \"NbW\" 00 0A 0C \"$\"\n"
             "< \"@\"\n" +
             kOsccalReads,
         "DEVICE ERASED "},
        {"ChipErasePic16F57", "PIC16F57", Run::ChipErase, bulkErase("bD"), ""},
    };
}

class Transcript12 : public testing::TestWithParam<Case> {};

TEST_P(Transcript12, EveryByteBothWays) {
    const Case& c = GetParam();
    Bench12 bench(c.device, kWords);
    App& app = bench.app();
    std::string outcome;
    switch (c.run) {
    case Run::BlankCheck:
        bench.clearTranscript();
        families::baseline12::Blank_All(app, bench.profile);
        run::closeMainCommand(app, run::OperationCommand::Blank);
        break;
    case Run::Program:
        smallImage(bench);
        bench.clearTranscript();
        families::baseline12::Program_All(app, bench.profile);
        run::closeMainCommand(app, run::OperationCommand::Program);
        outcome = app.run.report.Status12_Msg;
        break;
    case Run::ReadAndVerify:
        families::baseline12::Read_All(app, bench.profile);
        run::closeMainCommand(app, run::OperationCommand::Read);
        bench.reopen();
        families::baseline12::Verify_All(app, bench.profile);
        run::closeMainCommand(app, run::OperationCommand::Verify);
        break;
    case Run::ChipErase:
        families::baseline12::Chip_Erase(app, bench.profile);
        outcome = bench.status();
        break;
    }
    EXPECT_EQ(bench.transcript(), c.transcript);
    if (!c.outcome.empty()) {
        EXPECT_EQ(outcome, c.outcome);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, Transcript12, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
