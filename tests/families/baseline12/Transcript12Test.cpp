// Both directions of every exchange of the 12-bit flash modules, byte for byte, per module,
// on chips cut down to four program words so that whole runs fit on a page.

#include "families/baseline12/BlankRun12.h"
#include "families/baseline12/Erase12.h"
#include "families/baseline12/ProgramRun12.h"
#include "families/baseline12/ReadVerify12.h"

#include "Bench12.h"
#include "support/OverwriteAnswer.h"

#include <gtest/gtest.h>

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
    bench.clearTranscript();
}

// The board check every bulk erase starts with.
constexpr const char* kBoardCheck = "> \"***?\"\n"
                                    "< \"QX-BRD877A V6.76\" 0D 0A\n"
                                    "> \"mD\" 05\n"
                                    "< 05\n";

TEST(Transcript12, BlankCheckPic10F200) {
    Bench12 bench("PIC10F200", kWords);
    bench.clearTranscript();
    baseline12::Blank_All(bench.app(), bench.variant);
    EXPECT_EQ(bench.transcript(), "> \"Nrsp\" 00 01\n"
                                  "< 0F FF \"@\"\n"
                                  "> \"NbK\" 00 04\n"
                                  "< 0F FF \"@\"\n"
                                  "> \"Nbr\" 00 05\n"
                                  "< 0C \"$@\"\n"
                                  "> \"Nbr\" 00 06\n"
                                  "< 0F FF \"@\"\n"
                                  "> \"Nbr\" 00 07\n"
                                  "< 0F FF \"@\"\n"
                                  "> \"Nbr\" 00 08\n"
                                  "< 0F FF \"@\"\n"
                                  "> \"Nbr\" 00 09\n"
                                  "< 0F FF \"@\"\n"
                                  "> \"Nbr\" 00 0A\n"
                                  "< 0C \"$@\"\n");
}

TEST(Transcript12, BlankCheckPic16F57) {
    Bench12 bench("PIC16F57", kWords);
    bench.clearTranscript();
    baseline12::Blank_All(bench.app(), bench.variant);
    EXPECT_EQ(bench.transcript(), "> \"Nr8p\" 00 01\n"
                                  "< 0F FF \"@\"\n"
                                  "> \"Nb8\" 00 05\n"
                                  "< 0F FF \"@\"\n"
                                  "> \"Nr8p\" 00 09\n"
                                  "< 0F FF 0F FF 0F FF 0F FF 0F FF 0F FF 0F FF 0F FF\n"
                                  "> \"@\"\n"
                                  "< 0F FF \"@\"\n");
}

TEST(Transcript12, BlankCheckPic16F54) {
    Bench12 bench("PIC16F54", kWords);
    bench.clearTranscript();
    baseline12::Blank_All(bench.app(), bench.variant);
    EXPECT_EQ(bench.transcript(), "> \"Nrsp\" 00 01\n"
                                  "< 0F FF \"@\"\n"
                                  "> \"Nbs\" 00 05\n"
                                  "< 0F FF \"@\"\n"
                                  "> \"Nrsp\" 00 09\n"
                                  "< 0F FF 0F FF 0F FF 0F FF 0F FF 0F FF 0F FF 0F FF\n"
                                  "> \"@\"\n"
                                  "< 0F FF \"@\"\n");
}

