// The Qt host: message boxes answered by clicks and by closing, modal shows that return when
// the window goes, file dialogs with the windows' filters.

#include "gui/QtHost.h"
#include "forms/Label.h"
#include "forms/MsgBox.h"
#include "forms/TestForm.h"
#include "gui/FormWindow.h"
#include "gui/QtTestSupport.h"
#include "gui/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <functional>

#include <gtest/gtest.h>

namespace corvex::gui::test {
namespace {

// Runs action on the modal window once it is open.
void whenModal(std::function<void(QWidget&)> action) {
    // The zero-delay timer fires only once an event loop runs. The call that follows whenModal in
    // each test starts its own modal loop, so the action runs inside that loop, against the box or
    // dialog the call opened. A failed ASSERT here returns from the lambda only, not from the
    // test.
    QTimer::singleShot(0, [action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(*modal);
    });
}

// A window of labels only, like the board information window: the window has the focus.
class LabelsOnlyForm final : public forms::Form {
public:
    // Starts at 3000 by 2000 twips; the resize test counts from these numbers. It records
    // GotFocus, LostFocus and Resize in events, in the order they are raised.
    explicit LabelsOnlyForm(forms::Host& host) : Form(host, "frmLabels") {
        Move(0, 0, 3000, 2000);
        onGotFocus = [this] { events.push_back("GotFocus"); };
        onLostFocus = [this] { events.push_back("LostFocus"); };
        onResize = [this] { events.push_back("Resize"); };
    }
    forms::Label Label1{*this, "Label1"};
    std::vector<std::string> events;
};

// The host's name is the title a message box shows when it is given an empty one.
class QtHostTest : public ::testing::Test {
protected:
    QtHost host{"Corvex Writer"};
};

// The third argument is the title. It is empty here, so the box takes the host's name, and the Yes
// click decides the answer.
TEST_F(QtHostTest, MsgBoxReturnsTheClickedAnswer) {
    whenModal([](QWidget& w) {
        auto& box = static_cast<QMessageBox&>(w);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Corvex Writer")); // empty title
        box.button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(host.MsgBox("上書きしますか？", forms::vbYesNo + forms::vbQuestion, ""),
              forms::vbYes);
}

// Closing a box instead of clicking it gives vbNo for the yes/no style. For style 273 it gives
// vbCancel.
TEST_F(QtHostTest, ClosingAMsgBoxIsTheNegativeAnswer) {
    whenModal([](QWidget& w) { w.close(); });
    EXPECT_EQ(host.MsgBox("?", forms::vbYesNo, "t"), forms::vbNo);
    whenModal([](QWidget& w) { w.close(); });
    EXPECT_EQ(host.MsgBox("?", 273, "t"), forms::vbCancel);
}

// The timer runs inside the loop that Show(vbModal) starts. So the window is still open and
// application-modal when its state is read, and Hide must end that loop for Show to return.
TEST_F(QtHostTest, ModalShowReturnsWhenTheWindowIsHidden) {
    forms::test::TestForm form(host);
    bool shownWhileModal = false;
    QTimer::singleShot(0, [&] {
        shownWhileModal = host.window(form).isVisible() &&
                          host.window(form).windowModality() == Qt::ApplicationModal;
        form.Hide();
    });
    form.Show(forms::vbModal);
    EXPECT_TRUE(shownWhileModal);
    EXPECT_FALSE(host.window(form).isVisible());
    host.closeAll();
}

// The owner is shown and its events run first, so it is the window the dialog is shown from. The
// dialog's native window must then name the owner's native window as its transient parent.
TEST_F(QtHostTest, AWindowShownFromAnotherStaysAboveIt) {
    LabelsOnlyForm owner(host);
    forms::test::TestForm dialog(host);
    owner.Show();
    processEvents();
    QTimer::singleShot(0, [&] { dialog.Hide(); });
    dialog.Show(forms::vbModal);
    ASSERT_NE(host.window(dialog).windowHandle(), nullptr);
    EXPECT_EQ(host.window(dialog).windowHandle()->transientParent(),
              host.window(owner).windowHandle());
    host.closeAll();
}

// A close from the window system unloads the form, not only hides it. So the modal Show returns
// with Form_Load and Form_Unload as its only events, and Loaded is false.
TEST_F(QtHostTest, ModalShowReturnsWhenTheUserClosesTheWindow) {
    forms::test::TestForm form(host);
    QTimer::singleShot(0, [&] { host.window(form).close(); });
    form.Show(forms::vbModal);
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(form.events, (std::vector<std::string>{"Form_Load", "Form_Unload"}));
    host.closeAll();
}

// With cancelUnload set, the form refuses its unload. close() reports false, and the window stays
// loaded and visible.
TEST_F(QtHostTest, AnUnloadThatIsRefusedKeepsTheWindowOpen) {
    forms::test::TestForm form(host);
    form.cancelUnload = 1;
    form.Show();
    EXPECT_FALSE(host.window(form).close());
    EXPECT_TRUE(form.Loaded());
    EXPECT_TRUE(host.window(form).isVisible());
    host.closeAll();
}

// The file is created empty so that the dialog selects an existing file. The filter text
// alternates description and pattern. *.HEX becomes both cases, *.* becomes *, and the trailing
// bar adds no third filter. Folders are compared in canonical form, so two spellings of the same
// place still match.
TEST_F(QtHostTest, OpenDialogUsesTheFiltersAndReturnsTheChosenPath) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("blink.hex"));
    QFile(file).open(QIODevice::WriteOnly);
    forms::test::TestForm form(host);
    form.Dialog.Filter = "Hexファイル|*.HEX|全てのファイル|*.*|";
    form.Dialog.InitDir = folder.path().toStdString();
    form.Dialog.DialogTitle = "HEXファイルを開く";
    whenModal([&](QWidget& w) {
        auto& dialog = static_cast<QFileDialog&>(w);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("HEXファイルを開く"));
        EXPECT_EQ(dialog.nameFilters(), (QStringList{QStringLiteral("Hexファイル (*.HEX *.hex)"),
                                                     QStringLiteral("全てのファイル (*)")}));
        EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
        dialog.selectFile(file);
        static_cast<QDialog&>(dialog).accept();
    });
    ASSERT_TRUE(form.Dialog.ShowOpen());
    EXPECT_EQ(form.Dialog.FileName(), file.toStdString());
    EXPECT_EQ(form.Dialog.FileTitle(), "blink.hex");
}

// A rejected save dialog returns false and leaves the FileName set before it as it was.
TEST_F(QtHostTest, CancelledSaveDialogChangesNothing) {
    forms::test::TestForm form(host);
    form.Dialog.FileName = "/tmp/keep.hex";
    whenModal([](QWidget& w) { static_cast<QFileDialog&>(w).reject(); });
    EXPECT_FALSE(form.Dialog.ShowSave());
    EXPECT_EQ(form.Dialog.FileName(), "/tmp/keep.hex");
}

// With StartUpPosition 2, the first show centres the window on the screen's available area. The
// centres may differ by one pixel's worth of twips, from rounding twips to pixels.
TEST_F(QtHostTest, WindowCentredOnTheScreenAtItsFirstShow) {
    forms::test::TestForm form(host);
    form.Move(0, 0, 3000, 1500);
    form.StartUpPosition = 2;
    form.Show();
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_NEAR(form.Left() + form.Width() / 2, twips(centre.x()), twipsPerPixel);
    EXPECT_NEAR(form.Top() + form.Height() / 2, twips(centre.y()), twipsPerPixel);
    host.closeAll();
}

// A window shown where it would stick out of the screen is moved onto it; one larger than
// the screen starts at its top-left corner.
TEST_F(QtHostTest, AWindowIsShownWhollyOnTheScreen) {
    // QRect::right() and bottom() are the last pixel, so +1 gives the edge just past it. Case 1
    // fits and stays. Case 2 sticks out to the left and top, and moves to (left, top). Case 3
    // passes the right and bottom edges, and moves back to right-3000 and bottom-1500. Case 4 is
    // larger than the screen both ways and starts at the corner. Case 5 is only too wide: its left
    // goes to left and its top stays at top+1500.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int left = twips(area.left()), top = twips(area.top());
    const int right = twips(area.right() + 1), bottom = twips(area.bottom() + 1);
    struct Case {
        int left, top, width, height, expectedLeft, expectedTop;
    };
    const Case cases[] = {
        {left + 1500, top + 1500, 3000, 1500, left + 1500, top + 1500},
        {left - 2000, top - 1125, 3000, 1500, left, top},
        {right - 1500, bottom - 750, 3000, 1500, right - 3000, bottom - 1500},
        {left + 1500, top + 1500, right - left + 1500, bottom - top + 1500, left, top},
        {right, top + 1500, right - left + 1500, 1500, left, top + 1500},
    };
    // Each case makes its own form and closes all windows at its end, so every show is a first
    // show. The position is checked both in the model's twips and in the widget's pixels.
    for (const Case& c : cases) {
        forms::test::TestForm form(host);
        form.Move(c.left, c.top, c.width, c.height);
        form.Show();
        EXPECT_EQ(form.Left(), c.expectedLeft) << c.left << "," << c.top;
        EXPECT_EQ(form.Top(), c.expectedTop) << c.left << "," << c.top;
        EXPECT_EQ(host.window(form).pos(), QPoint(px(c.expectedLeft), px(c.expectedTop)));
        host.closeAll();
    }
}

// A tall modal window centred on a small owner at the top of the screen would start above it.
TEST_F(QtHostTest, AModalWindowCentredOnASmallOwnerStaysOnTheScreen) {
    // The owner is 1000 twips tall at the screen's top, and the dialog is 6000 tall. Centring
    // would put the dialog's top about 2500 twips above the screen, so only Top is pulled down to
    // the area's top. Left stays centred on the owner. shownAt is read inside the modal loop, so
    // the widget is checked where it appeared, not only after it closed.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    LabelsOnlyForm owner(host);
    owner.Move(twips(area.left() + 200), twips(area.top()), 1500, 1000);
    owner.Show();
    processEvents();
    forms::test::TestForm dialog(host);
    dialog.Move(0, 0, 3000, 6000);
    dialog.StartUpPosition = 1;
    QPoint shownAt;
    QTimer::singleShot(0, [&] {
        shownAt = host.window(dialog).pos();
        dialog.Hide();
    });
    dialog.Show(forms::vbModal);
    EXPECT_EQ(dialog.Top(), twips(area.top()));
    // Still centred across its owner, where the screen has room for it.
    const QPoint ownerCentre = host.window(owner).frameGeometry().center();
    EXPECT_NEAR(dialog.Left() + dialog.Width() / 2, twips(ownerCentre.x()), twipsPerPixel);
    EXPECT_EQ(shownAt, QPoint(px(dialog.Left()), px(dialog.Top())));
    host.closeAll();
}

// Activating the labels window raises its GotFocus, and activating the other window raises its
// LostFocus. The list must hold just these two, so the show itself records nothing else.
TEST_F(QtHostTest, WindowWithoutFocusableControlsGetsAndLosesTheFocusItself) {
    LabelsOnlyForm labels(host);
    forms::test::TestForm other(host);
    labels.Show();
    processEvents();
    host.window(labels).activateWindow();
    processEvents();
    other.Show();
    processEvents();
    // The offscreen platform does not move the activation by itself.
    QApplication::setActiveWindow(&host.window(other));
    processEvents();
    EXPECT_EQ(labels.events, (std::vector<std::string>{"GotFocus", "LostFocus"}));
    host.closeAll();
}

// A resize of 20 by 10 pixels is written back into the model as twips added to the 3000 by 2000
// design. Resize is the last event raised.
TEST_F(QtHostTest, UserResizeWritesTheSizeAndRaisesResize) {
    LabelsOnlyForm labels(host);
    labels.Show();
    processEvents();
    FormWindow& w = host.window(labels);
    w.resize(w.width() + 20, w.height() + 10);
    processEvents();
    EXPECT_EQ(labels.Width(), 3000 + twips(20));
    EXPECT_EQ(labels.Height(), 2000 + twips(10));
    EXPECT_EQ(labels.events.back(), "Resize");
    host.closeAll();
}

// DoEvents must run the queued zero-delay timer before it returns.
TEST_F(QtHostTest, DoEventsRunsPendingEvents) {
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    host.DoEvents();
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace corvex::gui::test
