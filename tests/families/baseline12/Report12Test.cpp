// The fixed-width report of the 12-bit flash blank check and its verdicts.

#include "families/baseline12/BlankReport.h"

#include <gtest/gtest.h>

using namespace corvex;
using families::baseline12::BlankFindings;
using families::baseline12::blankReport;

namespace {

BlankFindings erased() {
    return {.cfg = "BLANK",
            .cp = "NO_PROTECT",
            .pgm = "BLANK",
            .id = "BLANK",
            .osccal = "CALIB",
            .backup = "CALIB",
            .osccalWord = 0x0C12,
            .backupWord = 0x0C12};
}

TEST(BlankReport12, CalibratedPartsLines) {
    EXPECT_EQ(blankReport(families::baseline12::kPIC10F200, erased()),
              "●DEVICE = NOT PROTECT ●CONFIG = BLANK       ●PROGRAM = BLANK      \r\n"
              "●CALIB = 0xC12●ID = BLANK(0xFFFF)●BACKUP OSC = 0xC12\r\n"
              "◎DEVICE ERASED ( CALIB AND BACKUP OSC DATA EXIST )");

    BlankFindings noOsccal = erased();
    noOsccal.osccal = "BLANK";
    EXPECT_EQ(blankReport(families::baseline12::kPIC10F200, noOsccal),
              "●DEVICE = NOT PROTECT ●CONFIG = BLANK       ●PROGRAM = BLANK      \r\n"
              "●CALIB = BLANK(0xFFF) ●ID = BLANK(0xFFFF)●BACKUP OSC = 0xC12\r\n"
              "◎DVICE ERASED ( BACKUP OSC DATA ONLY EXIST )");
}

TEST(BlankReport12, CalibratedPartsVerdicts) {
    struct Case {
        const char *pgm, *osccal, *backup, *verdict;
    };
    const Case cases[] = {
        {"BLANK", "BLANK", "BLANK", "◎DVICE BULK ERASED ( COMPLETE )"},
        {"BLANK", "CALIB", "BLANK", "◎DVICE ERASED ( CALIB DATA ONLY EXIST )"},
        {"BLANK", "WRITTEN", "CALIB", "★DEVICE NOT ERASED"},
        {"WRITTEN", "CALIB", "CALIB", "★DEVICE NOT ERASED"},
    };
    for (const Case& c : cases) {
        BlankFindings found = erased();
        found.pgm = c.pgm;
        found.osccal = c.osccal;
        found.backup = c.backup;
        EXPECT_TRUE(blankReport(families::baseline12::kPIC10F200, found).ends_with(c.verdict))
            << c.verdict;
    }
}

TEST(BlankReport12, OtherPartsLines) {
    BlankFindings found = erased();
    EXPECT_EQ(blankReport(families::baseline12::kPIC16F57, found),
              "●DEVICE = NOT PROTECT \r\n"
              "●CONFIG = BLANK       ●PROGRAM = BLANK      ●ID = BLANK(0xFFFF)   \r\n"
              "◎DVICE BULK ERASED ( COMPLETE )");
    found.cp = "PROTECT";
    found.cfg = "WRITTEN";
    found.id = "WRITTEN";
    EXPECT_EQ(blankReport(families::baseline12::kPIC16F54, found),
              "●DEVICE = PROTECTED   \r\n"
              "●CONFIG = WRITTEN     ●PROGRAM = BLANK      ●ID = OVER WRITTEN    \r\n"
              "★DEVICE NOT ERASED");
}

} // namespace