TEST(Transcript12, ProgramPic10F200) {
    Bench12 bench("PIC10F200", kWords);
    smallImage(bench);
    test::answerOverwrite(bench.host(), true);
    baseline12::Program_All(bench.app(), bench.variant);
    EXPECT_EQ(bench.app().run.Status12_Msg, " PROGRAMING SUCCESS !! ");
    EXPECT_EQ(bench.transcript(), std::string("> \"Nrsp\" 00 01\n"
                                              "< 0F FF \"@\"\n"
                                              "> \"NbK\" 00 04\n"
                                              "< 0F FF \"@\"\n"
                                              "> \"Nbr\" 00 05\n"
                                              "< 0C \"$@\"\n"
                                              "> \"Nbr\" 00 0A\n"
                                              "< 0C \"$@\"\n"
                                              "> \"Nbr\" 00 05\n"
                                              "< 0C \"$@\"\n"
                                              "> \"Nbr\" 00 0A\n"
                                              "< 0C \"$@\"\n") +
                                      kBoardCheck +
                                      "> \"Nbd\" 11 00 06\n"
                                      "< \"@\"\n"
                                      "> \"NweJ\" 00 0A\n"
                                      "< \"R\"\n"
                                      "> 0F FA\n"
                                      "< \"R\"\n"
                                      "> 00 A0\n"
                                      "< \"R\"\n"
                                      "> 00 A1\n"
                                      "< \"R\"\n"
                                      "> 00 A2\n"
                                      "< \"R\"\n"
                                      "> 0C \"$\"\n"
                                      "< \"R\"\n"
                                      "> 0F F1\n"
                                      "< \"R\"\n"
                                      "> 0F FA\n"
                                      "< \"R\"\n"
                                      "> 0F F0\n"
                                      "< \"R\"\n"
                                      "> 0F F0\n"
                                      "< \"R\"\n"
                                      "> 0C \"$\"\n"
                                      "< \"@\"\n"
                                      "> \"Nrsp\" 00 0A\n"
                                      "< 0F FA 00 A0 00 A1 00 A2 0C \"$\" 0F F1 0F FA 0F F0\n"
                                      "> \"@\"\n"
                                      "< 0F F0 0C \"$@\"\n"
                                      "> \"Nrsp\" 00 01\n"
                                      "< 0F FA \"@\"\n"
                                      "> \"NweJ\" 00 01\n"
                                      "< \"R\"\n"
                                      "> 0F FA\n"
                                      "< \"@\"\n");
}

TEST(Transcript12, ProgramPic16F57) {
    Bench12 bench("PIC16F57", kWords);
    smallImage(bench);
    test::answerOverwrite(bench.host(), true);
    baseline12::Program_All(bench.app(), bench.variant);
    EXPECT_EQ(bench.app().run.Status12_Msg, bench.variant.successLine);
    EXPECT_EQ(bench.transcript(), std::string("> \"Nr8p\" 00 01\n"
                                              "< 0F FF \"@\"\n"
                                              "> \"Nb8\" 00 05\n"
                                              "< 0F FF \"@\"\n") +
                                      kBoardCheck +
                                      "> \"NbD\" 11 00 06\n"
                                      "< \"@\"\n"
                                      "> \"Nw5g\" 00 08\n"
                                      "< \"R\"\n"
                                      "> 00 A0\n"
                                      "< \"R\"\n"
                                      "> 00 A1\n"
                                      "< \"R\"\n"
                                      "> 00 A2\n"
                                      "< \"R\"\n"
                                      "> 0C \"U\"\n"
                                      "< \"R\"\n"
                                      "> 0F F1\n"
                                      "< \"R\"\n"
                                      "> 0F FA\n"
                                      "< \"R\"\n"
                                      "> 0F F0\n"
                                      "< \"R\"\n"
                                      "> 0F F0\n"
                                      "< \"@\"\n"
                                      "> \"Nr8p\" 00 09\n"
                                      "< 0F FF 00 A0 00 A1 00 A2 0C \"U\" 0F F1 0F FA 0F F0\n"
                                      "> \"@\"\n"
                                      "< 0F F0 \"@\"\n"
                                      "> \"Nb5\" 00 01 0F FA\n"
                                      "< 0F FA \"@\"\n");
}

