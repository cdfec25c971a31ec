// The overwrite question drawn by Qt: Enter answers with the button that has the focus, as the
// window's buttons take it (はい while it has the focus, though キャンセル is the Default
// button), and that button is the one drawn as the default, also while the window lies behind
// another and its focus moves there (so do the main window's focus and look, through its views'
// redraws and the operation lock); asked again in the same session (its design applied anew after
// the first answer unloaded it), its window is on the screen every time and opens on はい
// whatever the last answer was.

#include "app/App.h"
#include "core/ops/BufferViews.h"
#include "core/ops/ControlLock.h"
#include "gui/FormWindow.h"
#include "gui/QtTestSupport.h"
#include "run/OverwriteQuestion.h"
#include "ui/windows/frmHint.h"
#include "ui/windows/frmMain.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace corvex::gui::test {

TEST(OverwriteQuestionWindowTest, EnterAnswersWithTheFocusedButton) {
    QtTestApp qt;
    App& app = qt.app();
    auto& question = app.frmHint();
    question.Show();
    FormWindow& window = qt.host().window(question);
    window.activateWindow();
    auto* yes = qobject_cast<QPushButton*>(window.widgetOf(question.cmdOK));
    auto* cancel = qobject_cast<QPushButton*>(window.widgetOf(question.cmdCancel));
    ASSERT_TRUE(yes != nullptr && cancel != nullptr);
    cancel->setFocus();
    processEvents();
    EXPECT_TRUE(cancel->isDefault());
    EXPECT_FALSE(yes->isDefault());
    yes->setFocus();
    processEvents();
    EXPECT_TRUE(yes->isDefault());
    EXPECT_FALSE(cancel->isDefault());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(yes, &enter);
    EXPECT_EQ(app.run.control.Dialog_Answer, 1);
    EXPECT_FALSE(question.Loaded());
    qt.host().closeAll();
}

