// The modules' set-up as device selection on the main window runs it: the selectors' lists,
// defaults and states, the information page and the erased ID words.
#include "app/App.h"
#include "device/ops/DeviceListLoad.h"
#include "families/midrange14/CalibrationSelectors.h"
#include "forms/Color.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace corvex::families::midrange14 {
namespace {

constexpr forms::Color kGrey = forms::RGB(224, 224, 224);
constexpr forms::Color kWhite = forms::RGB(255, 255, 255);

class DeviceInit : public ::testing::Test {
protected:
    DeviceInit() {
        Mod_HFGrid::Device_List_Load(app, work.path() + "/");
        window.Show();
    }

    void select(const std::string& name) {
        window.Combo_device.ListIndex = window.Combo_device.find(name);
        ASSERT_EQ(app.device.Device_Name, name);
    }

    static std::vector<std::string> items(const forms::ComboBox& combo) { return combo.items(); }
    static std::vector<std::string> listOf(const SelectorList& list) {
        return {list.items.begin(), list.items.end()};
    }

    test::TempDir work;
    test::TestApp t{platform::Folders{"", CORVEX_DATA, ""}};
    App& app = t.app;
    ui::frmMain& window = app.frmMain();
};

TEST_F(DeviceInit, PorAndBorListsFollowTheDevice) {
    select("PIC16F690");
    EXPECT_EQ(items(window.Combo_POR_91X), listOf(kEightStep));
    EXPECT_EQ(window.Combo_POR_91X.Text(), "010");
    EXPECT_EQ(window.Combo_BOR_91X.Text(), "010");

    select("PIC16F684");
    EXPECT_EQ(items(window.Combo_POR_91X), listOf(kFourStepPor));
    EXPECT_EQ(window.Combo_POR_91X.Text(), "00 (最小値)");
    EXPECT_EQ(items(window.Combo_BOR_91X), listOf(kSevenStepBor));
    EXPECT_EQ(window.Combo_BOR_91X.Text(), "001 (最小値)");

    select("PIC12F635");
    for (forms::ComboBox* combo : {&window.Combo_POR_91X, &window.Combo_BOR_91X,
                                   &window.Combo_LVD_91X, &window.Combo_WUR_63X})
        EXPECT_EQ(items(*combo), listOf(kEightStep)) << combo->Name();
    EXPECT_EQ(window.Combo_POR_91X.Text(), "010");
    EXPECT_EQ(window.Combo_LVD_91X.Text(), "000 (中央値)");
    EXPECT_EQ(window.Combo_WUR_63X.Text(), "000 (中央値)");

    // FCAL only: the other lists keep what the last module put there.
    window.Chk_12F_CalibData_Select.Value = forms::vbUnchecked;
    window.Combo_BOR_91X.ListIndex = 1;
    select("PIC12F609");
    EXPECT_EQ(items(window.Combo_POR_91X), listOf(kEightStep));
    EXPECT_EQ(window.Combo_BOR_91X.Text(), "110");
    EXPECT_TRUE(window.Combo_POR_91X.Enabled());
    EXPECT_TRUE(window.Combo_BOR_91X.Enabled());
    EXPECT_FALSE(window.Combo_LVD_91X.Enabled());
}

TEST_F(DeviceInit, FcalListAndErasedIdWords) {
    select("PIC16F684");
    window.Combo_FCAL_91X.ListIndex = 0;
    window.Text_ID2.Text = "1234";
    select("PIC16F616");
    EXPECT_EQ(window.Combo_FCAL_91X.ListCount(), 128);
    EXPECT_EQ(window.Combo_FCAL_91X.Text(), "+0  (中央値)");
    for (forms::TextBox* id :
         {&window.Text_ID1, &window.Text_ID2, &window.Text_ID3, &window.Text_ID4})
        EXPECT_EQ(id->Text(), "3FFF");
    auto& info = window.SSTab_MCU_Information;
    EXPECT_TRUE(info.Visible());
    EXPECT_EQ(info.Tab(), 3);
    for (int tab = 0; tab < 10; ++tab)
        EXPECT_EQ(info.TabVisible(tab), tab == 3) << tab;
    EXPECT_TRUE(window.SSTab91X.Visible());
    EXPECT_TRUE(window.Chk_12F_CalibData_Select.Enabled());
    EXPECT_FALSE(window.Cmb_FCAL_Calib.Enabled());
}

TEST_F(DeviceInit, TheCalibrationSourceSwitchesTheSelectors) {
    struct Case {
        const char* device;
        int box;
        bool on;
        forms::Color back;
        bool wurTouched;
    };
    for (const Case& c : {Case{"PIC12F635", forms::vbChecked, false, kGrey, true},
                          Case{"PIC12F635", forms::vbUnchecked, true, kWhite, true},
                          Case{"PIC16F687", forms::vbChecked, false, kGrey, false},
                          Case{"PIC16F687", forms::vbUnchecked, true, kWhite, false}}) {
        SCOPED_TRACE(std::string(c.device) + (c.on ? " unchecked" : " checked"));
        select("PIC16F877A");
        window.Chk_12F_CalibData_Select.Value = c.box;
        window.Combo_WUR_63X.Enabled = true;
        window.Combo_WUR_63X.BackColor = forms::vbYellow;
        select(c.device);
        for (forms::ComboBox* combo :
             {&window.Combo_FCAL_91X, &window.Combo_POR_91X, &window.Combo_BOR_91X}) {
            EXPECT_EQ(combo->Enabled(), c.on) << combo->Name();
            EXPECT_EQ(combo->BackColor(), c.back) << combo->Name();
        }
        EXPECT_FALSE(window.Combo_LVD_91X.Enabled());
        EXPECT_EQ(window.Combo_LVD_91X.BackColor(), c.back);
        EXPECT_EQ(window.Combo_WUR_63X.Enabled(), !c.wurTouched);
        EXPECT_EQ(window.Combo_WUR_63X.BackColor(), c.wurTouched ? c.back : forms::vbYellow);
    }
}

// The PIC16F88x and "QX-BRD887" on the page's own selectors, the nested tabs hidden; the
// PIC16F91x on the tabs, with LVD; each list at its default item; all of them following the
// calibration box, LVD included.
TEST_F(DeviceInit, CalibrationWordFamilies) {
    for (const int box : {forms::vbChecked, forms::vbUnchecked}) {
        const bool on = box == forms::vbUnchecked;
        const forms::Color back = on ? kWhite : kGrey;
        for (const char* device : {"PIC16F887", "QX-BRD887", "PIC16F882"}) {
            SCOPED_TRACE(device);
            select("PIC16F684");
            window.Chk_12F_CalibData_Select.Value = box;
            select(device);
            EXPECT_FALSE(window.SSTab91X.Visible());
            EXPECT_EQ(items(window.Combo_POR), listOf(kEightStep));
            EXPECT_EQ(items(window.Combo_BOR), listOf(kEightStep));
            EXPECT_EQ(window.Combo_POR.Text(), "000 (中央値)");
            EXPECT_EQ(window.Combo_BOR.Text(), "000 (中央値)");
            EXPECT_EQ(window.Combo_FCAL.ListCount(), 128);
            EXPECT_EQ(window.Combo_FCAL.ListIndex(), 63);
            for (forms::ComboBox* combo :
                 {&window.Combo_FCAL, &window.Combo_POR, &window.Combo_BOR}) {
                EXPECT_EQ(combo->Enabled(), on) << combo->Name();
                EXPECT_EQ(combo->BackColor(), back) << combo->Name();
            }
            EXPECT_EQ(window.SSTab_MCU_Information.Tab(), 3);
            EXPECT_EQ(window.Text_ID3.Text(), "3FFF");
        }
        select("PIC16F684");
        window.Chk_12F_CalibData_Select.Value = box;
        select("PIC16F917");
        EXPECT_TRUE(window.SSTab91X.Visible());
        EXPECT_EQ(items(window.Combo_POR_91X), listOf(kFourStepPor));
        EXPECT_EQ(items(window.Combo_BOR_91X), listOf(kSevenStepBor));
        EXPECT_EQ(items(window.Combo_LVD_91X), listOf(kEightStep));
        EXPECT_EQ(window.Combo_POR_91X.Text(), "00 (最小値)");
        EXPECT_EQ(window.Combo_BOR_91X.Text(), "001 (最小値)");
        EXPECT_EQ(window.Combo_LVD_91X.Text(), "000 (中央値)");
        EXPECT_EQ(window.Combo_FCAL_91X.ListIndex(), 63);
        for (forms::ComboBox* combo : {&window.Combo_FCAL_91X, &window.Combo_POR_91X,
                                       &window.Combo_BOR_91X, &window.Combo_LVD_91X}) {
            EXPECT_EQ(combo->Enabled(), on) << combo->Name();
            EXPECT_EQ(combo->BackColor(), back) << combo->Name();
        }
    }
}

} // namespace
} // namespace corvex::families::midrange14
