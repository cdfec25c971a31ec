// The calibration editors of the device panel: the two check boxes that switch the value
// controls, their tips, the calibration tab tips, and the OSCCAL information box.

#include "PanelFixture.h"

using namespace corvex;

namespace {

class CalibrationEditors : public test::PanelTest {
protected:
    static bool on(const forms::Control& c) {
        return c.Enabled() && c.BackColor() == forms::RGB(255, 255, 255);
    }
    static bool off(const forms::Control& c) {
        return !c.Enabled() && c.BackColor() == forms::RGB(224, 224, 224);
    }
    std::vector<forms::Control*> combos() {
        return {&window.Combo_FCAL,     &window.Combo_BOR,     &window.Combo_POR,
                &window.Combo_FCAL_91X, &window.Combo_BOR_91X, &window.Combo_POR_91X,
                &window.Combo_LVD_91X,  &window.Combo_WUR_63X};
    }
};

} // namespace

TEST_F(CalibrationEditors, TheChipsOwnDataSwitchesThePanelValuesOff) {
    select("PIC16F684");
    auto& chip = window.Chk_12F_CalibData_Select;
    auto& file = window.Chk_UseFileData;
    chip.Value = forms::vbUnchecked;
    chip.Value = forms::vbChecked;
    EXPECT_TRUE(off(window.Text_Calib_Data));
    EXPECT_TRUE(off(window.Text_BG));
    EXPECT_TRUE(off(window.Text_OSCCAL_Data));
    EXPECT_FALSE(file.Enabled());
    for (auto* c : combos())
        EXPECT_TRUE(off(*c)) << c->Name();

    file.Value = forms::vbChecked;
    chip.Value = forms::vbUnchecked;
    EXPECT_TRUE(on(window.Text_Calib_Data));
    EXPECT_TRUE(file.Enabled());
    EXPECT_TRUE(off(window.Text_OSCCAL_Data)); // the file's word is used
    EXPECT_TRUE(off(window.Text_BG));          // only "12F6" parts take a typed band gap
    for (auto* c : combos())
        EXPECT_TRUE(on(*c)) << c->Name();
    file.Value = forms::vbUnchecked;
    EXPECT_TRUE(on(window.Text_OSCCAL_Data));

    app.device.values.PGM_TYPE = "12F6";
    // The PIC16F684's set-up turned the 12F683 tab's editors off; the switch leaves them be.
    window.Cmb_FCAL_Calib.Enabled = true;
    chip.Value = forms::vbChecked;
    chip.Value = forms::vbUnchecked;
    EXPECT_TRUE(on(window.Text_BG));
    // The 12F683 tab's editors are not the switch's.
    EXPECT_TRUE(window.Cmb_FCAL_Calib.Enabled());
}

TEST_F(CalibrationEditors, TipsOnTheStatusLine) {
    select("PIC16F684");
    window.Chk_12F_CalibData_Select.onGotFocus();
    EXPECT_TRUE(status().starts_with("ﾃﾞﾊﾞｲｽ内部のｷｬﾘﾌﾞﾚｰｼｮﾝﾃﾞｰﾀ（工場出荷時の設定値）"));
    EXPECT_EQ(window.LabelCmt.ForeColor(), forms::RGB(255, 0, 0));
    window.Chk_UseFileData.Value = forms::vbUnchecked;
    window.Chk_UseFileData.onGotFocus();
    EXPECT_TRUE(status().starts_with("ＯＳＣＣＡＬデータ（１６進）を設定してください。"));
    window.Chk_UseFileData.Value = forms::vbChecked;
    window.Chk_UseFileData.onGotFocus();
    EXPECT_TRUE(status().starts_with("ファイル内のデータを使用します。"));

    window.LabelCmt.Caption = "kept";
    window.Combo_POR.onGotFocus(); // not a 16F88x part
    EXPECT_EQ(status(), "kept");
    window.Combo_WUR_63X.onGotFocus();
    EXPECT_TRUE(status().starts_with("デバイス内部の「CALIBRATION WORD 2」中の「WUR"));
    EXPECT_EQ(window.LabelCmt.ForeColor(), forms::RGB(0, 0, 0));

    auto& tabs = window.SSTab91X;
    tabs.Tab = 4; // "WUR"
    EXPECT_EQ(status(), "PIC16F684  にはＷＵＲの設定がありません。このタブは不使用です。");
    tabs.Tab = 3; // "---"
    EXPECT_EQ(status(), "バージョンアップの為のリザーブタブです。このデバイスでは使用しません。 ");

    window.Text_OSCCAL_Data.onGotFocus();
    EXPECT_EQ(status(), "プログラムエリア最終番地のキャリブレーションデータを変更します。 ");
}

TEST_F(CalibrationEditors, OsccalWordIsExplainedAsItIsTyped) {
    window.Text_OSCCAL_Data.Text = "C50";
    EXPECT_EQ(window.Text_OSCCAL_Info.Text(), "中心値 +40");
    window.Text_OSCCAL_Data.Text = "A1F";
    EXPECT_EQ(window.Text_OSCCAL_Info.Text(), "GOTO 0x01F");
    window.Text_OSCCAL_Data.Text = "";
    EXPECT_EQ(window.Text_OSCCAL_Info.Text(), "NOP");
}