// The focus of a window and the button drawn as the default, which is the one Enter presses:
// the button with the focus, else the window's Default button. In a window behind the active one
// the focus moves without a focus event: by the program, or on from a button disabled or
// hidden; the look follows it all the same. A control the program hides and shows again (a
// buffer view while it is written) keeps the focus and the look, in the active window and
// behind another; a button disabled and enabled again behind another (the operation lock) gets
// the focus back, so that activating the window leaves the status line as it was.
TEST(OverwriteQuestionWindowTest, TheLookFollowsTheFocusActiveAndBehindAnother) {
    QtTestApp qt;
    App& app = qt.app();
    auto& question = app.frmHint();
    question.Show();
    auto& main = app.frmMain();
    main.Combo_device.AddItem("PIC16F684");
    main.Combo_device.AddItem("PIC16F688");
    app.device.powerUpQuestionHeld = true;
    main.Combo_device.ListIndex = 0;
    main.Show();
    processEvents();
    forms::FlexGrid* shownGrid = nullptr;
    main.HFGrid.each([&](int, forms::FlexGrid& g) {
        if (shownGrid == nullptr && g.shownOnScreen())
            shownGrid = &g;
    });
    ASSERT_NE(shownGrid, nullptr);
    forms::FlexGrid& grid = *shownGrid;
    // The window system gives the keys to a window a moment after Qt asks for them (Qt asks
    // when a window it made active gets its focus widget): until it has, its answer to an
    // earlier request can still make another window the active one. A window is activated as
    // the desktop does it, and the step waits until the window system and Qt agree on it.
    const auto agreed = [] {
        const QWidget* active = QApplication::activeWindow();
        return QGuiApplication::focusWindow() ==
               (active != nullptr ? active->windowHandle() : nullptr);
    };
    const auto activate = [&](forms::Form& form, const char* when) {
        FormWindow& window = qt.host().window(form);
        QApplication::setActiveWindow(&window);
        window.activateWindow();
        processEvents();
        EXPECT_TRUE(waitUntil([&] { return agreed() && window.isActiveWindow(); }))
            << when << ": " << form.Name() << " activated";
    };
    // While the lock holds, the main window holds its focus itself: no control has it.
    const auto expectHeldByTheWindow = [&](const char* when) {
        FormWindow& window = qt.host().window(main);
        EXPECT_EQ(window.focusWidget(), &window) << when;
        if (window.isActiveWindow()) {
            EXPECT_EQ(QApplication::focusWidget(), &window) << when;
        }
    };
    struct Step {
        const char* what;
        forms::Form& form;
        bool active; // the step's window is the active one, else the other one is
        std::function<void()> act;
        const forms::Control& focused;
        const forms::CommandButton* drawnDefault;
        bool statusKept; // the main window's status line stays as it was
    };
    const Step steps[] = {
        {"キャンセル focused", question, false, [&] { question.cmdCancel.SetFocus(); },
         question.cmdCancel, &question.cmdCancel, true},
        {"はい focused", question, false, [&] { question.cmdOK.SetFocus(); }, question.cmdOK,
         &question.cmdOK, true},
        {"ヒント focused", question, false, [&] { question.CmdHint.SetFocus(); }, question.CmdHint,
         &question.CmdHint, true},
        // The window holds the focus of a button disabled while it has it (Enter presses the
        // Default button meanwhile), and gives it back when the button is enabled again.
        {"ヒント disabled", question, false, [&] { question.CmdHint.Enabled = false; }, question,
         &question.cmdCancel, true},
        {"ヒント enabled", question, false, [&] { question.CmdHint.Enabled = true; },
         question.CmdHint, &question.CmdHint, true},
        // Tab while the window holds the focus goes on from the disabled control.
        {"Tab while キャンセル is disabled", question, true,
         [&] {
             question.cmdCancel.SetFocus();
             processEvents();
             question.cmdCancel.Enabled = false;
             processEvents();
             QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
             QCoreApplication::sendEvent(QApplication::focusWidget(), &tab);
             question.cmdCancel.Enabled = true;
         },
         question.CmdHint, &question.CmdHint, true},
        {"はい focused again", question, false, [&] { question.cmdOK.SetFocus(); }, question.cmdOK,
         &question.cmdOK, true},
        {"はい hidden", question, false, [&] { question.cmdOK.Visible = false; },
         question.cmdCancel, &question.cmdCancel, true},
        {"はい shown and focused", question, true,
         [&] {
             question.cmdOK.Visible = true;
             question.cmdOK.SetFocus();
         },
         question.cmdOK, &question.cmdOK, true},
        {"はい hidden in the active window", question, true,
         [&] { question.cmdOK.Visible = false; }, question.cmdCancel, &question.cmdCancel, true},
        {"program view focused", main, true, [&] { main.RichTxtPgmMem.SetFocus(); },
         main.RichTxtPgmMem, nullptr, false},
        {"program view redrawn", main, true, [&] { Module1::PGM_Display(app); }, main.RichTxtPgmMem,
         nullptr, true},
        {"EEPROM view redrawn", main, true, [&] { Module1::EEPROM_Display(app); },
         main.RichTxtPgmMem, nullptr, true},
        {"program view redrawn behind", main, false, [&] { Module1::PGM_Display(app); },
         main.RichTxtPgmMem, nullptr, true},
        {"EEPROM view focused behind", main, false, [&] { main.rText_EepromMem.SetFocus(); },
         main.rText_EepromMem, nullptr, false},
        {"EEPROM view redrawn behind", main, false, [&] { Module1::EEPROM_Display(app); },
         main.rText_EepromMem, nullptr, true},
        {"拡張機能 focused behind", main, false, [&] { main.Cmd_Extend_Program.SetFocus(); },
         main.Cmd_Extend_Program, &main.Cmd_Extend_Program, false},
        {"locked and released behind", main, false,
         [&] {
             Module1::Control_Disable(app);
             processEvents();
             Module1::Control_Enable(app);
         },
         main.Cmd_Extend_Program, &main.Cmd_Extend_Program, true},
        {"activated after the lock", main, true, [] {}, main.Cmd_Extend_Program,
         &main.Cmd_Extend_Program, true},
        // In the active window the lock leaves the focus where the user had it: no control
        // holds it meanwhile, and activating the window gives it to none.
        {"リード focused", main, true, [&] { main.Command_read.SetFocus(); }, main.Command_read,
         &main.Command_read, false},
        {"リード locked and released", main, true,
         [&] {
             Module1::Control_Disable(app);
             processEvents();
             expectHeldByTheWindow("locked");
             Module1::Control_Enable(app);
         },
         main.Command_read, &main.Command_read, true},
        {"activated and left again while locked", main, true,
         [&] {
             Module1::Control_Disable(app);
             processEvents();
             activate(question, "left while locked");
             activate(main, "activated while locked");
             expectHeldByTheWindow("activated while locked");
             Module1::Control_Enable(app);
         },
         main.Command_read, &main.Command_read, true},
        {"locked and released behind, then activated", main, true,
         [&] {
             activate(question, "locked behind");
             Module1::Control_Disable(app);
             processEvents();
             Module1::Control_Enable(app);
             processEvents();
             activate(main, "activated after the lock");
         },
         main.Command_read, &main.Command_read, true},
        // The user's or the program's move of the focus during the lock wins.
        {"a click into the program view while locked", main, true,
         [&] {
             Module1::Control_Disable(app);
             processEvents();
             QWidget& view = *qt.host().window(main).widgetOf(main.RichTxtPgmMem);
             click(view, view.rect().center());
             Module1::Control_Enable(app);
         },
         main.RichTxtPgmMem, nullptr, false},
        {"リード focused once more", main, true, [&] { main.Command_read.SetFocus(); },
         main.Command_read, &main.Command_read, false},
        {"the program's move while locked", main, true,
         [&] {
             Module1::Control_Disable(app);
             processEvents();
             main.RichTxtPgmMem.SetFocus();
             Module1::Control_Enable(app);
         },
         main.RichTxtPgmMem, nullptr, false},
        // Enabled while hidden, it cannot have the focus back: the focus goes on to the next
        // control in tab order, as from a control left hidden, and stays there when it shows.
        {"リード focused for the hide", main, true, [&] { main.Command_read.SetFocus(); },
         main.Command_read, &main.Command_read, false},
        {"enabled while hidden", main, true,
         [&] {
             Module1::Control_Disable(app);
             processEvents();
             main.Command_read.Visible = false;
             Module1::Control_Enable(app);
             processEvents();
             main.Command_read.Visible = true;
         },
         main.Text_ID, nullptr, false},
        // A device change (as from the ファイル history) hides and shows the configuration grid
        // while it is laid out anew: the grid keeps the focus and the keys.
        {"configuration grid focused", main, true, [&] { grid.SetFocus(); }, grid, nullptr, false},
        {"device changed while the grid has the focus", main, true,
         [&] { main.Combo_device.ListIndex = 1; }, grid, nullptr, false},
    };
    for (const Step& step : steps) {
        FormWindow& window = qt.host().window(step.form);
        forms::Form& other = &step.form == &main ? static_cast<forms::Form&>(question) : main;
        const std::string status = main.LabelCmt.Caption();
        activate(step.active ? step.form : other, step.what);
        step.act();
        processEvents();
        waitUntil([&] { return agreed() && window.isActiveWindow() == step.active; });
        EXPECT_EQ(window.isActiveWindow(), step.active) << step.what;
        for (forms::Control* control : step.form.controls()) {
            if (auto* button = qobject_cast<QPushButton*>(window.widgetOf(*control))) {
                EXPECT_EQ(button->isDefault(), control == step.drawnDefault)
                    << step.what << ": " << control->Name();
            }
        }
        // The window itself holds the focus for a control that is disabled.
        QWidget* const focused =
            &step.focused == &step.form ? &window : window.widgetOf(step.focused);
        EXPECT_EQ(window.focusWidget(), focused) << step.what;
        // The model hears of the focus of the active window; behind another, of the focus
        // it will have when activated.
        if (step.active && &step.focused != &step.form) {
            EXPECT_EQ(step.form.ActiveControl(), &step.focused) << step.what;
        }
        if (step.statusKept) {
            EXPECT_EQ(main.LabelCmt.Caption(), status) << step.what;
        }
    }
    qt.host().closeAll();
}

