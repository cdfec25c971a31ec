// The program button clicked on the main window drawn by Qt (offscreen), against the emulated
// board on a virtual clock: the window keeps drawing itself while the run goes on, and every
// control the run locks stays locked, to a click too, until the run has ended; an ID typed just
// before the button is pressed, by the mouse or by its access key, is the ID the chip gets.

// The emulator's headers before Qt's, which make "emit" a keyword.
#include "sim/ChipCatalog.h"
#include "support/FakeProcessRunner.h"
#include "support/SimBoardLine.h"
#include "support/TempDir.h"

#include "core/ops/ControlLock.h"
#include "device/ops/DeviceListLoad.h"
#include "gui/FormWindow.h"
#include "gui/QtHost.h"
#include "gui/QtTestSupport.h"
#include "platform/FileIo.h"
#include "platform/SettingsStore.h"
#include "ui/windows/frmExtend_Program.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace corvex::gui::test {
namespace {

constexpr int kComNo = 1;

// The program as the user has it, drawn by the Qt host, with the board's port on COM1 and a
// device chosen (the PIC16F84A unless named) and in the socket.
class QtBoardApp : public corvex::test::SimBoardLine {
public:
    explicit QtBoardApp(const std::string& device = "PIC16F84A") : SimBoardLine(boardWith(device)) {
        platform::makeFolders(documents_.file("TAVLIN4_TEMP"), 0755);
        auto clock = std::make_unique<platform::VirtualClock>(corvex::test::kBenchPollStep);
        auto host = std::make_unique<QtHost>("Corvex Writer");
        clock_ = clock.get();
        host_ = host.get();
        Platform platform;
        platform.clock = std::move(clock);
        platform.settings = std::make_unique<platform::MemorySettingsStore>();
        platform.ports = ports(*clock_, kComNo);
        platform.processes = std::make_unique<corvex::test::FakeProcessRunner>();
        platform.host = std::move(host);
        platform.folders = {.documents = documents_.path(), .program = CORVEX_DATA, .runtime = {}};
        app_ = std::make_unique<App>(std::move(platform));
        app_->settings6.ComNo = kComNo;
        app_->link.MSCom.setCommPort(kComNo);
        auto& main = app_->frmMain();
        Mod_HFGrid::Device_List_Load(*app_, main.workFolder());
        const auto& list = app_->device.Device_List;
        // The device chosen as the last one comes back at start-up: no power-up question.
        app_->device.powerUpQuestionHeld = true;
        main.Combo_device.ListIndex =
            static_cast<int>(std::find(list.begin(), list.end(), device) - list.begin());
        app_->device.powerUpQuestionHeld = false;
        main.Show();
        processEvents();
    }
    ~QtBoardApp() { app_.reset(); }

    App& app() { return *app_; }
    FormWindow& window() { return host_->window(app_->frmMain()); }
    QtHost& host() { return *host_; }
    platform::VirtualClock& clock() { return *clock_; }

private:
    static sim::BoardConfig boardWith(const std::string& chip) {
        sim::BoardConfig config;
        config.chip = *sim::findChipModel(chip);
        return config;
    }

    corvex::test::TempDir documents_;
    platform::VirtualClock* clock_ = nullptr;
    QtHost* host_ = nullptr;
    std::unique_ptr<App> app_;
};

// What the window showed each time Qt drew its progress bar during a run: the bar's value, and
// whether any locked control could be used at that moment.
struct Drawing {
    int progress = 0;
    bool anyLockedControlUsable = false;
};

class DrawingWatch : public QObject {
public:
    DrawingWatch(FormWindow& window, App& app) : window_(window), app_(app), main_(app.frmMain()) {
        bar_ = window.widgetOf(main_.P_Bar);
        qApp->installEventFilter(this);
    }
    ~DrawingWatch() override { qApp->removeEventFilter(this); }

    std::vector<Drawing> drawings;

