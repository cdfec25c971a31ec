// The kept calibration file: what is written reads back the same, one entry or one per chip,
// and a file that is not whole and unchanged, or is for another device, reads as damaged,
// never as values.
#include "core/model/KeptCalibration.h"

#include <gtest/gtest.h>

namespace corvex {
namespace {

const KeptCalibration kKept{
    .device = "PIC12F675",
    .savedAt = "2026/01/05 9:03:07",
    .values = {{"OSCCAL", 0x3480, 4}, {"BG", 2, 0}},
};

TEST(KeptCalibration, WrittenTextReadsBack) {
    const std::string text = keptCalibrationText(kKept);
    EXPECT_TRUE(text.starts_with("DEVICE=PIC12F675\nSAVED=2026/01/05 9:03:07\nOSCCAL=3480\n"
                                 "BG=0002\nCHECK="))
        << text;
    const KeptCalibrationRead read = readKeptCalibration(text, "PIC12F675");
    ASSERT_EQ(read.status, KeptCalibrationRead::Status::Kept);
    ASSERT_EQ(read.entries.size(), 1u);
    EXPECT_EQ(read.entries[0].savedAt, kKept.savedAt);
    ASSERT_EQ(read.entries[0].values.size(), 2u);
    EXPECT_EQ(read.entries[0].values[0].name, "OSCCAL");
    EXPECT_EQ(read.entries[0].values[0].value, 0x3480);
    EXPECT_EQ(read.entries[0].values[1].value, 2);
    EXPECT_EQ(keptCalibrationText(std::vector{kKept}), text);

    // The check covers the bytes as written: a file rewritten with CR LF by an editor is not
    // the same file and is refused rather than trusted.
    std::string crlf;
    for (const char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    EXPECT_EQ(readKeptCalibration(crlf, "PIC12F675").status, KeptCalibrationRead::Status::Damaged);
}

// A file as the program wrote it for one chip, before it kept one entry per chip, reads as
// that chip's entry: users have such files.
TEST(KeptCalibration, AFileOfOneChipFromEarlierVersionsReadsAsItsEntry) {
    const std::string text = "DEVICE=PIC12F675\nSAVED=2026/01/05 9:03:07\nOSCCAL=3480\n"
                             "BG=0002\nCHECK=4A95\n";
    EXPECT_EQ(keptCalibrationText(kKept), text);
    const KeptCalibrationRead read = readKeptCalibration(text, "PIC12F675");
    ASSERT_EQ(read.status, KeptCalibrationRead::Status::Kept);
    ASSERT_EQ(read.entries.size(), 1u);
    EXPECT_TRUE(sameValues(read.entries[0].values, kKept.values));
}

TEST(KeptCalibration, EntriesOfSeveralChipsReadBackInTheirOrder) {
    const KeptCalibration second{
        .device = "PIC12F675",
        .savedAt = "2026/01/06 14:10:52",
        .values = {{"OSCCAL", 0x3454, 4}, {"BG", 1, 0}},
    };
    const std::string text = keptCalibrationText(std::vector{kKept, second});
    EXPECT_EQ(text, keptCalibrationText(kKept) + keptCalibrationText(second));
    const KeptCalibrationRead read = readKeptCalibration(text, "PIC12F675");
    ASSERT_EQ(read.status, KeptCalibrationRead::Status::Kept);
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_TRUE(sameValues(read.entries[0].values, kKept.values));
    EXPECT_EQ(read.entries[1].savedAt, second.savedAt);
    EXPECT_TRUE(sameValues(read.entries[1].values, second.values));

    // Each entry is checked on its own: a change in either, an entry cut short or one of
    // another device leaves nothing of the file to be used.
    std::string secondChanged = text;
    secondChanged[text.rfind("3454") + 3] = '5';
    std::string firstCheckChanged = text;
    const std::size_t firstCheck = text.find("CHECK=") + 6;
    firstCheckChanged[firstCheck] = firstCheckChanged[firstCheck] == '0' ? '1' : '0';
    KeptCalibration foreign = second;
    foreign.device = "PIC12F629";
    const std::pair<std::string, std::string> cases[] = {
        {"second entry changed", secondChanged},
        {"first check changed", firstCheckChanged},
        {"second entry cut short", text.substr(0, text.rfind("CHECK="))},
        {"entry of another device", keptCalibrationText(std::vector{kKept, foreign})},
        {"line between entries", keptCalibrationText(kKept) + "\n" + keptCalibrationText(second)},
    };
    for (const auto& [name, damaged] : cases)
        EXPECT_EQ(readKeptCalibration(damaged, "PIC12F675").status,
                  KeptCalibrationRead::Status::Damaged)
            << name;
}

TEST(KeptCalibration, EntriesAreTheSameByTheirNamesAndValues) {
    EXPECT_TRUE(sameValues(kKept.values, {{"BG", 2, 0}, {"OSCCAL", 0x3480, 3}}));
    EXPECT_FALSE(sameValues(kKept.values, {{"OSCCAL", 0x3480, 4}, {"BG", 1, 0}}));
    EXPECT_FALSE(sameValues(kKept.values, {{"OSCCAL", 0x3480, 4}}));
    EXPECT_FALSE(sameValues(kKept.values, {{"OSCCAL", 0x3480, 4}, {"BACKUP", 2, 0}}));
}

TEST(KeptCalibration, DamagedOrForeignFilesHoldNoValues) {
    const std::string good = keptCalibrationText(kKept);
    std::string flipped = good;
    flipped[good.find("3480") + 2] = '9'; // a value changed on the disk
    std::string forgedCheck = good;
    forgedCheck[good.size() - 2] = forgedCheck[good.size() - 2] == '0' ? '1' : '0';
    const std::pair<std::string, std::string> cases[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"no last line end", good.substr(0, good.size() - 1)},
        {"value changed", flipped},
        {"check changed", forgedCheck},
        {"no check", good.substr(0, good.find("CHECK="))},
        {"zeros", std::string(good.size(), '\0')},
        {"text appended", good + "OSCCAL=3400\n"},
        {"huge", good + std::string(8000, 'x') + "\n"},
        {"larger than any kept file", std::string(70000, '\n')},
        {"binary junk", "\x89PNG\r\n\x1a\n"},
    };
    for (const auto& [name, text] : cases)
        EXPECT_EQ(readKeptCalibration(text, "PIC12F675").status,
                  KeptCalibrationRead::Status::Damaged)
            << name;
    EXPECT_EQ(readKeptCalibration(good, "PIC12F629").status, KeptCalibrationRead::Status::Damaged);
}

TEST(KeptCalibration, ValuesAreTakenUnderTheCallersNamesAndForm) {
    const CalibrationValues wanted{{"BG", 0, 0}, {"OSCCAL", 0, 4}};
    const auto found = keptValuesFor(kKept, wanted);
    ASSERT_TRUE(found);
    EXPECT_EQ(calibrationValuesText(*found), "BG = 2　OSCCAL = 0x3480");
    EXPECT_FALSE(keptValuesFor(kKept, {{"BACKUP", 0, 3}}));
    EXPECT_EQ(calibrationValueText({"OSCCAL", 0x0C24, 3}), "OSCCAL = 0xC24");
}

TEST(KeptCalibration, FileNameKeepsOnlyPlainCharacters) {
    EXPECT_EQ(keptCalibrationFileName("PIC12F675"), "CALIB_PIC12F675.txt");
    EXPECT_EQ(keptCalibrationFileName("QX-BRD877"), "CALIB_QX-BRD877.txt");
    EXPECT_EQ(keptCalibrationFileName("../a b/c"), "CALIB____a_b_c.txt");
}

} // namespace
} // namespace corvex
