// Every event a window connects to a handler is raised by its real Qt widget, as a user raises
// it: a click, a double click, a key, a change typed into a box, the focus moving in or out, a
// list entry or tab page chosen, a menu opened or chosen, the close box, a resize, another
// window activated. Enter and Escape press each window's Default and Cancel button from every
// control that takes the focus, also when the button is never shown, but for the controls that
// take them: a command button with the focus takes Enter, an open drop-down list both keys.
//
// The table gives how a user raises each event of each control kind the windows wire. A wired
// event of a kind the table does not know fails, so that no handler is left dead in the running
// program while the tests of the window model, which press the model, pass.

#include "gui/FormWindow.h"
#include "gui/QtTestSupport.h"
#include "gui/TabView.h"

#include "forms/ComboBox.h"
#include "forms/EventRow.h"
#include "forms/FlexGrid.h"
#include "forms/OptionButton.h"
#include "forms/TabControl.h"
#include "forms/TextBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvex::gui::test {
namespace {

using forms::Event;
using forms::Kind;

// One wired event of a window while the walk raises it.
struct Target {
    FormWindow& window;
    forms::Control& control;
    QWidget* widget; // the window itself for its own events; nullptr for a menu item
};

void key(QWidget& widget, int qtKey, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&widget, &release);
}

void activate(QWidget& window) {
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    processEvents();
}

// Another control of the window takes the focus, as a user tabs to it.
void focusElsewhere(Target& t) {
    for (const forms::Control* other : t.window.form().controls()) {
        QWidget* widget = t.window.widgetOf(*other);
        if (other == &t.control || widget == nullptr || !other->usable() || !widget->isVisible() ||
            !widget->isEnabled() || (widget->focusPolicy() & Qt::TabFocus) != Qt::TabFocus ||
            t.widget->isAncestorOf(widget) || widget->isAncestorOf(t.widget))
            continue;
        widget->setFocus(Qt::TabFocusReason);
        processEvents();
        return;
    }
    throw std::logic_error("no other control of the window takes the focus");
}

void focusIt(Target& t) {
    t.widget->setFocus(Qt::TabFocusReason);
}

// Where a user clicks a control: on the caption of a check box or option button, which
// takes no click beside it; in the middle of the others.
QPoint clickPoint(QWidget& widget) {
    auto* button = qobject_cast<QAbstractButton*>(&widget);
    const bool check = qobject_cast<QCheckBox*>(&widget) != nullptr;
    if (!check && qobject_cast<QRadioButton*>(&widget) == nullptr)
        return widget.rect().center();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return widget.style()
        ->subElementRect(check ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect,
                         &option, &widget)
        .center();
}

void clickIt(Target& t) {
    click(*t.widget, clickPoint(*t.widget));
}

void doubleClickIt(Target& t) {
    doubleClick(*t.widget, t.widget->rect().center());
}

void typeKey(Target& t) {
    typeText(*t.widget, QStringLiteral("1"));
}

void keyDown(Target& t) {
    key(*t.widget, Qt::Key_Down);
}

// An empty box the user can type into.
void emptyBox(Target& t) {
    auto& box = static_cast<forms::TextBox&>(t.control);
    box.Locked = false;
    box.Text = "";
}

void unselectOption(Target& t) {
    static_cast<forms::OptionButton&>(t.control).Value = false;
}

// A list of two entries or more, the first one chosen.
void firstEntry(Target& t) {
    auto& combo = static_cast<forms::ComboBox&>(t.control);
    while (combo.ListCount() < 2)
        combo.AddItem("entry " + std::to_string(combo.ListCount()));
    combo.ListIndex = 0;
}

// Two rows and a column below and beside the fixed ones.
void cellsToClick(Target& t) {
    auto& grid = static_cast<forms::FlexGrid&>(t.control);
    grid.Rows = std::max(grid.Rows(), grid.FixedRows() + 2);
    grid.Cols = std::max(grid.Cols(), grid.FixedCols() + 1);
}

// A click on a cell below the fixed rows other than the current one.
void clickCell(Target& t) {
    auto& grid = static_cast<forms::FlexGrid&>(t.control);
    auto& table = static_cast<QTableWidget&>(*t.widget);
    int row = std::max(grid.TopRow(), grid.FixedRows());
    const int col = grid.FixedCols();
    if (row == grid.Row() && col == grid.Col())
        ++row;
    click(*table.viewport(), table.visualRect(table.model()->index(row, col)).center());
}

