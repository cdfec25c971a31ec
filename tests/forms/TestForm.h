#pragma once
// A small window of every control kind for the tests of the window model.

#include "forms/Forms.h"
#include "forms/TestHost.h"

#include <string>
#include <vector>

namespace corvex::forms::test {

class TestForm : public Form {
public:
    explicit TestForm(Host& host) : Form(host, "frmTest") {
        design();
        onLoad = [this] { events.push_back("Form_Load"); };
        onUnload = [this](int& cancel) {
            events.push_back("Form_Unload");
            cancel = cancelUnload;
        };
        Command_ok.onClick = [this] { events.push_back("Command_ok_Click"); };
        Text_name.onChange = [this] { events.push_back("Text_name_Change:" + Text_name.Text()); };
        Combo_list.onClick = [this] { events.push_back("Combo_list_Click:" + Combo_list.Text()); };
        Combo_edit.onChange = [this] { events.push_back("Combo_edit_Change"); };
        Check_a.onClick = [this] { events.push_back("Check_a_Click"); };
        Option_x.each([this](int i, OptionButton& o) {
            o.onClick = [this, i] { events.push_back("Option_x_Click:" + std::to_string(i)); };
        });
        Grid.onRowColChange = [this] { events.push_back("Grid_RowColChange"); };
        Tabs.onTabClick = [this](int previous) {
            events.push_back("Tabs_Click:" + std::to_string(previous));
        };
        mnuOpen.onClick = [this] { events.push_back("mnuOpen_Click"); };
    }

    Label Label_title{*this, "Label_title"};
    CommandButton Command_ok{*this, "Command_ok"};
    TextBox Text_name{*this, "Text_name"};
    ComboBox Combo_list{*this, "Combo_list"};
    ComboBox Combo_edit{*this, "Combo_edit"};
    CheckBox Check_a{*this, "Check_a"};
    Frame Frame1{*this, "Frame1"};
    ControlArray<OptionButton> Option_x{*this, "Option_x"};
    OptionButton Option_other{*this, "Option_other"};
    ProgressBar Bar{*this, "Bar"};
    RichTextBox Rich{*this, "Rich"};
    FlexGrid Grid{*this, "Grid"};
    TabControl Tabs{*this, "Tabs"};
    PictureBox Picture{*this, "Picture"};
    Shape Shape1{*this, "Shape1"};
    ControlArray<Line> Line1{*this, "Line1"};
    CommonDialog Dialog{*this, "Dialog"};
    StatusBar sbStatusBar{*this, "sbStatusBar"};
    MenuItem mnuFile{*this, "mnuFile"};
    MenuItem mnuOpen{*this, "mnuOpen"};
    MenuItem mnuBar{*this, "mnuBar"};

    std::vector<std::string> events;
    int cancelUnload = 0;

protected:
    void design() override {
        Caption = "Test";
        Label_title.Caption = "Title";
        Label_title.Move(120, 120, 1200, 195);
        Command_ok.Caption = "OK";
        Combo_list.Style = vbComboDropdownList;
        for (const char* item : {"PIC16F84A", "PIC16F877A", "PIC18F4550"})
            Combo_list.AddItem(item);
        Frame1.Caption = "Group";
        for (int i = 0; i < 3; ++i)
            Option_x.add(i).setContainer(Frame1);
        Tabs.Tabs = 3;
        Line1.add(0);
        Line1.add(1);
        sbStatusBar.PanelCount = 3;
        mnuFile.Caption = "&File";
        mnuOpen.Caption = "&Open";
        mnuOpen.setContainer(mnuFile);
        mnuBar.Caption = "-";
        mnuBar.setContainer(mnuFile);
    }
};

} // namespace corvex::forms::test
