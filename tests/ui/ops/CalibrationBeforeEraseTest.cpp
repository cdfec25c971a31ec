// The decision every family makes before an erase that concerns the chip's calibration, and
// the kept file behind it: kept when the erase takes intact values, missing, damaged or for
// another device when erased values are found, and a work folder that takes no file.
#include "ui/ops/CalibrationBeforeErase.h"
#include "core/model/KeptCalibration.h"
#include "support/TempDir.h"
#include "support/TestApp.h"
#include "support/WorkFolderApp.h"
#include "ui/ops/KeptCalibrationFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corvex::ui {
namespace {

using Source = CalibrationChoice::Source;

const CalibrationValues kIntact{{"OSCCAL", 0x3480, 4}, {"BG", 2, 0}};
const CalibrationValues kErased{{"OSCCAL", 0x3FFF, 4}, {"BG", 3, 0}};
const CalibrationValues kTyped{{"OSCCAL", 0x3455, 4}, {"BG", 1, 0}};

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
    EXPECT_EQ(read.kept.savedAt, "2026/01/05 9:00:00");

    forgetKeptCalibration(app());
    EXPECT_EQ(keptFile(), "");
    EXPECT_EQ(lookUpKeptCalibration(app()).status, KeptCalibrationLookup::Status::None);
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
} // namespace corvex::ui
