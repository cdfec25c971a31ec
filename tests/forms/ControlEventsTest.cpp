// Property writes raise the events the windows rely on, and refuse what a control cannot hold.
#include "TestForm.h"

#include <gtest/gtest.h>

namespace corvex::forms::test {
namespace {

class ControlEvents : public ::testing::Test {
protected:
    void SetUp() override {
        form.Show();
        form.events.clear();
    }
    TestHost host;
    TestForm form{host};
};

TEST_F(ControlEvents, TextBoxRaisesChangeOnlyWhenTheTextChanges) {
    form.Text_name.Text = "abc";
    form.Text_name.Text = "abc";
    form.Text_name.Text = "";
    EXPECT_EQ(form.events, (std::vector<std::string>{"Text_name_Change:abc", "Text_name_Change:"}));
}

TEST_F(ControlEvents, TextBoxKeepsAProgramTextLongerThanMaxLength) {
    form.Text_name.MaxLength = 4;
    form.Text_name.Text = "FFFFFFFF";
    EXPECT_EQ(form.Text_name.Text(), "FFFFFFFF");
}

TEST_F(ControlEvents, ListIndexSelectsTheEntryAndAlwaysRaisesClick) {
    form.Combo_list.ListIndex = 1;
    form.Combo_list.ListIndex = 1;
    EXPECT_EQ(form.Combo_list.Text(), "PIC16F877A");
    EXPECT_EQ(form.events, (std::vector<std::string>{"Combo_list_Click:PIC16F877A",
                                                     "Combo_list_Click:PIC16F877A"}));
}

TEST_F(ControlEvents, ListIndexOutsideTheListChangesNothing) {
    form.Combo_list.ListIndex = 2;
    form.events.clear();
    for (int bad : {3, -2, 100}) {
        form.Combo_list.ListIndex = bad;
        EXPECT_EQ(form.Combo_list.ListIndex(), 2);
    }
    EXPECT_EQ(form.Combo_list.Text(), "PIC18F4550");
    EXPECT_TRUE(form.events.empty());
}

TEST_F(ControlEvents, ListIndexMinusOneEmptiesADropDownList) {
    form.Combo_list.ListIndex = 0;
    form.Combo_list.ListIndex = -1;
    EXPECT_EQ(form.Combo_list.Text(), "");
    EXPECT_EQ(form.events.back(), "Combo_list_Click:");
}

TEST_F(ControlEvents, TextOfADropDownListSelectsAListedEntryOnly) {
    form.Combo_list.Text = "PIC18F4550";
    EXPECT_EQ(form.Combo_list.ListIndex(), 2);
    EXPECT_EQ(form.events, (std::vector<std::string>{"Combo_list_Click:PIC18F4550"}));
    form.Combo_list.Text = "PIC99X";
    EXPECT_EQ(form.Combo_list.Text(), "PIC18F4550");
    EXPECT_EQ(form.Combo_list.ListIndex(), 2);
    EXPECT_EQ(form.events.size(), 1u);
}

TEST_F(ControlEvents, TextOfAComboBoxRaisesChangeAndFollowsTheList) {
    form.Combo_edit.AddItem("one");
    form.Combo_edit.AddItem("two");
    form.Combo_edit.Text = "two";
    EXPECT_EQ(form.Combo_edit.ListIndex(), 1);
    form.Combo_edit.Text = "typed";
    EXPECT_EQ(form.Combo_edit.ListIndex(), -1);
    EXPECT_EQ(form.events, (std::vector<std::string>{"Combo_edit_Change", "Combo_edit_Change"}));
}

TEST_F(ControlEvents, ListEditsKeepTheSelectedEntry) {
    auto& combo = form.Combo_list;
    combo.ListIndex = 1;
    combo.AddItem("PIC10F200", 0);
    EXPECT_EQ(combo.ListIndex(), 2);
    EXPECT_EQ(combo.Text(), "PIC16F877A");
    combo.RemoveItem(0);
    EXPECT_EQ(combo.ListIndex(), 1);
    combo.RemoveItem(1);
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
    EXPECT_EQ(combo.ListCount(), 2);
    combo.Clear();
    EXPECT_EQ(combo.ListCount(), 0);
    EXPECT_EQ(combo.List(0), "");
}

TEST_F(ControlEvents, CheckBoxRaisesClickWhenItsValueChanges) {
    form.Check_a.Value = vbChecked;
    form.Check_a.Value = vbChecked;
    form.Check_a.press();
    EXPECT_EQ(form.Check_a.Value(), vbUnchecked);
    form.Check_a.Value = 7;
    EXPECT_EQ(form.Check_a.Value(), vbUnchecked);
    EXPECT_EQ(form.events, (std::vector<std::string>{"Check_a_Click", "Check_a_Click"}));
}

TEST_F(ControlEvents, OptionButtonsOfOneContainerExcludeEachOther) {
    form.Option_other.Value = true;
    form.Option_x[0].Value = true;
    form.Option_x[2].press();
    EXPECT_FALSE(form.Option_x[0].Value());
    EXPECT_TRUE(form.Option_x[2].Value());
    // A button of another container is not part of the group.
    EXPECT_TRUE(form.Option_other.Value());
    EXPECT_EQ(form.events, (std::vector<std::string>{"Option_x_Click:0", "Option_x_Click:2"}));
}

TEST_F(ControlEvents, ProgressBarKeepsItsValueInRange) {
    form.Bar.Min = 0;
    form.Bar.Max = 200;
    form.Bar.Value = 250;
    EXPECT_EQ(form.Bar.Value(), 200);
    form.Bar.Value = -5;
    EXPECT_EQ(form.Bar.Value(), 0);
    form.Bar.Value = 150;
    form.Bar.Max = 100;
    EXPECT_EQ(form.Bar.Value(), 100);
}

TEST_F(ControlEvents, PressRunsClickOnlyOnAUsableControl) {
    form.Command_ok.press();
    form.Command_ok.Enabled = false;
    form.Command_ok.press();
    form.Command_ok.Enabled = true;
    form.Enabled = false;
    form.Command_ok.press();
    form.Enabled = true;
    form.mnuFile.Enabled = false;
    form.mnuOpen.press();
    form.mnuFile.Enabled = true;
    form.mnuOpen.press();
    EXPECT_EQ(form.events, (std::vector<std::string>{"Command_ok_Click", "mnuOpen_Click"}));
}

// Enter and Escape press the Default and Cancel button of a usable window, shown or not.
TEST_F(ControlEvents, KeyPressesAButtonThatIsEnabledAlsoWhenHidden) {
    form.Command_ok.Visible = false;
    form.Command_ok.press();
    EXPECT_TRUE(form.events.empty());
    form.Command_ok.pressByKey();
    form.Command_ok.Enabled = false;
    form.Command_ok.pressByKey();
    form.Command_ok.Enabled = true;
    form.Enabled = false;
    form.Command_ok.pressByKey();
    form.Enabled = true;
    form.Hide();
    form.Command_ok.pressByKey();
    EXPECT_EQ(form.events, (std::vector<std::string>{"Command_ok_Click"}));
}

TEST_F(ControlEvents, TabClickTellsThePreviousTab) {
    form.Tabs.Tab = 2;
    form.Tabs.Tab = 2;
    form.Tabs.Tab = 5;
    form.Tabs.Tab = 0;
    EXPECT_EQ(form.Tabs.Tab(), 0);
    EXPECT_EQ(form.events, (std::vector<std::string>{"Tabs_Click:0", "Tabs_Click:2"}));
}

TEST_F(ControlEvents, TabItemsFollowTheNumberOfTabs) {
    form.Tabs.TabCaption(1) = " CFG2 ";
    form.Tabs.TabVisible(1) = false;
    form.Tabs.TabCaption(7) = "none";
    EXPECT_EQ(form.Tabs.TabCaption(1), " CFG2 ");
    EXPECT_FALSE(form.Tabs.TabVisible(1));
    EXPECT_TRUE(form.Tabs.TabEnabled(1));
    EXPECT_EQ(form.Tabs.TabCaption(7), "");
    form.Tabs.Tab = 2;
    form.Tabs.Tabs = 2;
    EXPECT_EQ(form.Tabs.Tab(), 1);
    form.Tabs.Tabs = 0;
    EXPECT_EQ(form.Tabs.Tabs(), 2);
}

TEST_F(ControlEvents, PictureBoxRecordsItsDrawing) {
    auto& box = form.Picture;
    box.Move(0, 0, 3060, 660);
    EXPECT_EQ(box.ScaleWidth(), 3000);
    EXPECT_EQ(box.ScaleHeight(), 600);
    box.ForeColor = vbRed;
    box.Line(0, 0, 100, 600);
    box.Line(0, 0, 50, 60, RGB(128, 128, 255), LineKind::FilledBox);
    ASSERT_EQ(box.drawing().size(), 2u);
    EXPECT_EQ(box.drawing()[0], (DrawOp{LineKind::Line, 0, 0, 100, 600, vbRed}));
    EXPECT_EQ(box.drawing()[1].color, 0xFF8080u);
    box.BackColor = vbButtonFace;
    EXPECT_TRUE(box.drawing().empty());
    box.Line(1, 1, 2, 2);
    box.Cls();
    EXPECT_TRUE(box.drawing().empty());
}

TEST_F(ControlEvents, CommonDialogSplitsItsFilter) {
    form.Dialog.Filter = "Hexファイル|*.HEX|全てのファイル|*.*|";
    EXPECT_EQ(form.Dialog.filterPairs(), (std::vector<std::pair<std::string, std::string>>{
                                             {"Hexファイル", "*.HEX"}, {"全てのファイル", "*.*"}}));
}

TEST_F(ControlEvents, StatusBarPanelsCountFromOne) {
    auto& bar = form.sbStatusBar;
    std::vector<int> heard;
    bar.observe([&](Control&, Prop p, int item) {
        if (p == Prop::PanelText)
            heard.push_back(item);
    });
    bar.Panels(1).Text = "fill";
    bar.Panels(3).Text = "0x0010";
    bar.Panels(0).Text = "none";
    bar.Panels(4).Text = "none";
    bar.Panels(2).Width = 1200;
    EXPECT_EQ(bar.Panels(1).Text(), "fill");
    EXPECT_EQ(bar.panelText(3), "0x0010");
    EXPECT_EQ(bar.panelText(4), "");
    EXPECT_EQ(bar.panelWidth(2), 1200);
    EXPECT_EQ(heard, (std::vector<int>{1, 3}));
    bar.PanelCount = 0;
    EXPECT_EQ(bar.PanelCount(), 3);
    bar.PanelCount = 1;
    EXPECT_EQ(bar.panelText(3), "");
}

TEST_F(ControlEvents, LinesKeepTheirEndPoints) {
    auto& line = form.Line1[1];
    std::vector<Prop> heard;
    line.observe([&](Control&, Prop p, int) { heard.push_back(p); });
    line.X1 = 120;
    line.Y1 = 240;
    line.X2 = line.X1 + 20;
    EXPECT_EQ(line.X2(), 140);
    EXPECT_EQ(line.kind(), Kind::Line);
    EXPECT_EQ(heard, (std::vector<Prop>{Prop::X1, Prop::Y1, Prop::X2}));
}

TEST(Colors, VbColourValuesHoldBlueGreenRed) {
    EXPECT_EQ(RGB(255, 224, 192), 0xC0E0FFu);
    EXPECT_EQ(redOf(0xC0E0FF), 255);
    EXPECT_EQ(greenOf(0xC0E0FF), 224);
    EXPECT_EQ(blueOf(0xC0E0FF), 192);
    EXPECT_TRUE(isSystemColor(vbButtonFace));
    EXPECT_EQ(systemColorIndex(vbButtonFace), 15);
}

} // namespace
} // namespace corvex::forms::test