// A click on a tab other than the current one.
void chooseTab(Target& t) {
    auto& tabs = static_cast<forms::TabControl&>(t.control);
    const auto& surface = static_cast<TabSurface&>(*t.widget);
    const auto rects = surface.tabRects();
    for (int tab = 0; tab < tabs.Tabs(); ++tab) {
        if (tab == tabs.Tab() || rects[static_cast<std::size_t>(tab)].isEmpty())
            continue;
        tabs.TabEnabled(tab) = true;
        click(*t.widget, rects[static_cast<std::size_t>(tab)].center());
        return;
    }
    throw std::logic_error("no other tab to choose");
}

// A menu opened, or its entry chosen.
void chooseMenu(Target& t) {
    QAction* action = t.window.actionOf(t.control);
    if (QMenu* menu = action->menu()) {
        menu->popup(QPoint());
        processEvents();
        menu->hide();
        return;
    }
    action->trigger();
}

// The window shown again after an earlier close.
void loaded(Target& t) {
    if (!t.window.form().Loaded())
        t.window.form().Show();
}

void closeBox(Target& t) {
    t.window.close();
}

void resizeIt(Target& t) {
    t.window.resize(t.window.size() + QSize(30, 30));
}

// Another window becomes the active one.
void deactivate(Target&) {
    QWidget other;
    other.show();
    activate(other);
}

// The user's action that raises an event, after what the control must hold for it.
struct Way {
    Kind kind;
    Event event;
    void (*raise)(Target&);             // nullptr: the program raises it itself
    void (*prepare)(Target&) = nullptr; // its own events do not count
};

// How a user raises each event the windows wire, by control kind.
const Way ways[] = {
    {Kind::Form, Event::Load, nullptr}, // Show() loads the window
    {Kind::Form, Event::QueryUnload, closeBox, loaded},
    {Kind::Form, Event::Unload, closeBox, loaded},
    {Kind::Form, Event::Resize, resizeIt},
    {Kind::Form, Event::LostFocus, deactivate},
    {Kind::CommandButton, Event::Click, clickIt},
    {Kind::CommandButton, Event::GotFocus, focusIt, focusElsewhere},
    {Kind::CommandButton, Event::KeyPress, typeKey},
    {Kind::TextBox, Event::Click, clickIt},
    {Kind::TextBox, Event::Change, typeKey, emptyBox},
    {Kind::TextBox, Event::GotFocus, focusIt, focusElsewhere},
    {Kind::TextBox, Event::LostFocus, focusElsewhere, focusIt},
    {Kind::TextBox, Event::KeyPress, typeKey},
    {Kind::ComboBox, Event::Click, keyDown, firstEntry},
    {Kind::ComboBox, Event::GotFocus, focusIt, focusElsewhere},
    {Kind::ComboBox, Event::KeyDown, keyDown},
    {Kind::ComboBox, Event::KeyPress, typeKey},
    {Kind::CheckBox, Event::Click, clickIt},
    {Kind::CheckBox, Event::GotFocus, focusIt, focusElsewhere},
    {Kind::OptionButton, Event::Click, clickIt, unselectOption},
    {Kind::Label, Event::Click, clickIt},
    {Kind::Label, Event::DblClick, doubleClickIt},
    {Kind::PictureBox, Event::Click, clickIt},
    {Kind::FlexGrid, Event::Click, clickCell, cellsToClick},
    {Kind::FlexGrid, Event::RowColChange, clickCell, cellsToClick},
    {Kind::FlexGrid, Event::KeyDown, keyDown},
    {Kind::RichTextBox, Event::GotFocus, focusIt, focusElsewhere},
    {Kind::TabControl, Event::Click, chooseTab},
    {Kind::Menu, Event::Click, chooseMenu},
};

const Way* wayOf(Kind kind, Event event) {
    for (const Way& way : ways)
        if (way.kind == kind && way.event == event)
            return &way;
    return nullptr;
}

struct Wired {
    forms::Control* control;
    Event event;
};

// The calls of the handlers it replaces with a count, so that raising an event runs none of
// the program's work. It outlives the windows, whose handlers count into it until they go.
class Counts {
public:
    // The wired events of form and its controls, each handler replaced by its count.
    std::vector<Wired> countWired(forms::Form& form) {
        std::vector<forms::Control*> all{&form};
        all.insert(all.end(), form.controls().begin(), form.controls().end());
        std::vector<Wired> wired;
        for (forms::Control* control : all)
            for (int e = 0; e <= static_cast<int>(Event::Resize); ++e)
                if (count(*control, static_cast<Event>(e)))
                    wired.push_back({control, static_cast<Event>(e)});
        return wired;
    }
    int calls(const forms::Control& control, Event event) const {
        return counts_.at({&control, event});
    }

private:
    bool count(forms::Control& control, Event event) {
        forms::EventSlot slot;
        try {
            slot = forms::eventSlot(control, event);
        } catch (const std::logic_error&) {
            return false; // the kind has no such event
        }
        return std::visit(
            [&](auto* handler) {
                if (!*handler)
                    return false;
                int& n = counts_[{&control, event}];
                *handler = [&n](auto&&...) { ++n; };
                return true;
            },
            slot);
    }