TEST(Transcript12, ProgramPic16F54) {
    Bench12 bench("PIC16F54", kWords);
    smallImage(bench);
    test::answerOverwrite(bench.host(), true);
    baseline12::Program_All(bench.app(), bench.variant);
    EXPECT_EQ(bench.app().run.Status12_Msg, bench.variant.successLine);
    EXPECT_EQ(bench.transcript(), std::string("> \"Nrsp\" 00 01\n"
                                              "< 0F FF \"@\"\n"
                                              "> \"Nbs\" 00 05\n"
                                              "< 0F FF \"@\"\n") +
                                      kBoardCheck +
                                      "> \"Nbd\" 11 00 06\n"
                                      "< \"@\"\n"
                                      "> \"NweJ\" 00 09\n"
                                      "< \"R\"\n"
                                      "> 0F FA\n"
                                      "< \"R\"\n"
                                      "> 00 A0\n"
                                      "< \"R\"\n"
                                      "> 00 A1\n"
                                      "< \"R\"\n"
                                      "> 00 A2\n"
                                      "< \"R\"\n"
                                      "> 0C \"U\"\n"
                                      "< \"R\"\n"
                                      "> 0F F1\n"
                                      "< \"R\"\n"
                                      "> 0F FA\n"
                                      "< \"R\"\n"
                                      "> 0F F0\n"
                                      "< \"R\"\n"
                                      "> 0F F0\n"
                                      "< \"@\"\n"
                                      "> \"Nrsp\" 00 09\n"
                                      "< 0F FA 00 A0 00 A1 00 A2 0C \"U\" 0F F1 0F FA 0F F0\n"
                                      "> \"@\"\n"
                                      "< 0F F0 \"@\"\n"
                                      "> \"Nb6\" 00 01 0F FA\n"
                                      "< 0F FA \"@\"\n");
}

TEST(Transcript12, ReadAndVerifyPic10F200) {
    Bench12 bench("PIC10F200", kWords);
    baseline12::Read_All(bench.app(), bench.variant);
    bench.reopen();
    baseline12::Verify_All(bench.app(), bench.variant);
    EXPECT_EQ(bench.transcript(), "> \"Nrsp\" 00 09\n"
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
                                  "< 0F FF \"@\"\n");
}

TEST(Transcript12, ReadAndVerifyPic16F57) {
    Bench12 bench("PIC16F57", kWords);
    baseline12::Read_All(bench.app(), bench.variant);
    bench.reopen();
    baseline12::Verify_All(bench.app(), bench.variant);
    EXPECT_EQ(bench.transcript(), "> \"Nr8p\" 00 09\n"
                                  "< 0F FF 0F FF 0F FF 0F FF 0F FF 0F FF 0F FF 0F FF\n"
                                  "> \"@\"\n"
                                  "< 0F FF \"@\"\n"
                                  "> \"Nr8p\" 00 01\n"
                                  "< 0F FF \"@\"\n"
                                  "> \"Nr8p\" 00 01\n"
                                  "< 0F FF \"@\"\n"
                                  "> \"Nr8p\" 00 09\n"
                                  "< 0F FF 0F FF 0F FF 0F FF 0F FF 0F FF 0F FF 0F FF\n"
                                  "> \"@\"\n"
                                  "< 0F FF \"@\"\n");
}

TEST(Transcript12, ChipErasePic10F200) {
    Bench12 bench("PIC10F200", kWords);
    baseline12::Chip_Erase(bench.app(), bench.variant);
    EXPECT_EQ(bench.status(), "DEVICE ERASED ");
    EXPECT_EQ(bench.transcript(), std::string("> \"Nbr\" 00 05\n"
                                              "< 0C \"$@\"\n"
                                              "> \"Nbr\" 00 0A\n"
                                              "< 0C \"$@\"\n") +
                                      kBoardCheck +
                                      "> \"Nbd\" 11 00 06\n"
                                      "< \"@\"\n"
                                      "> \"NbW\" 00 05 0C \"$\"\n"
                                      "< \"@\"\n"
                                      "> \"NbW\" 00 0A 0C \"$\"\n"
                                      "< \"@\"\n");
}

TEST(Transcript12, ChipErasePic16F57) {
    Bench12 bench("PIC16F57", kWords);
    baseline12::Chip_Erase(bench.app(), bench.variant);
    EXPECT_EQ(bench.transcript(), std::string(kBoardCheck) + "> \"NbD\" 11 00 06\n"
                                                             "< \"@\"\n");
}

} // namespace
