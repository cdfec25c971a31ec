// The renderer on a window of every control kind: option groups, grids, editable combo
// boxes, drawings, shapes, containers and tab pages, and a window loaded again after an
// unload.

#include "forms/TestForm.h"
#include "gui/FormWindow.h"
#include "gui/QtTestSupport.h"
#include "gui/Twips.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace corvex::gui::test {
namespace {

// The grid, picture, shape, frame and options get fixed places in a 6000-twip window. The window
// is shown and its events run before each test, so every control already has its widget. The
// destructor closes all windows, so none is left for the next test.
class RendererTest : public ::testing::Test {
protected:
    RendererTest() {
        form.Move(0, 0, 6000, 6000);
        form.Grid.Move(120, 2000, 3000, 1500);
        form.Grid.Rows = 4;
        form.Grid.Cols = 3;
        form.Picture.Move(3300, 120, 1500, 1500);
        form.Shape1.Move(3300, 2000, 600, 600);
        form.Frame1.Move(120, 600, 2400, 1200);
        // The options stand 300 twips apart inside the frame, with captions x0, x1, and so on.
        form.Option_x.each([](int i, forms::OptionButton& o) {
            o.Move(120, 240 + i * 300, 1500, 255);
            o.Caption = "x" + std::to_string(i);
        });
        form.Show();
        processEvents();
    }
    ~RendererTest() override { host.closeAll(); }

    FormWindow& window() { return host.window(form); }
    // W must be the Qt class the renderer made for the control, or qobject_cast yields null.
    template <class W> W& widget(const forms::Control& control) {
        return *qobject_cast<W*>(window().widgetOf(control));
    }

