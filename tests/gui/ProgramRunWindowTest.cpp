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
#include "core/windows/frmMemStatus.h"
#include "device/ops/DeviceListLoad.h"
#include "gui/FormWindow.h"
#include "gui/QtHost.h"
#include "gui/QtTestSupport.h"
#include "platform/FileIo.h"
#include "platform/SettingsStore.h"
#include "tools/windows/frmSerch.h"
#include "ui/windows/frmExtend_Program.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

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
    for (forms::Control* control : extend.controls()) {
        if (auto* button = qobject_cast<QPushButton*>(window.widgetOf(*control))) {
            EXPECT_EQ(button->isDefault(), control == &extend.Cmd_DATA_Read) << control->Name();
        }
    }
    enter();
    EXPECT_EQ(runs, (std::vector<std::string>{"Cmd_DATA_Read", "Cmd_DATA_Read"}));
    EXPECT_EQ(chip.raw(1), programmed);
}

// What a run writes and compares: the PC buffers and the configuration values.
struct BufferSnapshot {
    explicit BufferSnapshot(const App& app)
        : program(app.buffers.PGM_Buffer), eeprom(app.buffers.EE_Buffer),
          image(app.buffers.CFG_Image), id(app.buffers.ID_Buffer), idText(app.buffers.ID_Text),
          configuration(app.device.values.config.CFG_Value) {}
    bool operator==(const BufferSnapshot&) const = default;

    std::vector<std::uint8_t> program;
    decltype(PcBuffers::EE_Buffer) eeprom;
    decltype(PcBuffers::CFG_Image) image;
    decltype(PcBuffers::ID_Buffer) id;
    std::string idText;
    decltype(DeviceValues::config.CFG_Value) configuration;
};

// Answers at once every window that waits for the user (a modal window, a message box, a file
// dialog) and names it, so that a run stopped under one goes on.
class WaitingWindows : public QObject {
public:
    WaitingWindows() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr)
                return;
            opened.push_back(modal->windowTitle().toStdString() + " (" +
                             modal->metaObject()->className() + ")");
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else if (!modal->close())
                modal->hide();
        });
        timer_.start(0);
    }
    std::vector<std::string> opened;

private:
    QTimer timer_;
};

enum class RunStart { ProgramButton, ContinuousMode, ExtendedProgram };

// What a programming run left, with or without every control clicked while it ran.
struct RunUnderClicks {
    explicit RunUnderClicks(BufferSnapshot before) : buffers(std::move(before)) {}

    BufferSnapshot buffers;
    std::string status;
    std::int32_t programmed = 0;
    bool clicked = false;
    std::vector<std::string> usableUnderTheRun;
    std::vector<std::string> opened;
    bool mainGivenBack = false;
    bool extendedGivenBack = false;
};

