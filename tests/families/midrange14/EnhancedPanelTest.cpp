// Device selection of an enhanced midrange device: the family's set-up of the device panel,
// which every device of the three modules gets from PIC16F19xx.
#include "app/App.h"
#include "device/ops/DeviceListLoad.h"
#include "families/midrange14/CalibrationPanel.h"
#include "families/midrange14/CalibrationSelectors.h"
#include "families/midrange14/Profiles.h"
#include "forms/Color.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace corvex::families::midrange14 {
namespace {

class EnhancedPanel : public ::testing::TestWithParam<const char*> {
protected:
    EnhancedPanel() {
        Mod_HFGrid::Device_List_Load(app, work.path() + "/");
        window.Show();
    }

    void select(const std::string& name) {
        window.Combo_device.ListIndex = window.Combo_device.find(name);
        ASSERT_EQ(app.device.Device_Name, name);
    }

    test::TempDir work;
    test::TestApp t{platform::Folders{"", CORVEX_DATA, ""}};
    App& app = t.app;
    ui::frmMain& window = app.frmMain();
};

TEST_P(EnhancedPanel, BoxesListsAndHiddenControls) {
    // An earlier choice and edits that the set-up puts back.
    select("PIC16F684");
    window.Text_ID2.Text = "1234";
    window.Chk_12F_CalibData_Select.Value = forms::vbUnchecked;
    select("PIC16F1933");
    select(GetParam()); // a second set-up fills the lists anew, not added to

    const std::vector<std::string> eightStep(kEightStep.items.begin(), kEightStep.items.end());
    EXPECT_EQ(window.Combo_POR.items(), eightStep);
    EXPECT_EQ(window.Combo_BOR.items(), eightStep);
    EXPECT_EQ(window.Combo_POR.Text(), "000 (中央値)");
    EXPECT_EQ(window.Combo_BOR.Text(), "000 (中央値)");
    EXPECT_EQ(window.Combo_FCAL.ListCount(), 128);
    EXPECT_EQ(window.Combo_FCAL.Text(), "+0  (中央値)");
    EXPECT_EQ(window.Combo_FCAL.items().front(), "+63 (最大値)");
    EXPECT_EQ(window.Combo_FCAL.items().back(), "-64 (最小値)");
    // The hidden box is ticked whatever the earlier device left in it: the chip keeps its own
    // calibration and the selectors are greyed.
    EXPECT_EQ(window.Chk_12F_CalibData_Select.Value(), forms::vbChecked);
    for (forms::ComboBox* combo : {&window.Combo_FCAL, &window.Combo_POR, &window.Combo_BOR}) {
        EXPECT_FALSE(combo->Enabled()) << combo->Name();
        EXPECT_EQ(combo->BackColor(), forms::RGB(224, 224, 224)) << combo->Name();
    }
    for (forms::TextBox* id :
         {&window.Text_ID1, &window.Text_ID2, &window.Text_ID3, &window.Text_ID4})
        EXPECT_EQ(id->Text(), "3FFF");
    EXPECT_EQ(window.SSTab_MCU_Information.Tab(), 3);
    EXPECT_FALSE(window.Chk_12F_CalibData_Select.Visible());
    EXPECT_FALSE(window.Chk_12F_CalibData_Select.Enabled());
    EXPECT_TRUE(window.Text_ID.Visible());
    // The set-up itself leaves the panel and the identity frame hidden (the selection shows
    // the panel afterwards).
    Device_Init(app, PIC16F19xx);
    EXPECT_FALSE(window.SSTab_MCU_Information.Visible());
    EXPECT_FALSE(window.Frame2.Visible());
}

INSTANTIATE_TEST_SUITE_P(Devices, EnhancedPanel,
                         ::testing::Values("PIC16F1939", "PIC16LF1937", "PIC16F1827",
                                           "PIC12F1822"));

} // namespace
} // namespace corvex::families::midrange14