    // Whether the user could reach any control of the lock: a widget or a menu item enabled.
    bool anyLockedControlUsable() const {
        return std::ranges::any_of(lockedControls(main_), [&](const forms::Control* control) {
            if (QWidget* widget = window_.widgetOf(*control))
                return widget->isEnabled();
            const QAction* action = window_.actionOf(*control);
            return action != nullptr && action->isEnabled();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == bar_ && event->type() == QEvent::Paint && app_.run.control.Operation_Busy)
            drawings.push_back(
                {static_cast<QProgressBar*>(bar_)->value(), anyLockedControlUsable()});
        return false;
    }

private:
    FormWindow& window_;
    App& app_;
    ui::frmMain& main_;
    QWidget* bar_ = nullptr;
};

void fillProgramMemory(App& app) {
    auto& pgm = app.buffers.PGM_Buffer;
    const auto words = static_cast<std::size_t>(app.device.values.PGM_SIZE_WORD);
    for (std::size_t a = 0; a < words; ++a) {
        pgm[2 * a] = static_cast<std::uint8_t>((a >> 8) & 0x3F);
        pgm[2 * a + 1] = static_cast<std::uint8_t>(a * 5);
    }
}

// A click on the program button's widget that waits in Qt's queue for the next event run.
void queueClick(QWidget& button) {
    const QPointF centre(button.width() / 2.0, button.height() / 2.0);
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            &button,
            new QMouseEvent(type, centre, button.mapToGlobal(centre), Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
}

TEST(ProgramRunWindow, KeepsDrawingAndStaysLockedUntilTheRunEnds) {
    QtBoardApp qt;
    App& app = qt.app();
    auto& main = app.frmMain();
    fillProgramMemory(app);
    auto* program = qobject_cast<QAbstractButton*>(qt.window().widgetOf(main.Command_program));
    ASSERT_NE(program, nullptr);
    DrawingWatch watch(qt.window(), app);
    ASSERT_TRUE(watch.anyLockedControlUsable());

    // The user clicks the button, and again while the run goes on.
    bool clickedAgain = false;
    main.P_Bar.observe([&](forms::Control&, forms::Prop, int) {
        if (!clickedAgain && main.P_Bar.Value() > 0) {
            clickedAgain = true;
            queueClick(*program);
        }
    });
    click(*program, QPoint(program->width() / 2, program->height() / 2));

    EXPECT_TRUE(main.LabelCmt.Caption().starts_with("プログラミング成功。"))
        << main.LabelCmt.Caption();
    EXPECT_TRUE(clickedAgain);
    EXPECT_EQ(app.run.counters.Pgm_Count, 1) << "a click during the run started another";

    // Drawn again and again while the run went on, the bar moving on, never with a control
    // of the lock usable.
    std::set<int> values;
    for (const Drawing& d : watch.drawings)
        values.insert(d.progress);
    EXPECT_GE(values.size(), 5u);
    EXPECT_TRUE(std::ranges::none_of(watch.drawings, &Drawing::anyLockedControlUsable));

    // Released at the end.
    processEvents();
    EXPECT_TRUE(program->isEnabled());
    EXPECT_TRUE(watch.anyLockedControlUsable());
}

// The ID words of a 14-bit flash chip are typed into their boxes, which store what was typed
// (padded to four digits) when they lose the focus. Pressed by the mouse or by its access key
// (Alt+P), the program button takes the focus before its Click, so the box's LostFocus comes
// first and the run writes the ID the box then shows.
TEST(ProgramRunWindow, AnIdTypedBeforeTheButtonIsPressedIsTheIdTheChipGets) {
    struct Way {
        const char* name;
        std::function<void(QWidget& button)> press;
    };
    const Way ways[] = {
        {"mouse", [](QWidget& button) { click(button, button.rect().center()); }},
        {"access key",
         [](QWidget&) {
             QKeyEvent altP(QEvent::KeyPress, Qt::Key_P, Qt::AltModifier, "p");
             QCoreApplication::sendEvent(QApplication::focusWidget(), &altP);
         }},
    };
    for (const Way& way : ways) {
        QtBoardApp qt("PIC16F684");
        App& app = qt.app();
        auto& main = app.frmMain();
        QApplication::setActiveWindow(&qt.window());
        main.SSTab_MCU_Information.Tab = 3;
        processEvents();
        QWidget& id1 = *qt.window().widgetOf(main.Text_ID1);
        ASSERT_TRUE(id1.isVisible()) << way.name;
        click(id1, id1.rect().center());
        main.Text_ID1.SelStart = 0;
        main.Text_ID1.SelLength = static_cast<int>(main.Text_ID1.Text().size());
        typeText(id1, "1");
        ASSERT_EQ(main.Text_ID1.Text(), "1") << way.name;

        std::vector<std::string> events;
        const auto lostFocus = main.Text_ID1.onLostFocus;
        main.Text_ID1.onLostFocus = [&] {
            events.push_back("Text_ID1_LostFocus");
            lostFocus();
        };
        const auto programClick = main.Command_program.onClick;
        main.Command_program.onClick = [&] {
            events.push_back("Command_program_Click with ID1 " + main.Text_ID1.Text());
            programClick();
        };
        way.press(*qt.window().widgetOf(main.Command_program));
        processEvents();

        EXPECT_EQ(events, (std::vector<std::string>{"Text_ID1_LostFocus",
                                                    "Command_program_Click with ID1 0001"}))
            << way.name;
        EXPECT_TRUE(main.LabelCmt.Caption().starts_with("プログラミング成功。"))
            << way.name << ": " << main.LabelCmt.Caption();
        const sim::Chip& chip = qt.board().chip();
        EXPECT_EQ(chip.raw(chip.idAddress()), 0x0001) << way.name;
    }
}

// An area operation of the extended window locks its buttons; the button that ran it keeps the
// window's focus through the lock. So once the main window has been activated and then the
// extended window again (Enter on 拡張機能), the focus and the default look are on that
// button, and a second Enter runs it again: never the chip erase, the window's first control.
TEST(ProgramRunWindow, TheExtendedWindowKeepsTheFocusOnTheButtonThatRan) {
    QtBoardApp qt("PIC16F684");
    App& app = qt.app();
    auto& main = app.frmMain();
    fillProgramMemory(app);
    QApplication::setActiveWindow(&qt.window());
    main.Command_program.press();
    ASSERT_TRUE(main.LabelCmt.Caption().starts_with("プログラミング成功。"))
        << main.LabelCmt.Caption();
    const sim::Chip& chip = qt.board().chip();
    const std::uint16_t programmed = chip.raw(1);
    ASSERT_NE(programmed, 0x3FFF);

    std::vector<std::string> runs;
    auto& extend = app.frmExtend_Program();
    const auto record = [&runs](forms::CommandButton& button) {
        button.onClick = [&runs, &button, click = button.onClick] {
            runs.push_back(button.Name());
            click();
        };
    };
    const auto enter = [] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(QApplication::focusWidget(), &key);
        processEvents();
    };
    QWidget& extendButton = *qt.window().widgetOf(main.Cmd_Extend_Program);
    click(extendButton, extendButton.rect().center());
    FormWindow& window = qt.host().window(extend);
    record(extend.Cmd_Chip_Erace);
    record(extend.Cmd_DATA_Read);
    QApplication::setActiveWindow(&window);
    processEvents();
    QWidget& read = *window.widgetOf(extend.Cmd_DATA_Read);
    click(read, read.rect().center());
    processEvents();
    ASSERT_EQ(runs, std::vector<std::string>{"Cmd_DATA_Read"});

    // The main window's title clicked: its focus is on 拡張機能, which Enter presses.
    QApplication::setActiveWindow(&qt.window());
    processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &extendButton);
    enter();
    QApplication::setActiveWindow(&window);
    processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &read);
    for (forms::Control* control : extend.controls())
        if (auto* button = qobject_cast<QPushButton*>(window.widgetOf(*control)))
            EXPECT_EQ(button->isDefault(), control == &extend.Cmd_DATA_Read) << control->Name();
    enter();
    EXPECT_EQ(runs, (std::vector<std::string>{"Cmd_DATA_Read", "Cmd_DATA_Read"}));
    EXPECT_EQ(chip.raw(1), programmed);
}

} // namespace
} // namespace corvex::gui::test
