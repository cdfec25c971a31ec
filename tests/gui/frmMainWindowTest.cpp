// The main window drawn by Qt (offscreen): a screenshot into the build tree, every control's
// widget at its place with its text, the menus, and the binding both ways.

#include "gui/FormWindow.h"
#include "gui/QtTestSupport.h"
#include "gui/Text.h"
#include "gui/TextPane.h"
#include "gui/Twips.h"
#include "gui/WrappedLabel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressBar>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace corvex::gui::test {
namespace {

using forms::Kind;

// Each test builds its own fixture, so it gets its own QtTestApp member. The main form is shown
// and pending events are processed before the test body runs, so every widget already exists and
// is placed.
class FrmMainWindowTest : public ::testing::Test {
protected:
    // This relies on qt being declared before frm: members are built in declaration order, so qt's
    // app exists when frmMain() is asked for.
    FrmMainWindowTest() : frm(qt.app().frmMain()) {
        frm.Show();
        processEvents();
    }

    // Asks the host for the form's window on every call rather than keeping a pointer.
    FormWindow& window() { return qt.host().window(frm); }
    // Looks up the control's widget and casts it to the Qt type the test expects. Each failed
    // check is reported with the control's display name.
    template <class W> W& widget(const forms::Control& control) {
        QWidget* w = window().widgetOf(control);
        EXPECT_NE(w, nullptr) << control.displayName();
        auto* typed = dynamic_cast<W*>(w);
        EXPECT_NE(typed, nullptr) << control.displayName();
        return *typed;
    }