    QtHost host{"Corvex Writer"};
    forms::test::TestForm form{host};
};

// Option 1's widget is a child of the frame's group box. After clicks on 2 and then 0, only 0 is
// set, in the model and on screen, and each click raises its own Click.
TEST_F(RendererTest, OptionButtonsInAFrameAreOneGroupKeptByTheModel) {
    EXPECT_EQ(window().widgetOf(form.Option_x[1])->parentWidget(), window().widgetOf(form.Frame1));
    EXPECT_EQ(widget<QGroupBox>(form.Frame1).title(), QStringLiteral("Group"));
    widget<QAbstractButton>(form.Option_x[2]).click();
    widget<QAbstractButton>(form.Option_x[0]).click();
    EXPECT_TRUE(form.Option_x[0].Value());
    EXPECT_FALSE(form.Option_x[2].Value());
    EXPECT_TRUE(widget<QAbstractButton>(form.Option_x[0]).isChecked());
    EXPECT_FALSE(widget<QAbstractButton>(form.Option_x[2]).isChecked());
    EXPECT_EQ(form.events,
              (std::vector<std::string>{"Form_Load", "Option_x_Click:2", "Option_x_Click:0"}));
}

// An arrow key on an option chooses the next (down, right) or previous (up, left) option of the
// group that can be used, round the group's end, with the focus and the Click of a click; the
// option outside the frame is another group.
TEST_F(RendererTest, ArrowKeysChooseTheNeighbouringOptionOfTheGroup) {
    // Worked cases: left on option 0 wraps to option 2. Down on 0 with option 1 disabled skips to
    // 2. Shift does not stop the move.
    struct Case {
        const char* name;
        int from;
        Qt::Key key;
        int disabled; // an option of the group that cannot be used, or -1
        int chosen;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    const Case cases[] = {
        {"down on the first", 0, Qt::Key_Down, -1, 1},
        {"right on the first", 0, Qt::Key_Right, -1, 1},
        {"up on the second", 1, Qt::Key_Up, -1, 0},
        {"left on the first, round the end", 0, Qt::Key_Left, -1, 2},
        {"down on the last, round the end", 2, Qt::Key_Down, -1, 0},
        {"down past a disabled option", 0, Qt::Key_Down, 1, 2},
        {"shift and down", 0, Qt::Key_Down, -1, 1, Qt::ShiftModifier},
    };
    // The window must be active for SetFocus to give a widget the focus.
    QApplication::setActiveWindow(&window());
    for (const Case& c : cases) {
        // Every case sets all the options' Enabled again, so a disabled option does not carry into
        // the next case.
        form.Option_x.each([&](int i, forms::OptionButton& o) { o.Enabled = i != c.disabled; });
        form.Option_x[c.from].Value = true;
        form.Option_x[c.from].SetFocus();
        // The keyboard-focus flag is cleared here, so the check below proves the arrow key set it,
        // not SetFocus or an earlier case.
        window().setAttribute(Qt::WA_KeyboardFocusChange, false);
        processEvents();
        // Cleared after the setup, so only the arrow key's Click is left to compare.
        form.events.clear();
        QKeyEvent arrow(QEvent::KeyPress, c.key, c.modifiers);
        QCoreApplication::sendEvent(window().widgetOf(form.Option_x[c.from]), &arrow);
        processEvents();
        // Exactly the chosen option must be set, in both the model and the widget.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(form.Option_x[i].Value(), i == c.chosen) << c.name << ": " << i;
            EXPECT_EQ(widget<QAbstractButton>(form.Option_x[i]).isChecked(), i == c.chosen)
                << c.name << ": " << i;
        }
        EXPECT_EQ(form.ActiveControl(), &form.Option_x[c.chosen]) << c.name;
        EXPECT_TRUE(window().widgetOf(form.Option_x[c.chosen])->hasFocus()) << c.name;
        // Keyboard use: the focus frame is drawn, as after Tab.
        QStyleOptionButton drawn;
        drawn.initFrom(window().widgetOf(form.Option_x[c.chosen]));
        EXPECT_TRUE(drawn.state.testFlag(QStyle::State_KeyboardFocusChange)) << c.name;
        EXPECT_EQ(form.events,
                  (std::vector<std::string>{"Option_x_Click:" + std::to_string(c.chosen)}))
            << c.name;
    }
}

// CellBackColor colours the current cell, here (2, 2), since Row and Col were set just before. The
// test expects a column width of 1500 twips to come out as 100 pixels.
TEST_F(RendererTest, GridShowsCellsAndAClickMovesTheCurrentCell) {
    form.Grid.TextMatrix(0, 1) = "Name";
    form.Grid.TextMatrix(2, 2) = "ON";
    form.Grid.Row = 2;
    form.Grid.Col = 2;
    form.Grid.CellBackColor = forms::RGB(255, 0, 0);
    form.Grid.ColWidth(1) = 1500;
    auto& table = widget<QTableWidget>(form.Grid);
    EXPECT_EQ(table.rowCount(), 4);
    EXPECT_EQ(table.columnCount(), 3);
    EXPECT_EQ(table.item(0, 1)->text(), QStringLiteral("Name"));
    EXPECT_EQ(table.item(2, 2)->background().color(), QColor(Qt::red));
    EXPECT_EQ(table.columnWidth(1), 100);
    EXPECT_EQ(table.currentRow(), 2);

    form.events.clear();
    int clicks = 0;
    form.Grid.onClick = [&] { ++clicks; };
    // A real click on cell (3, 1) moves Row and Col and raises one Click. RowColChange comes
    // before the other events of the click.
    const QRect cell = table.visualItemRect(table.item(3, 1));
    click(*table.viewport(), cell.center());
    EXPECT_EQ(form.Grid.Row(), 3);
    EXPECT_EQ(form.Grid.Col(), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(form.events.empty());
    EXPECT_EQ(form.events.front(), "Grid_RowColChange");
    // A press on the fixed row keeps the current row.
    click(*table.viewport(), table.visualItemRect(table.item(0, 2)).center());
    EXPECT_EQ(form.Grid.Row(), 3);
    EXPECT_EQ(form.Grid.Col(), 2);
}

// Keys typed into the line edit update Text and raise Change. Writing Text updates the combo box's
// text.
TEST_F(RendererTest, EditableComboBoxTypesIntoTheModel) {
    form.Combo_edit.AddItem("4MHz");
    auto& combo = widget<QComboBox>(form.Combo_edit);
    ASSERT_TRUE(combo.isEditable());
    typeText(*combo.lineEdit(), QStringLiteral("20"));
    EXPECT_EQ(form.Combo_edit.Text(), "20");
    EXPECT_EQ(form.events.back(), "Combo_edit_Change");
    form.Combo_edit.Text = "8MHz";
    EXPECT_EQ(combo.currentText(), QStringLiteral("8MHz"));
}

// Setting key to 0 in KeyPress drops the character, so typing 4x8 leaves 48. The focus given once
// raises one GotFocus.
TEST_F(RendererTest, EditableComboBoxGetsFocusAndKeys) {
    int got = 0;
    form.Combo_edit.onGotFocus = [&] { ++got; };
    form.Combo_edit.onKeyPress = [](int& key) {
        if (key == 'x')
            key = 0;
    };
    auto& combo = widget<QComboBox>(form.Combo_edit);
    QApplication::setActiveWindow(&window());
    combo.setFocus();
    processEvents();
    EXPECT_EQ(got, 1);
    typeText(combo, QStringLiteral("4x8"));
    EXPECT_EQ(form.Combo_edit.Text(), "48");
}

// Choosing the same entry twice raises Click twice. After item 0 is removed, the entry that was
// second comes first.
TEST_F(RendererTest, DropDownListChoiceRaisesClickEvenForTheSameEntry) {
    auto& combo = widget<QComboBox>(form.Combo_list);
    EXPECT_FALSE(combo.isEditable());
    EXPECT_EQ(combo.count(), 3);
    emit combo.activated(2);
    emit combo.activated(2);
    EXPECT_EQ(form.events, (std::vector<std::string>{"Form_Load", "Combo_list_Click:PIC18F4550",
                                                     "Combo_list_Click:PIC18F4550"}));
    form.Combo_list.RemoveItem(0);
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("PIC16F877A"));
}

// With no border, the picture's pixels start at its own corner. The box fills 0 to 600 twips, so a
// point at 300 twips is blue and one at 1200 shows the white background. Cls brings back the
// background.
TEST_F(RendererTest, PictureBoxDrawsItsLinesAndBoxes) {
    form.Picture.BorderStyle = 0;
    form.Picture.BackColor = forms::vbWhite;
    form.Picture.Line(0, 0, 600, 600, forms::vbBlue, forms::LineKind::FilledBox);
    const QImage image = window().widgetOf(form.Picture)->grab().toImage();
    EXPECT_EQ(image.pixelColor(px(300), px(300)), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(px(1200), px(1200)), QColor(Qt::white));
    form.Picture.Cls();
    const QImage cleared = window().widgetOf(form.Picture)->grab().toImage();
    EXPECT_EQ(cleared.pixelColor(px(300), px(300)), QColor(Qt::white));
}

// The shape lets mouse events pass to whatever lies under it, and its middle shows the fill
// colour.
TEST_F(RendererTest, ShapeIsFilledWithItsColourAndLetsClicksThrough) {
    form.Shape1.FillStyle = forms::vbFSSolid;
    form.Shape1.FillColor = forms::vbGreen;
    QWidget* shape = window().widgetOf(form.Shape1);
    EXPECT_TRUE(shape->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QImage image = shape->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::green));
}