// Programs a device from a window with the extended window, the memory-usage window and the
// overwrite search open beside the main window. With clicks, every control of those windows
// that could change the PC buffers, or open a window that waits for the user, is clicked once
// the run has started to write, as the user clicks: the clicks wait in Qt's queue for the
// run's next wait.
RunUnderClicks programUnderClicks(const std::string& device, RunStart start, bool clicks) {
    QtBoardApp qt(device);
    App& app = qt.app();
    auto& main = app.frmMain();
    auto& extend = app.frmExtend_Program();
    auto& memory = app.frmMemStatus();
    auto& search = app.frmSerch();
    for (std::size_t a = 0; a < 16; ++a)
        app.buffers.PGM_Buffer[2 * a + 1] = static_cast<std::uint8_t>(a * 5);
    main.Cmd_Extend_Program.press();
    main.nmuMemStatus.press();
    main.mnuSerch.press();
    if (start == RunStart::ContinuousMode)
        main.mnuLock.press();
    processEvents();

    std::vector<forms::Control*> controls{&main.mnuPcBufferMemory_0,
                                          &main.mnuPcBufferMemoryClear,
                                          &main.Chk_12F_CalibData_Select,
                                          &main.nmuMemStatus,
                                          &main.mnuSerch,
                                          &main.confirm,
                                          &main.mnuPowerOptuion,
                                          &main.mnuVppCheck,
                                          &main.nmuindex,
                                          &main.mnuBoardAmend,
                                          &main.mnuHelp,
                                          &main.Cmd_BeforeModule,
                                          &memory.CMD_RELOAD,
                                          &memory.CMD_GEN_RELOAD,
                                          &search.CmdSerch,
                                          &search.CmdSaveAsm,
                                          &extend.Cmd_Chip_Erace};
    for (forms::CommandButton* button : extend.areaButtons())
        controls.push_back(button);
    const auto usable = [&](forms::Control& control) {
        FormWindow& window = qt.host().window(control.form());
        if (QWidget* widget = window.widgetOf(control))
            return widget->isVisible() && widget->isEnabled();
        const QAction* action = window.actionOf(control);
        return action != nullptr && action->isVisible() && action->isEnabled();
    };

    RunUnderClicks result(BufferSnapshot{app});
    const int token = main.P_Bar.observe([&](forms::Control&, forms::Prop, int) {
        if (!clicks || result.clicked || main.P_Bar.Value() <= 0)
            return;
        result.clicked = true;
        for (forms::Control* control : controls) {
            if (usable(*control))
                result.usableUnderTheRun.push_back(control->displayName());
            FormWindow& window = qt.host().window(control->form());
            if (QWidget* widget = window.widgetOf(*control))
                queueClick(*widget);
            else if (QAction* action = window.actionOf(*control))
                QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
        }
    });
    {
        WaitingWindows waiting;
        if (start == RunStart::ExtendedProgram)
            extend.Cmd_PGM_Program.press();
        else
            main.Command_program.press();
        processEvents();
        result.opened = waiting.opened;
    }
    main.P_Bar.unobserve(token);
    result.buffers = BufferSnapshot(app);
    result.status = main.LabelCmt.Caption();
    result.programmed = app.run.counters.Pgm_Count;
    result.mainGivenBack = usable(main.mnuPcBufferMemory_0) && usable(main.nmuindex);
    result.extendedGivenBack = usable(extend.Cmd_PGM_PcbufferClear);
    return result;
}

// While a run holds the board, no control of the windows open beside it that would change the
// PC buffers, or open a window that waits for the user, is usable on the screen, on every
// device family, from either window and in the continuous mode: clicked then, it changes
// nothing and opens nothing, and the run ends as it ends without the clicks. Its end gives the
// controls back.
TEST(ProgramRunWindow, NoControlChangesTheBuffersOrWaitsForTheUserUnderARun) {
    struct Row {
        const char* device;
        RunStart start;
        const char* success;
    };
    const Row rows[] = {
        {"PIC16F684", RunStart::ProgramButton, "プログラミング成功。"},
        {"PIC16F684", RunStart::ContinuousMode, "プログラミング成功。"},
        {"PIC16F684", RunStart::ExtendedProgram,
         "Ｆｌａｓｈプログラムメモリ＆コンフィグレーションワード プログラム終了"},
        {"PIC18F4520", RunStart::ProgramButton, "プログラミング成功。"},
        {"PIC16F84A", RunStart::ProgramButton, "プログラミング成功。"},
        {"PIC12F508", RunStart::ProgramButton, " PROGRAMING SUCCESS !!"},
        {"PIC12F675", RunStart::ProgramButton, "プログラミング成功。"},
        {"PIC18F4520", RunStart::ExtendedProgram, "プログラムメモリ ベリファイ完了。"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.device) + " started by " +
                     std::to_string(static_cast<int>(row.start)));
        const RunUnderClicks alone = programUnderClicks(row.device, row.start, false);
        EXPECT_TRUE(alone.status.starts_with(row.success)) << alone.status;
        const RunUnderClicks clicked = programUnderClicks(row.device, row.start, true);
        EXPECT_TRUE(clicked.clicked);
        EXPECT_EQ(clicked.usableUnderTheRun, std::vector<std::string>{});
        EXPECT_EQ(clicked.opened, std::vector<std::string>{});
        EXPECT_TRUE(clicked.buffers == alone.buffers) << "the buffers changed under the run";
        EXPECT_EQ(clicked.status, alone.status);
        EXPECT_EQ(clicked.programmed, alone.programmed);
        EXPECT_TRUE(clicked.mainGivenBack);
        // The continuous mode hides the extended window.
        EXPECT_EQ(clicked.extendedGivenBack, row.start != RunStart::ContinuousMode);
    }
}

} // namespace
} // namespace corvex::gui::test
