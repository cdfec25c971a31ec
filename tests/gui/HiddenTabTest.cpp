// A hidden tab hides its controls, also when it is the selected tab: the device panel hides
// every information tab of a device that has none.

#include "gui/FormWindow.h"
#include "gui/QtTestSupport.h"

#include <gtest/gtest.h>

namespace corvex::gui::test {

TEST(HiddenTabTest, TheSelectedTabHiddenHidesItsControls) {
    QtTestApp qt;
    auto& frm = qt.app().frmMain();
    frm.Show();
    processEvents();
    FormWindow& window = qt.host().window(frm);
    frm.SSTab_MCU_Information.Tab = 3;
    EXPECT_FALSE(window.widgetOf(frm.Text_ID1)->isHidden());
    frm.SSTab_MCU_Information.TabVisible(3) = false;
    EXPECT_TRUE(window.widgetOf(frm.Text_ID1)->isHidden());
    EXPECT_EQ(frm.SSTab_MCU_Information.Tab(), 3);
    frm.SSTab_MCU_Information.TabVisible(3) = true;
    EXPECT_FALSE(window.widgetOf(frm.Text_ID1)->isHidden());
}

} // namespace corvex::gui::test