// The widget spans both end points, hence the +1 pixel. The line is horizontal, so it lies on the
// image's top row. A new X2 resizes the widget at once, with no event processing.
TEST_F(RendererTest, LineCoversItsEndPointsAndDrawsInItsColour) {
    auto& line = form.Line1[0];
    line.BorderColor = forms::vbRed;
    line.X1 = 300;
    line.Y1 = 1500;
    line.X2 = 1800;
    line.Y2 = 1500;
    processEvents();
    QWidget* widget = window().widgetOf(line);
    EXPECT_EQ(widget->geometry().left(), px(300));
    EXPECT_EQ(widget->geometry().width(), px(1800) - px(300) + 1);
    EXPECT_TRUE(widget->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QImage image = widget->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() / 2, 0), QColor(Qt::red));
    line.X2 = 900; // a moved end point moves the widget with it
    EXPECT_EQ(widget->geometry().width(), px(900) - px(300) + 1);
}

// Panels are numbered from 1, so panel 1 is label 0. Setting PanelCount to 2 drops the third
// label.
TEST_F(RendererTest, StatusBarShowsItsPanelsAndFollowsTheirTexts) {
    auto& bar = form.sbStatusBar;
    bar.Move(0, 5400, 6000, 300);
    bar.Panels(1).Width = 1500;
    bar.Panels(2).Text = "0x0010";
    processEvents();
    auto labels = window().widgetOf(bar)->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(labels[1]->text(), QStringLiteral("0x0010"));
    EXPECT_EQ(labels[0]->width(), px(1500));
    bar.Panels(3).Text = "書込み";
    EXPECT_EQ(labels[2]->text(), QStringLiteral("書込み"));
    bar.PanelCount = 2;
    EXPECT_EQ(window().widgetOf(bar)->findChildren<QLabel*>().size(), 2);
}