// Each question opens as a newly loaded window: after one answered キャンセル by Tab and Enter,
// the next opens with the focus on はい, drawn as the default button, and Enter answers はい.
TEST(OverwriteQuestionWindowTest, EachQuestionOpensOnYes) {
    QtTestApp qt;
    App& app = qt.app();
    app.frmMain().Show();
    processEvents();
    auto& question = app.frmHint();
    struct Seen {
        QWidget* focus = nullptr;
        bool yesDrawnDefault = false, cancelDrawnDefault = false;
    };
    std::vector<Seen> seen;
    const auto key = [](QWidget* widget, Qt::Key k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
    };
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        FormWindow& window = qt.host().window(question);
        if (!question.Visible() || !window.isVisible())
            return;
        answer.stop();
        processEvents();
        auto* yes = qobject_cast<QPushButton*>(window.widgetOf(question.cmdOK));
        auto* cancel = qobject_cast<QPushButton*>(window.widgetOf(question.cmdCancel));
        seen.push_back({window.focusWidget(), yes->isDefault(), cancel->isDefault()});
        if (seen.size() == 1) {
            key(window.focusWidget(), Qt::Key_Tab);
            processEvents();
        }
        key(window.focusWidget(), Qt::Key_Return);
    });
    answer.start(0);
    EXPECT_FALSE(run::askOverwrite(app, "書込み済みです。", "上書きしますか？"));
    answer.start(0);
    EXPECT_TRUE(run::askOverwrite(app, "書込み済みです。", "上書きしますか？"));
    ASSERT_EQ(seen.size(), 2u);
    FormWindow& window = qt.host().window(question);
    for (const Seen& shown : seen) {
        SCOPED_TRACE(&shown == &seen.front() ? "first question" : "second question");
        EXPECT_EQ(shown.focus, window.widgetOf(question.cmdOK));
        EXPECT_TRUE(shown.yesDrawnDefault);
        EXPECT_FALSE(shown.cancelDrawnDefault);
    }
    qt.host().closeAll();
}

TEST(OverwriteQuestionWindowTest, IsOnTheScreenEveryTimeItIsAsked) {
    QtTestApp qt;
    App& app = qt.app();
    app.frmMain().Show();
    processEvents();
    for (const bool consent : {false, true, true}) {
        bool onScreen = false;
        // Answers once the question is shown (its loading runs the pending events first).
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (!app.frmHint().Visible())
                return;
            answer.stop();
            const QWindow* window = qt.host().window(app.frmHint()).windowHandle();
            onScreen = window != nullptr && window->isVisible();
            (consent ? app.frmHint().cmdOK : app.frmHint().cmdCancel).press();
        });
        answer.start(0);
        EXPECT_EQ(run::askOverwrite(app, "書込み済みです。", "上書きしますか？"), consent);
        EXPECT_TRUE(onScreen) << (consent ? "はい" : "キャンセル");
    }
    qt.host().closeAll();
}

} // namespace corvex::gui::test
