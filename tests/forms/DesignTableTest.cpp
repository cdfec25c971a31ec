// A window made of its design table and its event table: the rows reach the controls they
// name (array elements made by their rows, containers by their shown name), a reload starts
// from the table again, and the event rows call the handlers of the same name.
#include "forms/DesignRow.h"
#include "forms/EventRow.h"
#include "forms/Forms.h"
#include "forms/TestHost.h"

#include <gtest/gtest.h>

namespace corvex::forms::test {
namespace {

class frmDesigned final : public Form {
public:
    explicit frmDesigned(Host& host) : Form(host, "frmDesigned") {
        design();
        const EventRow<frmDesigned> events[] = {
            CORVEX_EVENT(frmDesigned, Form, Load),
            CORVEX_EVENT(frmDesigned, Form, Unload),
            CORVEX_EVENT(frmDesigned, Cmd_ok, Click),
            CORVEX_EVENT(frmDesigned, Text_ID, KeyPress),
            CORVEX_EVENT(frmDesigned, Frame1, DblClick),
            CORVEX_EVENT(frmDesigned, Tabs, Click),
        };
        connectEvents(*this, events);
    }

    ControlArray<Frame> Frame1{*this, "Frame1"};
    CommandButton Cmd_ok{*this, "Cmd_ok"};
    TextBox Text_ID{*this, "Text_ID"};
    Label Lbl_value{*this, "Lbl_value"};
    TabControl Tabs{*this, "Tabs"};
    ComboBox Cmb_choice{*this, "Cmb_choice"};
    MenuItem mnuFile{*this, "mnuFile"};
    MenuItem mnuLock{*this, "mnuLock"};

    std::vector<std::string> heard;

    void Form_Load() { heard.emplace_back("Form_Load"); }
    void Form_Unload(int& cancel) {
        heard.emplace_back("Form_Unload");
        cancel = 0;
    }
    void Cmd_ok_Click() { heard.emplace_back("Cmd_ok_Click"); }
    void Text_ID_KeyPress(int& keyAscii) {
        heard.emplace_back("Text_ID_KeyPress");
        keyAscii = 0;
    }
    void Frame1_DblClick(int index) { heard.push_back("Frame1_DblClick:" + std::to_string(index)); }
    void Tabs_Click(int previousTab) {
        heard.push_back("Tabs_Click:" + std::to_string(previousTab));
    }

protected:
    void design() override {
        const DesignRow rows[] = {
            {.name = "frmDesigned",
             .place = {100, 200, 4000, 3000},
             .caption = "設計",
             .flags = NoMaxButton,
             .borderStyle = 1,
             .startUpPosition = 2},
            {.name = "Frame1", .index = 1, .place = {90, 1890, 2595, 2130}, .caption = "EEPROM"},
            {.name = "Frame1", .index = 0, .place = {90, 450, 2580, 1365}, .caption = "PGM"},
            {.name = "Cmd_ok",
             .container = "Frame1(1)",
             .place = {90, 405, 1170, 330},
             .caption = "リード",
             .font = {"ＭＳ ゴシック", 9, true},
             .flags = Default},
            {.name = "Text_ID",
             .container = "Tabs",
             .tab = 2,
             .place = {60, 345, 975, 255},
             .backColor = vbWhite,
             .toolTip = "ID",
             .flags = ImeOff,
             .alignment = vbCenter,
             .maxLength = 4},
            {.name = "Lbl_value",
             .place = {480, 630, 555, 225},
             .caption = "--",
             .backColor = RGB(224, 224, 224),
             .flags = Hidden,
             .alignment = vbCenter,
             .borderStyle = 1},
            {.name = "Tabs",
             .place = {2640, 120, 4215, 2085},
             .caption = "12C/F,16F|16C715|PIC18|    ",
             .tabsPerRow = 2},
            {.name = "Cmb_choice",
             .place = {120, 1200, 2400, 360},
             .flags = Disabled,
             .style = vbComboDropdownList},
            {.name = "mnuFile", .caption = "ﾌｧｲﾙ(&F)"},
            {.name = "mnuLock", .container = "mnuFile", .caption = "連続", .flags = Checked},
        };
        applyDesign(*this, rows);
    }
};

class DesignTable : public ::testing::Test {
protected:
    TestHost host;
    frmDesigned frm{host};
};

TEST_F(DesignTable, RowsReachTheControlsTheyName) {
    EXPECT_EQ(frm.Caption(), "設計");
    EXPECT_EQ(frm.Left(), 100);
    EXPECT_EQ(frm.Height(), 3000);
    EXPECT_EQ(frm.BorderStyle(), 1);
    EXPECT_FALSE(frm.MaxButton());
    EXPECT_TRUE(frm.MinButton());
    EXPECT_EQ(frm.StartUpPosition(), 2);

    // Array elements are made by their rows, in any order.
    ASSERT_TRUE(frm.Frame1.contains(0));
    EXPECT_EQ(frm.Frame1[1].Caption(), "EEPROM");
    EXPECT_EQ(frm.Cmd_ok.Container(), &frm.Frame1[1]);
    EXPECT_EQ(frm.Cmd_ok.Width(), 1170);
    EXPECT_EQ(frm.Cmd_ok.FontName(), "ＭＳ ゴシック");
    EXPECT_TRUE(frm.Cmd_ok.FontBold());
    EXPECT_TRUE(frm.Cmd_ok.Default());

    EXPECT_EQ(frm.Text_ID.Container(), &frm.Tabs);
    EXPECT_EQ(frm.Text_ID.containerTab(), 2);
    EXPECT_EQ(frm.Text_ID.MaxLength(), 4);
    EXPECT_EQ(frm.Text_ID.IMEMode(), vbIMEModeDisable);
    EXPECT_EQ(frm.Text_ID.Alignment(), vbCenter);
    EXPECT_EQ(frm.Text_ID.ToolTipText(), "ID");
    EXPECT_EQ(frm.Text_ID.BackColor(), vbWhite);

    EXPECT_FALSE(frm.Lbl_value.Visible());
    EXPECT_EQ(frm.Lbl_value.BorderStyle(), 1);
    EXPECT_EQ(frm.Lbl_value.Caption(), "--");

    EXPECT_EQ(frm.Tabs.Tabs(), 4);
    EXPECT_EQ(frm.Tabs.TabsPerRow(), 2);
    EXPECT_EQ(frm.Tabs.TabCaption(1), "16C715");
    EXPECT_EQ(frm.Tabs.TabCaption(3), "    ");

    EXPECT_EQ(frm.Cmb_choice.Style(), vbComboDropdownList);
    EXPECT_FALSE(frm.Cmb_choice.Enabled());

    EXPECT_EQ(frm.mnuLock.Container(), &frm.mnuFile);
    EXPECT_TRUE(frm.mnuLock.Checked());
    EXPECT_EQ(frm.menuBar(), std::vector<MenuItem*>{&frm.mnuFile});
}

TEST_F(DesignTable, AReloadStartsFromTheTableAgain) {
    frm.Load();
    frm.Frame1[1].Caption = "changed";
    frm.Text_ID.MaxLength = 0;
    frm.Lbl_value.Visible = true;
    frm.mnuLock.Checked = false;
    frm.Tabs.TabCaption(0) = "x";
    ASSERT_TRUE(frm.Unload());
    frm.Load();
    EXPECT_EQ(frm.Frame1[1].Caption(), "EEPROM");
    EXPECT_EQ(frm.Text_ID.MaxLength(), 4);
    EXPECT_FALSE(frm.Lbl_value.Visible());
    EXPECT_TRUE(frm.mnuLock.Checked());
    EXPECT_EQ(frm.Tabs.TabCaption(0), "12C/F,16F");
    EXPECT_EQ(frm.Frame1.Count(), 2);
}

TEST_F(DesignTable, EventRowsCallTheHandlersOfTheSameName) {
    frm.Show();
    frm.Cmd_ok.press();
    int key = 'a';
    frm.Text_ID.onKeyPress(key);
    frm.Frame1[1].onDblClick();
    frm.Tabs.Tab = 2;
    frm.Unload();
    EXPECT_EQ(frm.heard,
              (std::vector<std::string>{"Form_Load", "Cmd_ok_Click", "Text_ID_KeyPress",
                                        "Frame1_DblClick:1", "Tabs_Click:0", "Form_Unload"}));
    EXPECT_EQ(key, 0); // the handler's answer reaches the control
}

// A window whose tables name what it does not have.
class frmFaulty final : public Form {
public:
    explicit frmFaulty(Host& host) : Form(host, "frmFaulty") {}