    QtTestApp qt;
    ui::frmMain& frm;
};

// Fills the status caption, one device and one memory line, then grabs the whole window into a PNG
// under the build tree's screenshots folder.
TEST_F(FrmMainWindowTest, ScreenshotIsWrittenIntoTheBuildTree) {
    frm.LabelCmt.Caption = "ファイルをロードしました。";
    frm.Combo_device.AddItem("PIC16F877A");
    frm.Combo_device.ListIndex = 0;
    frm.RichTxtPgmMem.Text = "0000 : 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF\r\n";
    // Processing events lets any deferred drawing, such as the rich text view's, land before the
    // grab.
    processEvents();
    const QString folder = QStringLiteral(CORVEX_BINARY_DIR "/screenshots");
    // mkpath also returns true when the folder already exists, so repeated runs do not fail here.
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/frmMain.png");
    const QPixmap shot = window().grab();
    ASSERT_TRUE(shot.save(path, "PNG"));
    EXPECT_EQ(shot.size(), window().size());
}

// Puts the form in the state it has while programming, with a red caption, a progress bar at 40,
// the ID page, a config grid, a red appended memory line, a disabled program button and the
// hourglass, then saves a second screenshot.
TEST_F(FrmMainWindowTest, ScreenshotOfAnOperationInProgress) {
    frm.Combo_device.AddItem("PIC16F628A");
    frm.Combo_device.ListIndex = 0;
    frm.LabelCmt.Caption = "プログラム中.........";
    frm.LabelCmt.ForeColor = forms::vbRed;
    frm.P_Bar.Visible = true;
    frm.P_Bar.Value = 40;
    frm.Lbl_Persent.Caption = "40%";
    frm.Lbl_Persent.Visible = true;
    // Page 3 of the information tabs is the one that holds Text_ID1.
    frm.SSTab_MCU_Information.Tab = 3;
    frm.Text_ID1.Text = "3FFF";
    // Row 0 holds the headers and row 1 the first setting. TextMatrix takes (row, column).
    frm.HFGrid[1].Cols = 2;
    frm.HFGrid[1].TextMatrix(0, 0) = "項目";
    frm.HFGrid[1].TextMatrix(0, 1) = "設定";
    frm.HFGrid[1].TextMatrix(1, 0) = "FOSC";
    frm.HFGrid[1].TextMatrix(1, 1) = "INTOSC";
    frm.RichTxtPgmMem.Text = "0000 : 2805 3FFF 3FFF 3FFF\r\n";
    // Putting the selection at the end and then setting SelColor before SelText appends the second
    // line in red.
    frm.RichTxtPgmMem.SelStart = frm.RichTxtPgmMem.length();
    frm.RichTxtPgmMem.SelColor = forms::vbRed;
    frm.RichTxtPgmMem.SelText = "0004 : 1683 0185 1283 0186\r\n";
    frm.Command_program.Enabled = false;
    frm.MousePointer = forms::vbHourglass;
    processEvents();
    const QString folder = QStringLiteral(CORVEX_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(window().grab().save(folder + QStringLiteral("/frmMain_busy.png"), "PNG"));
}

TEST_F(FrmMainWindowTest, WindowHasTheFormsCaptionSizeAndPlace) {
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Corvex Writer"));
    // The client area below the menu bar: the form's inner size.
    EXPECT_EQ(window().client()->size(), QSize(px(frm.ScaleWidth()), px(frm.ScaleHeight())));
    // Everything of the window fits in it.
    EXPECT_GE(window().client()->height(), px(frm.Frame5.Top() + frm.Frame5.Height()) - 1);
    EXPECT_EQ(window().pos(), QPoint(px(frm.Left()), px(frm.Top())));
    EXPECT_TRUE(window().isVisible());
}

// The text a control's widget shows, by kind.
QString shownText(QWidget& w) {
    // The casts are tried in this order, and any other widget kind yields an empty string. This
    // matches modelText's default, so controls whose text is not compared still pass.
    if (auto* label = qobject_cast<QLabel*>(&w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&w))
        return button->text();
    if (auto* line = qobject_cast<QLineEdit*>(&w))
        return line->text();
    if (auto* group = qobject_cast<QGroupBox*>(&w))
        return group->title();
    if (auto* combo = qobject_cast<QComboBox*>(&w))
        return combo->currentText();
    return {};
}

// Builds the text the model expects each kind of widget to show. Labels and frames compare without
// access marks, while buttons, check boxes and option buttons keep them.
QString modelText(const forms::Control& c) {
    switch (c.kind()) {
    case Kind::Label:
    case Kind::Frame:
        return withoutAccessMarks(displayLines(c.Caption()));
    case Kind::CommandButton:
    case Kind::CheckBox:
    case Kind::OptionButton:
        return displayLines(c.Caption());
    case Kind::TextBox:
    case Kind::ComboBox:
        return qs(c.Text());
    default:
        return {};
    }
}

// Walks every control except menus, which are checked as actions in MenuBarHoldsTheWholeMenuTree,
// and common dialogs. For each one it compares geometry, parent, text, tooltip, enabled state and
// visibility.
TEST_F(FrmMainWindowTest, EveryControlHasItsWidgetInPlaceWithItsText) {
    int checked = 0;
    for (const forms::Control* c : frm.controls()) {
        if (c->kind() == Kind::Menu || c->kind() == Kind::CommonDialog)
            continue;
        SCOPED_TRACE(c->displayName());
        QWidget* w = window().widgetOf(*c);
        ASSERT_NE(w, nullptr);
        // The model's twips become pixels relative to the parent widget, so the expected rectangle
        // is in the container's coordinates.
        EXPECT_EQ(w->geometry(),
                  QRect(px(c->Left()), px(c->Top()), px(c->Width()), px(c->Height())));
        // A control with no container sits directly in the client area below the menu bar.
        QWidget* container =
            c->Container() ? window().widgetOf(*c->Container()) : window().client();
        EXPECT_EQ(w->parentWidget(), container);
        EXPECT_EQ(shownText(*w), modelText(*c));
        EXPECT_EQ(w->toolTip(), qs(c->ToolTipText()));
        EXPECT_EQ(w->isEnabled(), c->Enabled());
        // A negative containerTab means the control is not on a tab page. Otherwise it can be seen
        // only while that page is shown. Short-circuiting means Container() is dereferenced only
        // for controls on a page.
        const bool onShownPage =
            c->containerTab() < 0 || window().tabShown(*c->Container(), c->containerTab());
        EXPECT_EQ(w->isHidden(), !(c->Visible() && onShownPage));
        ++checked;
    }
    // Requiring more than 100 checks keeps an empty or truncated controls() list from passing the
    // loop silently.
    EXPECT_GT(checked, 100);
}

// The monospaced family goes to the device combo and the program memory pane, and the proportional
// one to the label and the button.
TEST_F(FrmMainWindowTest, JapaneseTextIsDrawnInTheMappedFonts) {
    auto& device = widget<QComboBox>(frm.Combo_device);
    EXPECT_EQ(device.font().family(), QStringLiteral("Noto Sans Mono CJK JP"));
    EXPECT_TRUE(device.font().bold());
    EXPECT_EQ(device.font().pixelSize(), 15); // 12 pt
    auto& label = widget<QLabel>(frm.Label8);
    EXPECT_EQ(label.font().family(), QStringLiteral("Noto Sans CJK JP"));
    EXPECT_EQ(label.text(), QStringLiteral("デバイス選択 ："));
    auto& program = widget<QAbstractButton>(frm.Command_program);
    EXPECT_EQ(program.font().family(), QStringLiteral("Noto Sans CJK JP"));
    EXPECT_TRUE(program.font().bold());
    auto& view = widget<TextPane>(frm.RichTxtPgmMem);
    EXPECT_EQ(view.font().family(), QStringLiteral("Noto Sans Mono CJK JP"));
}

// Each menu control must have an action whose separator flag, caption, visibility, enabled state
// and check mark match the model. The action must also sit under the right parent.
TEST_F(FrmMainWindowTest, MenuBarHoldsTheWholeMenuTree) {
    int items = 0;
    for (const forms::Control* c : frm.controls()) {
        if (c->kind() != Kind::Menu)
            continue;
        SCOPED_TRACE(c->displayName());
        // The static_cast is valid because the loop has just kept only Kind::Menu controls.
        const auto& item = static_cast<const forms::MenuItem&>(*c);
        QAction* action = window().actionOf(item);
        ASSERT_NE(action, nullptr);
        // Separators have no caption to compare, so text is checked only for real items.
        EXPECT_EQ(action->isSeparator(), item.isSeparator());
        if (!item.isSeparator()) {
            EXPECT_EQ(action->text(), qs(item.Caption()));
        }
        EXPECT_EQ(action->isVisible(), item.Visible());
        if (item.Visible()) { // Qt disables what it hides
            EXPECT_EQ(action->isEnabled(), item.Enabled());
        }
        EXPECT_EQ(action->isChecked(), item.Checked());
        const forms::Control* parent = item.Container();
        // Top-level items hang on the menu bar. A child needs its parent's action to own a QMenu,
        // which is asserted before it is searched.
        if (parent == nullptr) {
            EXPECT_TRUE(window().menuBar()->actions().contains(action));
        } else {
            QMenu* menu = window().actionOf(*parent)->menu();
            ASSERT_NE(menu, nullptr);
            EXPECT_TRUE(menu->actions().contains(action));
        }
        ++items;
    }
    // Requiring more than 50 items guards against an empty walk.
    EXPECT_GT(items, 50);
    // The commands on the menu bar itself are actions without a menu.
    EXPECT_EQ(window().actionOf(frm.mnuRELOAD)->menu(), nullptr);
    // A top-level command keeps its caption as written, including the &L access mark.
    EXPECT_EQ(window().actionOf(frm.mnuRELOAD)->text(), QStringLiteral("【ReLoad】(&L)"));
    EXPECT_TRUE(window().actionOf(frm.mnuBoardInfomation)->isChecked());
}

// The longest report of the status line, three lines of the 12-bit blank check: each line's
// characters are drawn inside the label.
TEST_F(FrmMainWindowTest, TheStatusLineShowsThreeLines) {
    // Two CR LF breaks make three lines. The test needs each one to fit the label's width without
    // wrapping further.
    frm.LabelCmt.Caption = "●DEVICE = NOT PROTECT ●CONFIG = BLANK       ●PROGRAM = BLANK      \r\n"
                           "●CALIB = 0xC24●ID = BLANK(0xFFFF)●BACKUP OSC = 0xC24\r\n"
                           "◎DEVICE ERASED ( CALIB AND BACKUP OSC DATA EXIST ) ";
    processEvents();
    auto& label = widget<QLabel>(frm.LabelCmt);
    // wrappedLines measures the text at the label's content width, so exactly 3 means no line
    // broke again.
    const QStringList lines =
        wrappedLines(label.font(), label.text(), label.contentsRect().width());
    ASSERT_EQ(lines.size(), 3);
    // The three lines at compact spacing must fit inside the label's content height, or the last
    // line would be cut off.
    const int spacing = compactLineSpacing(label.font());
    EXPECT_LE(3 * spacing, label.contentsRect().height());

    // Ink in the band of each line.
    const QImage shot = label.grab().toImage();
    for (int line = 0; line < 3; ++line) {
        SCOPED_TRACE(line);
        int dark = 0;
        for (int y = line * spacing; y < (line + 1) * spacing && y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                dark += qGray(shot.pixel(x, y)) < 96 ? 1 : 0;
        EXPECT_GT(dark, 20);
    }
}

// The calibration check box lies over the bottom of the information tabs: the panels of the
// 14-bit flash parts and of the PIC12F683 keep their controls clear of it and of each other.
TEST_F(FrmMainWindowTest, TheDevicePanelsKeepClearOfTheCalibrationCheckBox) {
    using Controls = std::vector<forms::Control*>;
    // A panel pairs a device name for the trace with the information tab it uses and the controls
    // it shows.
    struct Panel {
        const char* what;
        int tab;
        Controls shown;
    };
    const Controls ids{&frm.Label10[0], &frm.Text_ID1, &frm.Label10[1], &frm.Text_ID2,
                       &frm.Label10[2], &frm.Text_ID3, &frm.Label10[3], &frm.Text_ID4};
    // Appends a panel's own controls to the four ID label and text pairs that both 14-bit panels
    // share.
    const auto with = [&](Controls more) {
        Controls all = ids;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // The PIC16F684 panel ends with SSTab91X, the PIC16F887 panel adds the calibration combos, and
    // the PIC12F683 panel on tab 4 has its own controls without the IDs.
    const Panel panels[] = {
        {"PIC16F684", 3, with({&frm.SSTab91X})},
        {"PIC16F887", 3,
         with({&frm.Label11[0], &frm.Combo_FCAL, &frm.Label11[1], &frm.Combo_POR, &frm.Label11[2],
               &frm.Combo_BOR})},
        {"PIC12F683",
         4,
         {&frm.Lbl_FCAL, &frm.Cmb_FCAL_Calib, &frm.Lbl_POR, &frm.Cmb_POR_Calib, &frm.Lbl_BOD,
          &frm.Cmb_BOD_Calib}},
    };
    // Maps each widget's origin into client coordinates, so widgets in different containers are
    // compared in one frame.
    const auto placeOf = [&](forms::Control& control) {
        QWidget* w = window().widgetOf(control);
        return QRect(w->mapTo(window().client(), QPoint(0, 0)), w->size());
    };
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.what);
        // Only the panel's tab stays visible among tabs 0 to 9.
        for (int tab = 0; tab < 10; ++tab)
            frm.SSTab_MCU_Information.TabVisible(tab) = tab == panel.tab;
        frm.SSTab_MCU_Information.Tab = panel.tab;
        // SSTab91X is shown only for the panel whose last control it is, the PIC16F684, so it
        // cannot overlap the other panels.
        frm.SSTab91X.Visible = panel.shown.back() == &frm.SSTab91X;
        for (forms::Control* control : panel.shown)
            control->Visible = true;
        frm.Chk_12F_CalibData_Select.Visible = true;
        processEvents();
        // The check box and Frame2 are added to the panel's controls. Every pair is then tested
        // once: the PIC16F684 list has 8 + 1 + 2 = 11 entries, which gives 55 pairs.
        Controls placed = panel.shown;
        placed.push_back(&frm.Chk_12F_CalibData_Select);
        placed.push_back(&frm.Frame2);
        for (std::size_t a = 0; a < placed.size(); ++a) {
            // A hidden widget would make the overlap test meaningless, so the check is fatal for
            // that panel.
            ASSERT_FALSE(window().widgetOf(*placed[a])->isHidden()) << placed[a]->displayName();
            for (std::size_t b = a + 1; b < placed.size(); ++b)
                EXPECT_FALSE(placeOf(*placed[a]).intersects(placeOf(*placed[b])))
                    << placed[a]->displayName() << " and " << placed[b]->displayName();
        }
    }
}

// Each model write is checked right away without processing events, so these properties reach
// their widgets synchronously.
TEST_F(FrmMainWindowTest, ModelWritesReachTheWidgets) {
    frm.LabelCmt.Caption = "ライターチェック中\r\n２行目";
    // The model's CR LF is shown as a single newline.
    EXPECT_EQ(widget<QLabel>(frm.LabelCmt).text(), QStringLiteral("ライターチェック中\n２行目"));
    frm.LabelCmt.ForeColor = forms::vbRed;
    EXPECT_EQ(widget<QLabel>(frm.LabelCmt).palette().color(QPalette::WindowText), QColor(Qt::red));

    for (const char* name : {"PIC12F675", "PIC16F84A", "PIC18F4550"})
        frm.Combo_device.AddItem(name);
    qt.app().files.Hex_Device_Select = true; // shown, not selected: the panel stays as designed
    frm.Combo_device.ListIndex = 1;
    qt.app().files.Hex_Device_Select = false;
    auto& combo = widget<QComboBox>(frm.Combo_device);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentText(), QStringLiteral("PIC16F84A"));

    frm.P_Bar.Visible = true;
    frm.P_Bar.Max = 200;
    frm.P_Bar.Value = 50;
    auto& bar = widget<QProgressBar>(frm.P_Bar);
    EXPECT_FALSE(bar.isHidden());
    // The check compares ratios rather than raw values: 50 of 200 is a quarter, whatever range the
    // widget uses.
    EXPECT_EQ(bar.value(), bar.maximum() / 4);

    // Selecting page 3 shows the ID controls and keeps Label_CalibInfo hidden.
    frm.SSTab_MCU_Information.Tab = 3;
    EXPECT_FALSE(window().widgetOf(frm.Text_ID1)->isHidden());
    EXPECT_TRUE(window().widgetOf(frm.Label_CalibInfo)->isHidden());

    frm.HFGrid[1].TextMatrix(1, 1) = "ON";
    EXPECT_EQ(widget<QTableWidget>(frm.HFGrid[1]).item(1, 1)->text(), QStringLiteral("ON"));

    frm.Command_read.Enabled = false;
    EXPECT_FALSE(window().widgetOf(frm.Command_read)->isEnabled());
    // The button shows the caption as given, with half-width katakana and the &P mark unchanged.
    frm.Command_program.Caption = "プログラム(ﾌﾞﾗﾝｸ ｽｷｯﾌﾟ)(&P)";
    EXPECT_EQ(widget<QAbstractButton>(frm.Command_program).text(),
              QStringLiteral("プログラム(ﾌﾞﾗﾝｸ ｽｷｯﾌﾟ)(&P)"));

    frm.mnuLock.Checked = true;
    EXPECT_TRUE(window().actionOf(frm.mnuLock)->isChecked());
    frm.nmuFile1.Visible = false;
    EXPECT_FALSE(window().actionOf(frm.nmuFile1)->isVisible());
    frm.nmuFile2.Caption = "&1 /home/user/a.hex";
    EXPECT_EQ(window().actionOf(frm.nmuFile2)->text(), QStringLiteral("&1 /home/user/a.hex"));

    // vbHourglass maps to Qt's wait cursor and vbDefault back to the arrow.
    frm.MousePointer = forms::vbHourglass;
    EXPECT_EQ(window().cursor().shape(), Qt::WaitCursor);
    frm.MousePointer = forms::vbDefault;
    EXPECT_EQ(window().cursor().shape(), Qt::ArrowCursor);
    // Disabling the form disables the whole window. It is re-enabled before the caption check.
    frm.Enabled = false;
    EXPECT_FALSE(window().isEnabled());
    frm.Enabled = true;
    frm.Caption = "Corvex Writer - a.hex";
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Corvex Writer - a.hex"));
}

// Checks that coloured insertions keep their colours in the pane and that CR LF is shown as
// newlines.
TEST_F(FrmMainWindowTest, RichTextViewKeepsTheColouredRuns) {
    auto& view = widget<TextPane>(frm.RichTxtPgmMem);
    frm.RichTxtPgmMem.Text = "0000 : 3FFF\r\n";
    frm.RichTxtPgmMem.SelStart = frm.RichTxtPgmMem.length();
    frm.RichTxtPgmMem.SelColor = forms::vbRed;
    frm.RichTxtPgmMem.SelText = "0004 : 0000\r\n";
    EXPECT_EQ(view.toPlainText(), QStringLiteral("0000 : 3FFF\n0004 : 0000\n"));
    const ShownText& shown = view.shownText();
    EXPECT_EQ(shown.colorAt(0), QColor(Qt::black));
    EXPECT_EQ(shown.colorAt(shown.lineStart(1)), QColor(Qt::red));
    EXPECT_EQ(shown.colorAt(shown.size() - 1), QColor(Qt::red));
    // An insertion inside the text redraws it whole, in the model's order.
    frm.RichTxtPgmMem.SelStart = 0;
    frm.RichTxtPgmMem.SelColor = forms::vbBlue;
    // The blue ">" at index 0 pushes the old black text to index 1.
    frm.RichTxtPgmMem.SelText = ">";
    EXPECT_EQ(view.toPlainText(), QStringLiteral(">0000 : 3FFF\n0004 : 0000\n"));
    EXPECT_EQ(view.shownText().colorAt(0), QColor(Qt::blue));
    EXPECT_EQ(view.shownText().colorAt(1), QColor(Qt::black));
}

// Assigning Text twice in a row must not draw until the event loop runs, and then only the last
// text is drawn.
TEST_F(FrmMainWindowTest, ALongViewIsDrawnOnceWithTheLastTextWhenTheProgramWaits) {
    auto& view = widget<TextPane>(frm.RichTxtPgmMem);
    const ShownText& shown = view.shownText();
    std::string erased;
    std::string loaded;
    // Each line is 47 characters plus CR LF, and the loop makes 4096 of them.
    for (int line = 0; line < 4096; ++line) {
        erased += "000000: FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF\r\n";
        loaded += "000000: 1234 1234 1234 1234 1234 1234 1234 1234\r\n";
    }
    frm.RichTxtPgmMem.Text = "short";
    EXPECT_EQ(view.toPlainText(), QStringLiteral("short"));
    // A load writes the view twice in a row: nothing is drawn until the program waits.
    frm.RichTxtPgmMem.Text = erased;
    frm.RichTxtPgmMem.Text = loaded;
    // The pane still shows the text drawn earlier, because neither long write has been drawn yet.
    EXPECT_EQ(view.toPlainText(), QStringLiteral("short"));
    // A one-shot timer quits the local loop after 1 ms, which gives the queued drawing its chance
    // to run.
    QEventLoop idle;
    QTimer::singleShot(1, &idle, &QEventLoop::quit);
    idle.exec();
    // The text ends with a line break, so the view counts an empty line after the 4096 written:
    // 4097.
    EXPECT_EQ(shown.lineCount(), 4097);
    // substr(0, 47) is the first line without its CR LF.
    EXPECT_EQ(shown.line(0), qs(loaded.substr(0, 47)));
    // An insertion before it is drawn draws the whole text with it.
    frm.RichTxtPgmMem.Text = erased;
    frm.RichTxtPgmMem.SelStart = frm.RichTxtPgmMem.length();
    frm.RichTxtPgmMem.SelColor = forms::vbRed;
    frm.RichTxtPgmMem.SelText = "end";
    EXPECT_EQ(shown.line(shown.lineCount() - 1), QStringLiteral("end"));
    EXPECT_EQ(shown.line(0), qs(erased.substr(0, 47)));
}

// Typing in the pane must write the model once, with the caret mapped across the model's CR LF.
TEST_F(FrmMainWindowTest, TypingIntoARichTextViewEditsTheModelOnce) {
    auto& view = widget<TextPane>(frm.RichTxtPgmMem);
    frm.RichTxtPgmMem.Text = "0000\r\n0004";
    // The plain text "0000\n0004" has 9 characters, so the caret goes after the last 4.
    view.setCaret(view.toPlainText().size());
    typeText(view, QStringLiteral("AB"));
    EXPECT_EQ(frm.RichTxtPgmMem.Text(), "0000\r\n0004AB");
    EXPECT_EQ(view.toPlainText(), QStringLiteral("0000\n0004AB"));
    // In the second line, behind the line break the model keeps as CR LF.
    view.setCaret(6);
    typeText(view, QStringLiteral("x"));
    EXPECT_EQ(frm.RichTxtPgmMem.Text(), "0000\r\n0x004AB");
    EXPECT_EQ(view.toPlainText(), QStringLiteral("0000\n0x004AB"));
}

TEST_F(FrmMainWindowTest, WidgetClicksRaiseTheModelsEvents) {
    std::vector<std::string> events;
    frm.Command_read.onClick = [&] { events.push_back("Command_read_Click"); };
    // QAbstractButton::click emits the button's signals, which the window routes to onClick.
    widget<QAbstractButton>(frm.Command_read).click();
    EXPECT_EQ(events, std::vector<std::string>{"Command_read_Click"});

    // A disabled control's widget is disabled too: its click reaches nothing.
    frm.Command_read.Enabled = false;
    widget<QAbstractButton>(frm.Command_read).click();
    EXPECT_EQ(events.size(), 1u);

    events.clear();
    frm.Label_FirmwareVersion.onClick = [&] { events.push_back("Click"); };
    frm.Label_FirmwareVersion.onDblClick = [&] { events.push_back("DblClick"); };
    // A double click yields Click, DblClick, Click in that order, as the expected list spells out.
    doubleClick(*window().widgetOf(frm.Label_FirmwareVersion), QPoint(5, 5));
    EXPECT_EQ(events, (std::vector<std::string>{"Click", "DblClick", "Click"}));

    events.clear();
    // The handler flips Checked itself, and the action's check mark follows that model write: true
    // after the first trigger and false after the second.
    frm.mnuLock.onClick = [&] {
        events.push_back("mnuLock_Click");
        frm.mnuLock.Checked = !frm.mnuLock.Checked;
    };
    window().actionOf(frm.mnuLock)->trigger();
    EXPECT_EQ(events, std::vector<std::string>{"mnuLock_Click"});
    EXPECT_TRUE(window().actionOf(frm.mnuLock)->isChecked());
    window().actionOf(frm.mnuLock)->trigger();
    EXPECT_FALSE(window().actionOf(frm.mnuLock)->isChecked());
}

// User actions on the widgets must write the model and raise its events.
TEST_F(FrmMainWindowTest, UserChoicesAndTypingWriteTheModel) {
    for (const char* name : {"PIC12F675", "PIC16F84A"})
        frm.Combo_device.AddItem(name);
    std::vector<std::string> events;
    frm.Combo_device.onClick = [&] { events.push_back("Click:" + frm.Combo_device.Text()); };
    auto& combo = widget<QComboBox>(frm.Combo_device);
    // Qt emits activated only for user picks, not for setCurrentIndex, so the test emits it itself
    // to stand for a choice.
    combo.setCurrentIndex(1);
    emit combo.activated(1);
    EXPECT_EQ(frm.Combo_device.ListIndex(), 1);
    EXPECT_EQ(events, std::vector<std::string>{"Click:PIC16F84A"});

    frm.Text_ID.onChange = [&] { events.push_back("Change:" + frm.Text_ID.Text()); };
    events.clear();
    auto& id = widget<QLineEdit>(frm.Text_ID);
    // Five characters are typed, but only four reach both the widget and the model.
    typeText(id, QStringLiteral("12AB7"));
    // At most 4 characters can be typed.
    EXPECT_EQ(frm.Text_ID.Text(), "12AB");
    EXPECT_EQ(id.text(), QStringLiteral("12AB"));
    EXPECT_EQ(events.back(), "Change:12AB");
    // A paste keeps what fits.
    id.clear();
    frm.Text_ID.Text = "";
    id.insert(QStringLiteral("ABCDEF"));
    EXPECT_EQ(frm.Text_ID.Text(), "ABCD");
    EXPECT_EQ(id.text(), QStringLiteral("ABCD"));
    // The program's own longer text is kept whole.
    frm.Text_ID.Text = "ABCDEF";
    EXPECT_EQ(id.text(), QStringLiteral("ABCDEF"));

    events.clear();
    frm.Chk_12F_CalibData_Select.onClick = [&] { events.push_back("Chk_Click"); };
    auto& check = widget<QAbstractButton>(frm.Chk_12F_CalibData_Select);
    check.click(); // the box starts ticked: the click unticks it
    EXPECT_EQ(frm.Chk_12F_CalibData_Select.Value(), forms::vbUnchecked);
    EXPECT_FALSE(check.isChecked());
    EXPECT_EQ(events, std::vector<std::string>{"Chk_Click"});
}

// Clicking a tab selects it, passes the previous tab to onTabClick and switches which grid is
// visible.
TEST_F(FrmMainWindowTest, ClickOnATabShowsItsPage) {
    std::vector<int> previous;
    frm.SSTab_Config.onTabClick = [&](int before) { previous.push_back(before); };
    auto* tabs = window().widgetOf(frm.SSTab_Config);
    // " CFG6 " is the second tab of the second row of four.
    click(*tabs, QPoint(tabs->width() / 4 + 5, 22 + 5));
    EXPECT_EQ(frm.SSTab_Config.Tab(), 5);
    EXPECT_EQ(previous, std::vector<int>{0});
    EXPECT_FALSE(window().widgetOf(frm.HFGrid[6])->isHidden());
    EXPECT_TRUE(window().widgetOf(frm.HFGrid[1])->isHidden());
}

TEST_F(FrmMainWindowTest, KeyPressHandlerFiltersAndReplacesKeys) {
    // The handler gets the key by reference. Lowercase a to f is raised by 'a' - 'A', and any
    // other non-hex key except 8 (backspace) becomes 0, which drops it. For "1g2b": 1 stays, g is
    // dropped, 2 stays and b becomes B, giving "12B".
    frm.Text_ID.onKeyPress = [](int& key) {
        if (key >= 'a' && key <= 'f')
            key -= 'a' - 'A';
        else if (!std::isxdigit(key) && key != 8)
            key = 0;
    };
    auto& id = widget<QLineEdit>(frm.Text_ID);
    typeText(id, QStringLiteral("1g2b"));
    EXPECT_EQ(frm.Text_ID.Text(), "12B");
}

TEST_F(FrmMainWindowTest, FocusFromTheUserRaisesGotFocus) {
    int got = 0;
    frm.Command_com.onGotFocus = [&] { ++got; };
    // The window is activated first so the focus change is delivered. MouseFocusReason stands for
    // focus given by the user, which must raise GotFocus exactly once and set ActiveControl.
    window().activateWindow();
    window().widgetOf(frm.Command_com)->setFocus(Qt::MouseFocusReason);
    processEvents();
    EXPECT_EQ(got, 1);
    EXPECT_EQ(frm.ActiveControl(), &frm.Command_com);
    // The program's SetFocus moves the widget's focus.
    frm.Combo_device.SetFocus();
    processEvents();
    EXPECT_TRUE(window().widgetOf(frm.Combo_device)->hasFocus());
}

TEST_F(FrmMainWindowTest, CloseBoxUnloadsTheForm) {
    // Closing the window unloads the form and leaves the window hidden.
    window().close();
    EXPECT_FALSE(frm.Loaded());
    EXPECT_FALSE(window().isVisible());
}

} // namespace
} // namespace corvex::gui::test
