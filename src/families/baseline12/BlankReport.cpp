#include "families/baseline12/BlankReport.h"

#include "families/baseline12/Exchanges.h"

#include <array>

namespace corvex::families::baseline12 {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

// A field's text for status "BLANK" or "WRITTEN"; nothing for another status.
std::string field(std::string_view status, std::string_view blank, std::string_view written) {
    if (status == "BLANK")
        return std::string(blank);
    if (status == "WRITTEN")
        return std::string(written);
    return {};
}

std::string calibrationField(std::string_view status, std::uint16_t word, std::string_view named,
                             std::string_view blank) {
    if (status == "CALIB" || status == "WRITTEN")
        return std::string(named) + threeDigits(word);
    return status == "BLANK" ? std::string(blank) : std::string();
}

// The calibrated parts' verdict: the other areas blank, the calibration words blank or
// holding a MOVLW, in this order of rows.
std::string_view calibratedVerdict(const BlankFindings& found) {
    struct Row {
        std::string_view osccal, backup, verdict;
    };
    static constexpr std::array<Row, 4> kRows{{
        {"BLANK", "BLANK", "◎DVICE BULK ERASED ( COMPLETE )"},
        {"CALIB", "BLANK", "◎DVICE ERASED ( CALIB DATA ONLY EXIST )"},
        {"BLANK", "CALIB", "◎DVICE ERASED ( BACKUP OSC DATA ONLY EXIST )"},
        {"CALIB", "CALIB", "◎DEVICE ERASED ( CALIB AND BACKUP OSC DATA EXIST )"},
    }};
    if (found.pgm == "BLANK" && found.cfg == "BLANK" && found.id == "BLANK")
        for (const Row& row : kRows)
            if (found.osccal == row.osccal && found.backup == row.backup)
                return row.verdict;
    return "★DEVICE NOT ERASED";
}

std::string_view plainVerdict(const BlankFindings& found) {
    return found.pgm == "BLANK" && found.cfg == "BLANK" && found.id == "BLANK"
               ? "◎DVICE BULK ERASED ( COMPLETE )"
               : "★DEVICE NOT ERASED";
}

} // namespace

std::string blankReport(const Profile& profile, const BlankFindings& found) {
    std::string report =
        found.cp == "PROTECT" ? "●DEVICE = PROTECTED   " : "●DEVICE = NOT PROTECT ";
    if (!profile.osccalBoxes)
        report += kLineBreak;
    report += field(found.cfg, "●CONFIG = BLANK       ", "●CONFIG = WRITTEN     ");
    report += field(found.pgm, "●PROGRAM = BLANK      ", "●PROGRAM = WRITTEN    ");
    if (profile.osccalBoxes) {
        report += kLineBreak;
        report += calibrationField(found.osccal, found.osccalWord, "●CALIB = 0x",
                                   "●CALIB = BLANK(0xFFF) ");
        report += field(found.id, "●ID = BLANK(0xFFFF)", "●ID = OVER WRITTEN ");
        report += calibrationField(found.backup, found.backupWord, "●BACKUP OSC = 0x",
                                   "●BACKUP OSC = BLANK(0xFFF)");
        report += kLineBreak;
        report += calibratedVerdict(found);
    } else {
        report += field(found.id, "●ID = BLANK(0xFFFF)   ", "●ID = OVER WRITTEN    ");
        report += kLineBreak;
        report += plainVerdict(found);
    }
    return report;
}

} // namespace corvex::families::baseline12