    Label Label1{*this, "Label1"};
    ControlArray<Label> Label2{*this, "Label2"};

    void Label2_Click() {} // an array's handler takes the index first
    void Label9_Click() {}

    void applyRows(std::span<const DesignRow> rows) { applyDesign(*this, rows); }
    void connect(std::span<const EventRow<frmFaulty>> rows) { connectEvents(*this, rows); }
};

TEST(DesignTableFaults, NamesTheWindowDoesNotHaveAreReported) {
    TestHost host;
    frmFaulty frm{host};
    const DesignRow unknown[] = {{.name = "Label9", .caption = "x"}};
    EXPECT_THROW(frm.applyRows(unknown), std::logic_error);
    const DesignRow elementOfASingle[] = {{.name = "Label1", .index = 0}};
    EXPECT_THROW(frm.applyRows(elementOfASingle), std::logic_error);
    const DesignRow noContainer[] = {{.name = "Label1", .container = "Frame1"}};
    EXPECT_THROW(frm.applyRows(noContainer), std::logic_error);

    const EventRow<frmFaulty> noControl[] = {CORVEX_EVENT(frmFaulty, Label9, Click)};
    EXPECT_THROW(frm.connect(noControl), std::logic_error);
    const DesignRow element[] = {{.name = "Label2", .index = 3}};
    frm.applyRows(element);
    const EventRow<frmFaulty> withoutIndex[] = {CORVEX_EVENT(frmFaulty, Label2, Click)};
    EXPECT_THROW(frm.connect(withoutIndex), std::logic_error);
}

TEST(DesignTableFaults, AnEventTheKindDoesNotRaiseIsReported) {
    TestHost host;
    frmFaulty frm{host};
    EXPECT_THROW(eventSlot(frm.Label1, Event::Change), std::logic_error);
    EXPECT_THROW(eventSlot(frm.Label1, Event::Load), std::logic_error);
    EXPECT_NO_THROW(eventSlot(frm, Event::Load));
}

} // namespace
} // namespace corvex::forms::test