    std::map<std::pair<const forms::Control*, Event>, int> counts_;
};

// The control can be used: it and its containers are shown and enabled, on their page.
void makeUsable(forms::Control& control) {
    for (forms::Control* c = &control; c != nullptr; c = c->Container()) {
        c->Visible = true;
        c->Enabled = true;
        if (forms::Control* container = c->Container();
            container != nullptr && container->kind() == Kind::TabControl) {
            auto& tabs = static_cast<forms::TabControl&>(*container);
            tabs.TabVisible(c->containerTab()) = true;
            tabs.Tab = c->containerTab();
        }
    }
    control.form().Enabled = true;
}

class WiredEvents : public ::testing::Test {
protected:
    Counts counted; // before the App, which it outlives
    QtTestApp qt;

    FormWindow& shown(forms::Form& form) {
        form.Show();
        processEvents();
        FormWindow& window = qt.host().window(form);
        activate(window);
        return window;
    }
};

TEST_F(WiredEvents, EachIsRaisedByItsWidget) {
    std::vector<std::string> dead;
    int raised = 0;
    for (forms::Form* form : qt.app().windows()) {
        FormWindow& window = shown(*form);
        // The window's own events last, and last of all those of its close box, which
        // unloads it.
        std::vector<Wired> wired = counted.countWired(*form);
        std::ranges::stable_sort(wired, {}, [form](const Wired& w) {
            return w.control != form ? 0 : wayOf(Kind::Form, w.event)->raise == closeBox ? 2 : 1;
        });
        for (const Wired& w : wired) {
            const std::string name =
                form->Name() + "." + forms::handlerName(w.control->displayName(), w.event);
            const Way* way = wayOf(w.control->kind(), w.event);
            if (way == nullptr) {
                dead.push_back(name + ": the table has no way to raise it");
                continue;
            }
            if (way->raise == nullptr)
                continue;
            if (w.control != form)
                makeUsable(*w.control);
            processEvents();
            QWidget* widget = w.control == form ? &window : window.widgetOf(*w.control);
            if (widget == nullptr && w.control->kind() != Kind::Menu) {
                dead.push_back(name + ": the control has no widget");
                continue;
            }
            activate(window);
            Target target{window, *w.control, widget};
            int before = 0;
            try {
                if (way->prepare != nullptr)
                    way->prepare(target);
                processEvents();
                before = counted.calls(*w.control, w.event);
                way->raise(target);
            } catch (const std::logic_error& e) {
                dead.push_back(name + ": " + e.what());
                continue;
            }
            processEvents();
            if (counted.calls(*w.control, w.event) == before)
                dead.push_back(name + " is not raised by its widget");
            else
                ++raised;
        }
    }
    EXPECT_TRUE(dead.empty()) << ::testing::PrintToString(dead);
    EXPECT_GT(raised, 180);
}

// Who takes Enter or Escape, by the control that has the focus and what is open on it.
enum class Taker {
    WindowButton,  // the window's Default (Enter) or Cancel (Escape) button
    FocusedButton, // the command button with the focus, for Enter
    List,          // the open list of a drop-down list: Enter chooses, Escape closes it
};

struct KeyCase {
    const char* name;
    Qt::Key key;
    // Whether the case is one of the control with the focus while the window's button waits
    // for the key.
    bool (*from)(const forms::Control& focused, const forms::CommandButton& button);
    Taker taker;
};

bool notAnotherButton(const forms::Control& focused, const forms::CommandButton& button) {
    return focused.kind() != Kind::CommandButton || &focused == &button;
}
bool anyControl(const forms::Control&, const forms::CommandButton&) {
    return true;
}
bool anotherButton(const forms::Control& focused, const forms::CommandButton& button) {
    return !notAnotherButton(focused, button);
}
bool aList(const forms::Control& focused, const forms::CommandButton&) {
    return focused.kind() == Kind::ComboBox;
}

const KeyCase kKeyCases[] = {
    {"Enter", Qt::Key_Return, notAnotherButton, Taker::WindowButton},
    {"Escape", Qt::Key_Escape, anyControl, Taker::WindowButton},
    {"Enter on another button", Qt::Key_Return, anotherButton, Taker::FocusedButton},
    {"Enter in the open list", Qt::Key_Return, aList, Taker::List},
    {"Escape in the open list", Qt::Key_Escape, aList, Taker::List},
};

