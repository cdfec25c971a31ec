// The decision every family makes before an erase that concerns the chip's calibration, and
// the kept file behind it: kept when the erase takes intact values, one entry per chip and
// each removed by its own chip's run, missing, damaged or for another device when erased
// values are found, the entries of several chips offered one after the other, and a work
// folder that takes no file.
#include "run/CalibrationBeforeErase.h"
#include "core/model/KeptCalibration.h"
#include "platform/FileIo.h"
#include "run/KeptCalibrationFile.h"
#include "support/TempDir.h"
#include "support/TestApp.h"
#include "support/WorkFolderApp.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corvex::run {
namespace {

using Source = CalibrationChoice::Source;

const CalibrationValues kIntact{{"OSCCAL", 0x3480, 4}, {"BG", 2, 0}};
const CalibrationValues kErased{{"OSCCAL", 0x3FFF, 4}, {"BG", 3, 0}};
const CalibrationValues kTyped{{"OSCCAL", 0x3455, 4}, {"BG", 1, 0}};
// Another chip of the same device, with its own factory values.
const CalibrationValues kOther{{"OSCCAL", 0x3454, 4}, {"BG", 1, 0}};

CalibrationCheck erasedCheck(std::optional<CalibrationValues> typed) {
    return {.chip = kErased, .intact = false, .erased = true, .typed = std::move(typed)};
}

struct Folder : ::testing::Test {
    Folder() { work.app->device.Device_Name = "PIC12F675"; }
    App& app() { return *work.app; }
    forms::TestHost& host() { return *work.host; }
    std::string keptFile() { return work.workFile("CALIB_PIC12F675.txt"); }