// A control put on page 1 of the tabs becomes a child of the tab widget. It shows only while page
// 1 is the current tab, and its own Visible still hides it there.
TEST_F(RendererTest, ControlsOfATabPageShowWithTheirPage) {
    form.Tabs.Move(120, 3600, 3000, 1500);
    form.Label_title.setContainer(form.Tabs, 1);
    QWidget* label = window().widgetOf(form.Label_title);
    EXPECT_EQ(label->parentWidget(), window().widgetOf(form.Tabs));
    EXPECT_TRUE(label->isHidden());
    form.Tabs.Tab = 1;
    EXPECT_FALSE(label->isHidden());
    form.Label_title.Visible = false;
    EXPECT_TRUE(label->isHidden());
}

// After an unload, the next Show loads the design again. The caption written and the list cleared
// before the unload are gone.
TEST_F(RendererTest, WindowLoadedAgainShowsItsDesign) {
    form.Label_title.Caption = "changed";
    form.Combo_list.Clear();
    ASSERT_TRUE(form.Unload());
    EXPECT_FALSE(window().isVisible());
    form.Show();
    processEvents();
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(widget<QLabel>(form.Label_title).text(), QStringLiteral("Title"));
    EXPECT_EQ(widget<QComboBox>(form.Combo_list).count(), 3);
}

// The caption's & is kept in the action's text. A disabled menu entry disables its action.
TEST_F(RendererTest, MenuEntryAndSeparator) {
    QAction* open = window().actionOf(form.mnuOpen);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), QStringLiteral("&Open"));
    EXPECT_TRUE(window().actionOf(form.mnuBar)->isSeparator());
    open->trigger();
    EXPECT_EQ(form.events.back(), "mnuOpen_Click");
    // A disabled window's menu does nothing: the model ignores the press.
    form.mnuOpen.Enabled = false;
    EXPECT_FALSE(open->isEnabled());
}