// The clicks a control's wired Click handler counted; 0 for a control without one.
int clicks(const Counts& counted, const forms::Control& control) {
    return control.kind() == Kind::CommandButton &&
                   static_cast<const forms::CommandButton&>(control).onClick
               ? counted.calls(control, Event::Click)
               : 0;
}

// The key pressed in the open list of a drop-down list of two entries or more, the first one
// chosen, after Down has highlighted the second one; what went wrong, or "" when the list
// took the key: it closed, with the second entry chosen for Enter and the first one kept for
// Escape.
std::string pressInTheList(Target target, Qt::Key qtKey) {
    forms::Control& control = target.control;
    QWidget& widget = *target.widget;
    firstEntry(target);
    auto& box = static_cast<QComboBox&>(widget);
    box.showPopup();
    processEvents();
    QWidget& list = *box.view();
    if (!list.isVisible())
        return "the list did not open";
    key(list, Qt::Key_Down);
    key(list, qtKey);
    processEvents();
    const int chosen = static_cast<forms::ComboBox&>(control).ListIndex();
    if (list.isVisible())
        return "the list stayed open";
    if (chosen != (qtKey == Qt::Key_Return ? 1 : 0))
        return "entry " + std::to_string(chosen) + " chosen";
    return "";
}

// Enter and Escape reach the Default and Cancel button from each control that can have the
// focus, with the window as designed: a button never shown still takes its key. A command
// button with the focus takes Enter itself, and an open drop-down list both keys.
TEST_F(WiredEvents, EnterAndEscapePressTheDefaultAndCancelButtons) {
    std::vector<std::string> missed;
    int pressed = 0;
    std::map<std::string, int> seen;
    for (forms::Form* form : qt.app().windows()) {
        FormWindow& window = shown(*form);
        counted.countWired(*form);
        for (forms::Control* control : form->controls()) {
            if (control->kind() != Kind::CommandButton)
                continue;
            const auto& button = static_cast<const forms::CommandButton&>(*control);
            for (const KeyCase& c : kKeyCases) {
                if (!(c.key == Qt::Key_Return ? button.Default() : button.Cancel()))
                    continue;
                const std::string name =
                    form->Name() + "." + button.displayName() + " (" + c.name + ")";
                if (!button.onClick) {
                    missed.push_back(name + " has no Click handler");
                    continue;
                }
                std::vector<std::pair<forms::Control*, QWidget*>> sources;
                for (forms::Control* from : form->controls()) {
                    QWidget* widget = window.widgetOf(*from);
                    if (widget != nullptr && from->usable() && widget->isVisible() &&
                        (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
                        c.from(*from, button))
                        sources.emplace_back(from, widget);
                }
                // Nothing takes the focus: the window has it.
                if (sources.empty() && c.taker == Taker::WindowButton)
                    sources.emplace_back(form, &window);
                for (const auto& [from, widget] : sources) {
                    const std::string where = name + " from " + from->displayName();
                    activate(window);
                    widget->setFocus(Qt::TabFocusReason);
                    processEvents();
                    const int before = counted.calls(button, Event::Click);
                    const int focusedBefore = clicks(counted, *from);
                    std::string wrong;
                    if (c.taker == Taker::List) {
                        wrong = pressInTheList({window, *from, widget}, c.key);
                    } else {
                        key(*widget, c.key);
                        processEvents();
                    }
                    const int buttonClicks = counted.calls(button, Event::Click) - before;
                    const int focusedClicks = clicks(counted, *from) - focusedBefore;
                    switch (c.taker) {
                    case Taker::WindowButton:
                        if (buttonClicks != 1)
                            wrong = std::to_string(buttonClicks) + " clicks";
                        break;
                    case Taker::FocusedButton:
                        if (buttonClicks != 0 || focusedClicks != 1)
                            wrong = std::to_string(buttonClicks) + " clicks of the window's, " +
                                    std::to_string(focusedClicks) + " of the focused button";
                        break;
                    case Taker::List:
                        if (buttonClicks != 0)
                            wrong = std::to_string(buttonClicks) + " clicks";
                        break;
                    }
                    if (wrong.empty()) {
                        ++pressed;
                        ++seen[c.name];
                    } else {
                        missed.push_back(where + ": " + wrong);
                    }
                }
            }
        }
    }
    EXPECT_TRUE(missed.empty()) << ::testing::PrintToString(missed);
    EXPECT_GT(pressed, 50);
    // Each case is met in the windows: the overwrite question's はい, the device chooser's list.
    for (const KeyCase& c : kKeyCases)
        EXPECT_GT(seen[c.name], 0) << c.name;
}

} // namespace
} // namespace corvex::gui::test