    test::WorkFolderApp work;
};

TEST_F(Folder, IntactValuesTakenByTheEraseAreKeptWithoutAWord) {
    const CalibrationChoice choice =
        calibrationBeforeErase(app(), {.chip = kIntact, .intact = true});
    EXPECT_EQ(choice.source, Source::Chip);
    EXPECT_EQ(choice.values, kIntact);
    EXPECT_TRUE(host().boxes.empty());
    const KeptCalibrationRead read = readKeptCalibration(keptFile(), "PIC12F675");
    ASSERT_EQ(read.status, KeptCalibrationRead::Status::Kept) << keptFile();
    ASSERT_EQ(read.entries.size(), 1u);
    EXPECT_EQ(read.entries[0].savedAt, "2026/01/05 9:00:00");
    EXPECT_EQ(app().run.kept.Kept_Calibration_Entry, kIntact);

    forgetKeptCalibration(app());
    EXPECT_EQ(keptFile(), "");
    EXPECT_EQ(lookUpKeptCalibration(app()).status, KeptCalibrationLookup::Status::None);
}

// Chip A's run is cut off after its erase; chip B's run keeps B's values beside A's and, done,
// removes only B's.
TEST_F(Folder, EachChipsRunKeepsAndForgetsOnlyItsOwnEntry) {
    calibrationBeforeErase(app(), {.chip = kIntact, .intact = true});
    const std::string onlyA = keptFile();
    calibrationBeforeErase(app(), {.chip = kOther, .intact = true});
    const KeptCalibrationLookup lookup = lookUpKeptCalibration(app());
    ASSERT_EQ(lookup.entries.size(), 2u);
    EXPECT_TRUE(sameValues(lookup.entries[0].values, kIntact));
    EXPECT_TRUE(sameValues(lookup.entries[1].values, kOther));

    forgetKeptCalibration(app());
    EXPECT_EQ(keptFile(), onlyA);
    // Forgotten once: a second judgement of the same run changes nothing.
    forgetKeptCalibration(app());
    EXPECT_EQ(keptFile(), onlyA);
}

// An erase that wrote the chip's values back removes its entry only when they read back as
// the entry holds them; values read back otherwise leave the file as it was.
TEST_F(Folder, AnEraseRemovesItsEntryOnlyWhenTheValuesReadBackEqual) {
    calibrationBeforeErase(app(), {.chip = kOther, .intact = true});
    const std::string onlyB = keptFile();
    calibrationBeforeErase(app(), {.chip = kIntact, .intact = true});
    const std::string both = keptFile();
    const auto reading = [](std::optional<CalibrationValues> values) {
        return [values] { return values; };
    };
    const CalibrationValues otherBandGap{{"OSCCAL", 0x3480, 4}, {"BG", 1, 0}};
    EXPECT_FALSE(forgetKeptCalibrationIfHeld(app(), reading(otherBandGap)));
    EXPECT_EQ(keptFile(), both);
    EXPECT_FALSE(app().run.kept.Kept_Calibration_Entry);

    calibrationBeforeErase(app(), {.chip = kIntact, .intact = true});
    EXPECT_FALSE(forgetKeptCalibrationIfHeld(app(), reading(std::nullopt)));
    EXPECT_EQ(keptFile(), both);

    calibrationBeforeErase(app(), {.chip = kIntact, .intact = true});
    EXPECT_TRUE(forgetKeptCalibrationIfHeld(app(), reading(kIntact)));
    EXPECT_EQ(keptFile(), onlyB);
    // A run that answers for no entry reads nothing and has nothing to remove.
    bool read = false;
    EXPECT_TRUE(forgetKeptCalibrationIfHeld(app(), [&] {
        read = true;
        return std::optional(kOther);
    }));
    EXPECT_FALSE(read);
    EXPECT_EQ(keptFile(), onlyB);
}

// A chip is known by its values: the same values kept again are the same entry, and its
// chip's run removes it.
TEST_F(Folder, AChipWhoseValuesAreKeptAlreadyAddsNoEntry) {
    calibrationBeforeErase(app(), {.chip = kIntact, .intact = true});
    calibrationBeforeErase(app(), {.chip = kOther, .intact = true});
    const std::string both = keptFile();
    calibrationBeforeErase(app(), {.chip = kIntact, .intact = true});
    EXPECT_EQ(keptFile(), both);
    forgetKeptCalibration(app());
    const KeptCalibrationLookup lookup = lookUpKeptCalibration(app());
    ASSERT_EQ(lookup.entries.size(), 1u);
    EXPECT_TRUE(sameValues(lookup.entries[0].values, kOther));
}

// A damaged file holds nothing that can be used: an intact chip's values take its place.
TEST_F(Folder, ADamagedFileIsReplacedByTheIntactChipsEntry) {
    ASSERT_TRUE(platform::replaceFile(work.documents.file("TAVLIN4_TEMP/CALIB_PIC12F675.txt"),
                                      "DEVICE=PIC12F675\nOSCCAL=12\n"));
    EXPECT_EQ(calibrationBeforeErase(app(), {.chip = kIntact, .intact = true}).source,
              Source::Chip);
    const KeptCalibrationLookup lookup = lookUpKeptCalibration(app());
    ASSERT_EQ(lookup.status, KeptCalibrationLookup::Status::Kept);
    ASSERT_EQ(lookup.entries.size(), 1u);
    EXPECT_TRUE(sameValues(lookup.entries[0].values, kIntact));
}

// With the entries of two chips kept, an erased chip is offered the latest first; "いいえ"
// shows the next, and the last one's "いいえ" stops as a single entry's does.
TEST_F(Folder, TheEntriesOfSeveralChipsAreOfferedOneAfterTheOther) {
    calibrationBeforeErase(app(), {.chip = kIntact, .intact = true});
    app().clock().sleep(61'000);
    calibrationBeforeErase(app(), {.chip = kOther, .intact = true});
    const std::string both = keptFile();

    host().answerMsgBox(forms::vbNo);
    host().answerMsgBox(forms::vbYes);
    const CalibrationChoice second = calibrationBeforeErase(app(), erasedCheck(kTyped));
    EXPECT_EQ(second.source, Source::Kept);
    EXPECT_EQ(second.values, kIntact);
    EXPECT_EQ(app().run.kept.Kept_Calibration_Entry, kIntact);
    ASSERT_EQ(host().boxes.size(), 2u);
    const std::string found =
        "ＰＩＣ内部のキャリブレーションデータが消去されています。\r　OSCCAL = 0x3FFF　BG = "
        "3\r前回のプログラミングが途中で中断された可能性があります。\r\r";
    EXPECT_EQ(host().boxes[0].prompt,
              found + "作業フォルダに保存してあるキャリブレーションデータ（2件中1件目）\r　"
                      "OSCCAL = 0x3454　BG = 1\r（2026/01/05 9:01:01 に保存）\rを書き込みますか？"
                      "\r\r「いいえ」で次のキャリブレーションデータを表示します。\r"
                      "「キャンセル」でプログラミングを中止します。");
    EXPECT_EQ(host().boxes[0].style,
              forms::vbYesNoCancel | forms::vbExclamation | forms::vbDefaultButton2);
    EXPECT_EQ(host().boxes[1].prompt,
              found + "作業フォルダに保存してあるキャリブレーションデータ（2件中2件目）\r　"
                      "OSCCAL = 0x3480　BG = 2\r（2026/01/05 9:00:00 に保存）\rを書き込みますか？"
                      "\r\r「いいえ」でプログラミングを中止します。");
    EXPECT_EQ(host().boxes[1].style,
              forms::vbYesNo | forms::vbExclamation | forms::vbDefaultButton2);
    // The chosen entry's chip, written and verified, leaves the other chip's entry.
    forgetKeptCalibration(app());
    const KeptCalibrationLookup lookup = lookUpKeptCalibration(app());
    ASSERT_EQ(lookup.entries.size(), 1u);
    EXPECT_TRUE(sameValues(lookup.entries[0].values, kOther));

    // "キャンセル" (or closing) stops at the first entry, the last entry's "いいえ" at the last.
    ASSERT_TRUE(
        platform::replaceFile(work.documents.file("TAVLIN4_TEMP/CALIB_PIC12F675.txt"), both));
    const std::pair<std::vector<int>, std::size_t> stops[] = {
        {{forms::vbCancel}, 1u}, {{}, 1u}, {{forms::vbNo, forms::vbNo}, 2u}};
    for (const auto& [answers, asked] : stops) {
        host().boxes.clear();
        for (const int answer : answers)
            host().answerMsgBox(answer);
        const CalibrationChoice stopped = calibrationBeforeErase(app(), erasedCheck(kTyped));
        EXPECT_EQ(stopped.source, Source::Stop);
        EXPECT_EQ(host().boxes.size(), asked);
        EXPECT_FALSE(app().run.kept.Kept_Calibration_Entry);
        EXPECT_EQ(keptFile(), both);
    }
}

TEST_F(Folder, ValuesTheBoardKeepsOnTheChipAreNotSaved) {
    calibrationBeforeErase(app(), {.chip = kIntact, .intact = true, .taken = false});
    EXPECT_EQ(keptFile(), "");
}

TEST_F(Folder, ErasedValuesAreReplacedByTheKeptOnesOnlyAfterAYes) {
    calibrationBeforeErase(app(), {.chip = kIntact, .intact = true});
    host().answerMsgBox(forms::vbYes);
    const CalibrationChoice yes = calibrationBeforeErase(app(), erasedCheck(kTyped));
    EXPECT_EQ(yes.source, Source::Kept);
    EXPECT_EQ(yes.values, kIntact);
    ASSERT_EQ(host().boxes.size(), 1u);
    EXPECT_EQ(host().boxes[0].prompt,
              "ＰＩＣ内部のキャリブレーションデータが消去されています。\r　OSCCAL = 0x3FFF　BG = "
              "3\r前回のプログラミングが途中で中断された可能性があります。\r\r"
              "作業フォルダに保存してあるキャリブレーションデータ\r　OSCCAL = 0x3480　BG = 2\r"
              "（2026/01/05 9:00:00 に保存）\rを書き込みますか？\r\r"
              "「いいえ」でプログラミングを中止します。");
    // The erased values never replace what is kept.
    EXPECT_NE(keptFile(), "");

    const CalibrationChoice closed = calibrationBeforeErase(app(), erasedCheck(kTyped));
    EXPECT_EQ(closed.source, Source::Stop);
    EXPECT_EQ(closed.stopStatus,
              "redキャリブレーションデータが消去されています。　プログラミングを中止しました。");
    EXPECT_EQ(app().frmMain().LabelCmt.Caption(),
              "キャリブレーションデータが消去されています。　プログラミングを中止しました。 ");
}

// A chip whose band-gap bits read as an erase leaves them while the kept file holds others:
// an earlier run was cut off after it wrote the calibration word back.
TEST_F(Folder, ValuesErasedAgainstTheKeptFileAreOfferedAndNeverKeptOverIt) {
    calibrationBeforeErase(app(), {.chip = kIntact, .intact = true});
    const std::string kept = keptFile();
    const CalibrationValues partly{{"OSCCAL", 0x3480, 4}, {"BG", 3, 0}};
    const CalibrationValues erasedForms{{"BG", 3, 0}};
    // The panel's values are to be written: nothing asked, the kept file stays.
    const CalibrationChoice panels =
        calibrationBeforeErase(app(), {.chip = partly, .intact = true, .erasedForms = erasedForms});
    EXPECT_EQ(panels.source, Source::Chip);
    EXPECT_TRUE(host().boxes.empty());
    EXPECT_EQ(keptFile(), kept);

    host().answerMsgBox(forms::vbYes);
    const CalibrationChoice own = calibrationBeforeErase(
        app(), {.chip = partly, .intact = true, .ownValues = true, .erasedForms = erasedForms});
    EXPECT_EQ(own.source, Source::Kept);
    EXPECT_EQ(own.values, kIntact);
    ASSERT_EQ(host().boxes.size(), 1u);
    EXPECT_TRUE(host().boxes[0].prompt.starts_with(
        "ＰＩＣ内部のキャリブレーションデータが消去されています。\r　OSCCAL = 0x3480　BG = 3\r"))
        << host().boxes[0].prompt;
    EXPECT_EQ(keptFile(), kept);
}

// With other chips' entries kept too, a chip partly erased is offered them all, and its own
// values are never kept beside them; a chip whose values are an entry's is that entry's chip.
TEST_F(Folder, APartlyErasedChipIsOfferedEveryEntry) {
    calibrationBeforeErase(app(), {.chip = kIntact, .intact = true});
    calibrationBeforeErase(app(), {.chip = kOther, .intact = true});
    const std::string both = keptFile();
    const CalibrationValues partly{{"OSCCAL", 0x3480, 4}, {"BG", 3, 0}};
    const CalibrationValues erasedForms{{"BG", 3, 0}};
    host().answerMsgBox(forms::vbNo);
    host().answerMsgBox(forms::vbYes);
    const CalibrationChoice own = calibrationBeforeErase(
        app(), {.chip = partly, .intact = true, .ownValues = true, .erasedForms = erasedForms});
    EXPECT_EQ(own.source, Source::Kept);
    EXPECT_EQ(own.values, kIntact);
    EXPECT_EQ(host().boxes.size(), 2u);
    EXPECT_EQ(keptFile(), both);

    host().boxes.clear();
    EXPECT_EQ(
        calibrationBeforeErase(
            app(),
            {.chip = kOther, .intact = true, .ownValues = true, .erasedForms = {{"BG", 3, 0}}})
            .source,
        Source::Chip);
    EXPECT_TRUE(host().boxes.empty());
    EXPECT_EQ(keptFile(), both);
}

// A partly erased chip that still holds some of its values is offered only the entries that
// agree with them, in a box of its own; where none agrees, every entry as before.
TEST_F(Folder, APartlyErasedChipIsOfferedTheEntriesThatAgreeWithWhatItHolds) {
    calibrationBeforeErase(app(), {.chip = kIntact, .intact = true});
    calibrationBeforeErase(app(), {.chip = kOther, .intact = true});
    const CalibrationValues erasedForms{{"BG", 3, 0}};
    const auto partlyHolding = [&](std::uint16_t osccal) {
        const CalibrationValues chip{{"OSCCAL", osccal, 4}, {"BG", 3, 0}};
        return CalibrationCheck{.chip = chip,
                                .intact = true,
                                .ownValues = true,
                                .erasedForms = erasedForms,
                                .held = {chip[0]}};
    };
    host().answerMsgBox(forms::vbYes);
    const CalibrationChoice agreeing = calibrationBeforeErase(app(), partlyHolding(0x3480));
    EXPECT_EQ(agreeing.values, kIntact);
    ASSERT_EQ(host().boxes.size(), 1u);
    EXPECT_EQ(host().boxes[0].style,
              forms::vbYesNo | forms::vbExclamation | forms::vbDefaultButton2);
    EXPECT_EQ(host().boxes[0].prompt.find("件中"), std::string::npos) << host().boxes[0].prompt;
    EXPECT_EQ(app().run.kept.Kept_Calibration_Entry, kIntact);

    host().boxes.clear();
    host().answerMsgBox(forms::vbNo);
    host().answerMsgBox(forms::vbYes);
    EXPECT_EQ(calibrationBeforeErase(app(), partlyHolding(0x3466)).values, kIntact);
    EXPECT_EQ(host().boxes.size(), 2u) << "no entry agrees: both are offered, the latest first";
}

// The erased form is the chip's own value when the kept file holds it too.
TEST_F(Folder, AValueInTheErasedFormThatWasKeptSoIsTheChipsOwn) {
    const CalibrationValues bandGap3{{"OSCCAL", 0x3480, 4}, {"BG", 3, 0}};
    calibrationBeforeErase(app(), {.chip = bandGap3, .intact = true});
    const CalibrationChoice choice = calibrationBeforeErase(
        app(),
        {.chip = bandGap3, .intact = true, .ownValues = true, .erasedForms = {{"BG", 3, 0}}});
    EXPECT_EQ(choice.source, Source::Chip);
    EXPECT_TRUE(host().boxes.empty());
}

TEST_F(Folder, KeptValuesWithoutAllTheNamesAreNotOffered) {
    saveKeptCalibration(app(), {{"OSCCAL", 0x3480, 4}});
    host().answerMsgBox(forms::vbYes);
    const CalibrationChoice choice = calibrationBeforeErase(app(), erasedCheck(kTyped));
    EXPECT_EQ(choice.source, Source::Typed);
    EXPECT_EQ(choice.values, kTyped);
}

TEST_F(Folder, AFileForAnotherDeviceIsNotUsed) {
    app().device.Device_Name = "PIC12F629";
    saveKeptCalibration(app(), kIntact);
    std::filesystem::rename(work.documents.file("TAVLIN4_TEMP/CALIB_PIC12F629.txt"),
                            work.documents.file("TAVLIN4_TEMP/CALIB_PIC12F675.txt"));
    app().device.Device_Name = "PIC12F675";
    EXPECT_EQ(lookUpKeptCalibration(app()).status, KeptCalibrationLookup::Status::Damaged);
}

TEST_F(Folder, WithoutKeptOrPanelValuesTheRunStopsWithTheReason) {
    const CalibrationChoice choice = calibrationBeforeErase(app(), erasedCheck(std::nullopt));
    EXPECT_EQ(choice.source, Source::Stop);
    ASSERT_EQ(host().boxes.size(), 1u);
    EXPECT_EQ(host().boxes[0].style, forms::vbCritical | forms::vbOKOnly);
    EXPECT_TRUE(host().boxes[0].prompt.ends_with(
        "作業フォルダに保存してあるキャリブレーションデータはありません。\r"
        "入力欄のキャリブレーションデータも正しくありません。\r"
        "キャリブレーションデータを入力欄に入力してから、もう一度プログラミングしてください。"))
        << host().boxes[0].prompt;
}

TEST_F(Folder, AWorkFolderThatTakesNoFileIsSaidAndTheRunGoesOnOnlyAfterAYes) {
    test::ReadOnlyFolder readOnly(work.documents.file("TAVLIN4_TEMP"));
    if (!readOnly.enforced())
        GTEST_SKIP() << "no read-only folder here";
    host().answerMsgBox(forms::vbYes);
    EXPECT_EQ(calibrationBeforeErase(app(), {.chip = kIntact, .intact = true}).source,
              Source::Chip);
    ASSERT_EQ(host().boxes.size(), 1u);
    EXPECT_TRUE(host().boxes[0].prompt.starts_with(
        "キャリブレーションデータを作業フォルダに保存できませんでした。\r" +
        app().frmMain().workFolder() +
        "CALIB_PIC12F675.txt\r\r"
        "途中で中断すると、ＰＩＣ内部のキャリブレーションデータが失われます。\r"
        "このままプログラミングを続けますか？"))
        << host().boxes[0].prompt;

    const CalibrationChoice closed =
        calibrationBeforeErase(app(), {.chip = kIntact, .intact = true});
    EXPECT_EQ(closed.source, Source::Stop);
    EXPECT_EQ(
        closed.stopStatus,
        "redキャリブレーションデータを保存できませんでした。　プログラミングを中止しました。");
}

TEST(NoWorkFolder, NothingIsKeptAndNothingAsked) {
    test::TestApp test;
    test.app.device.Device_Name = "PIC12F675";
    EXPECT_EQ(calibrationBeforeErase(test.app, {.chip = kIntact, .intact = true}).source,
              Source::Chip);
    EXPECT_TRUE(test.host->boxes.empty());
    EXPECT_EQ(lookUpKeptCalibration(test.app).status, KeptCalibrationLookup::Status::None);
}

} // namespace
} // namespace corvex::run