// TabStop false keeps focus by click but takes the widget out of Tab. TabIndex 1 and 2 put the
// button next in the chain.
TEST_F(RendererTest, TabStopAndTabIndexSteerTheKeyboardFocus) {
    QWidget* text = window().widgetOf(form.Text_name);
    QWidget* button = window().widgetOf(form.Command_ok);
    EXPECT_EQ(text->focusPolicy(), Qt::StrongFocus);
    form.Text_name.TabStop = false;
    EXPECT_EQ(text->focusPolicy(), Qt::ClickFocus);
    form.Text_name.TabIndex = 1;
    form.Command_ok.TabIndex = 2;
    // The next widget Tab reaches from the text box is the button.
    QWidget* next = text->nextInFocusChain();
    // Widgets that Tab skips are passed over. The loop also ends if the chain comes back round to
    // the text box.
    while (next != text && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    EXPECT_EQ(next, button);
}

// Focus given after Load but before the window is shown is applied once the window opens and is
// active.
TEST(RendererFocusTest, FocusGivenBeforeTheWindowIsMadeHoldsWhenItOpens) {
    QtHost host{"Corvex Writer"};
    forms::test::TestForm form(host);
    form.Load();
    form.Text_name.SetFocus();
    form.Show();
    QApplication::setActiveWindow(&host.window(form));
    processEvents();
    EXPECT_TRUE(host.window(form).widgetOf(form.Text_name)->hasFocus());
    host.closeAll();
}

// A click on a command button gives it the focus before its Click, with a picture too, so the
// control that had the focus hears of it first.
TEST(RendererFocusTest, AClickOnACommandButtonTakesTheFocus) {
    // Each round uses its own host and form: one with no picture, one with a picture.
    for (const char* picture : {"", "open"}) {
        QtHost host{"Corvex Writer"};
        forms::test::TestForm form(host);
        form.Load();
        form.Command_ok.Picture = picture;
        form.Command_ok.Move(120, 600, 1200, 600);
        form.Text_name.Move(120, 120, 1200, 300);
        form.Show();
        QApplication::setActiveWindow(&host.window(form));
        form.Text_name.SetFocus();
        processEvents();
        std::vector<std::string> order;
        form.Text_name.onLostFocus = [&] { order.push_back("Text_name_LostFocus"); };
        form.Command_ok.onClick = [&] { order.push_back("Command_ok_Click"); };
        QWidget& button = *host.window(form).widgetOf(form.Command_ok);
        click(button, button.rect().center());
        EXPECT_EQ(order, (std::vector<std::string>{"Text_name_LostFocus", "Command_ok_Click"}))
            << "picture \"" << picture << "\"";
        EXPECT_EQ(form.ActiveControl(), &form.Command_ok) << "picture \"" << picture << "\"";
        host.closeAll();
    }
}

// With Cancel set, Escape in the text box clicks Command_ok.
TEST_F(RendererTest, EscapePressesTheCancelButton) {
    form.Command_ok.Cancel = true;
    window().activateWindow();
    QWidget* text = window().widgetOf(form.Text_name);
    text->setFocus();
    processEvents();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(text, &escape);
    EXPECT_EQ(form.events.back(), "Command_ok_Click");
}

// Both Return and the keypad Enter are tried. A key does nothing while Default is false and clicks
// the button once Default is true. The events are cleared for each key, so the count sees only
// that key's presses.
TEST_F(RendererTest, EnterPressesTheDefaultButton) {
    window().activateWindow();
    QWidget* text = window().widgetOf(form.Text_name);
    text->setFocus();
    processEvents();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        form.events.clear();
        form.Command_ok.Default = false;
        QKeyEvent enter(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(text, &enter);
        EXPECT_EQ(std::ranges::count(form.events, "Command_ok_Click"), 0);
        form.Command_ok.Default = true;
        QKeyEvent again(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(text, &again);
        EXPECT_EQ(form.events.back(), "Command_ok_Click");
    }
}

// Writing Visible does not show the window at once. It is visible once the pending events have
// run.
TEST_F(RendererTest, WindowMadeVisibleByAWriteAppearsWhenTheProgramYields) {
    form.Hide();
    EXPECT_FALSE(window().isVisible());
    form.Visible = true;
    processEvents();
    EXPECT_TRUE(window().isVisible());
}

} // namespace
} // namespace corvex::gui::test
