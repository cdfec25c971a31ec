// The status-line tips of the calibration tabs and combo boxes.

#include "device/model/CalibrationTips.h"

#include <gtest/gtest.h>

using namespace corvex;

// calibrationTabTip returns no tip for a caption it does not know, such as "PIC16", and the status
// line keeps its text. A device without the setting gets its own name as the message and "has no
// such setting" as the extra. A device with the setting gets a calibration-word description and an
// empty extra.
TEST(CalibrationTips, TabTipsByCaptionAndDevice) {
    struct Case {
        const char* caption;
        const char* device;
        std::optional<std::string> message; // nullopt: the status line stays
        const char* extraStart;
    };
    const Case cases[] = {
        {"POR", "PIC12F615", "PIC12F615", " にはＰＯＲの設定がありません。"},
        {"FCAL", "PIC12F609", "ﾃﾞﾊﾞｲｽ内部「CALIBRATION WORD 1」中の「FCAL", ""},
        {"FCAL", "PIC16F785", "PIC16F785", "　では「CALIBRATIONN WORD 1,2」"},
        {"BOR", "PIC12F1822", "PIC12F1822", "　では「CALIBRATIONN WORD 1,2」"},
        {"BOR", "PIC16HV616", "PIC16HV616", " にはＢＯＲの設定がありません。"},
        {"LVD", "PIC16F690", "PIC16F690", " にはＬＶＤの設定がありません。"},
        {"LVD", "PIC12F635", "ﾃﾞﾊﾞｲｽ内部「CALIBRATION WORD 2」中の「LVD", ""},
        {"WUR", "PIC16F684", "PIC16F684", " にはＷＵＲの設定がありません。"},
        {"WUR", "PIC16F917", "PIC16F917", " にはＷＵＲの設定がありません。"},
        {"WUR", "PIC12F635", "ﾃﾞﾊﾞｲｽ内部「CALIBRATION WORD 2」中の「WUR Caribration", ""},
        {"---", "PIC16F684", "バージョンアップの為のリザーブタブです。", ""},
        {"PIC16", "PIC16F684", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const auto tip = calibrationTabTip(c.caption, c.device);
        // ASSERT stops the case before the tip is dereferenced when presence and expectation
        // disagree.
        ASSERT_EQ(tip.has_value(), c.message.has_value()) << c.caption << " " << c.device;
        if (!tip)
            continue;
        EXPECT_TRUE(tip->message.starts_with(*c.message)) << tip->message;
        EXPECT_TRUE(tip->extra.starts_with(c.extraStart)) << tip->extra;
    }
    // The LVD description on PIC12F635 ends with a half-width full stop and a trailing space.
    EXPECT_TRUE(calibrationTabTip("LVD", "PIC12F635")->message.ends_with("ください｡ "));
}

// calibrationComboTip gives an optional text. It is empty for a control and device it has no tip
// for, such as POR on PIC16F716.
TEST(CalibrationTips, ComboTipsByControlAndDevice) {
    EXPECT_TRUE(calibrationComboTip("Combo_WUR_63X", "PIC16F716")
                    ->starts_with("デバイス内部の「CALIBRATION WORD 2」中の「WUR"));
    EXPECT_TRUE(calibrationComboTip("Combo_FCAL", "QX-BRD887")
                    ->starts_with("デバイス内部の「CALIBRATION WORD」中の「Industrial"));
    EXPECT_FALSE(calibrationComboTip("Combo_POR", "PIC16F716"));
    EXPECT_FALSE(calibrationComboTip("Cmb_FCAL_Calib", "PIC12F683"));
}
