// The user's keys in a rich text view (the program-memory box): moves, selections, copying,
// and edits that reach the box's text with its CR LF line ends, and a locked box that keeps
// its text.

#include "gui/FormWindow.h"
#include "gui/QtTestSupport.h"
#include "gui/TextPane.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace corvex::gui::test {
namespace {

// Each test gets a fresh app from qt, and the main window is shown before any key is pressed; the
// pane is looked up again on every call instead of being cached.
class RichTextEditing : public ::testing::Test {
public: // the cases' keys are written as functions of the fixture
    RichTextEditing() : frm(qt.app().frmMain()) {
        frm.Show();
        processEvents();
    }

    // The dynamic_cast to a reference throws std::bad_cast if the box's widget is not a TextPane.
    TextPane& pane() {
        return dynamic_cast<TextPane&>(*qt.host().window(frm).widgetOf(frm.RichTxtPgmMem));
    }
    // Sends only a KeyPress with no text, delivered at once through sendEvent; printable input
    // goes through typeText instead.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(&pane(), &event);
    }

    // Declared before frm so that it is built first, because frm's initializer reads qt.app().
    QtTestApp qt;
    ui::frmMain& frm;
};

TEST_F(RichTextEditing, KeysEditTheBoxsTextWithItsLineEnds) {
    const struct {
        const char* what;
        // Shown positions count one line break per CR LF: 5 is the start of "0004", and 14 is the
        // end.
        qsizetype anchor; // shown positions in "0000\n0004\n0008"
        qsizetype caret;
        std::function<void(RichTextEditing&)> keys;
        std::string text;
    } cases[] = {
        {"backspace joins two lines", 5, 5, [](RichTextEditing& t) { t.press(Qt::Key_Backspace); },
         "00000004\r\n0008"},
        {"delete joins two lines", 4, 4, [](RichTextEditing& t) { t.press(Qt::Key_Delete); },
         "00000004\r\n0008"},
        {"return breaks a line", 2, 2, [](RichTextEditing& t) { t.press(Qt::Key_Return); },
         "00\r\n00\r\n0004\r\n0008"},
        {"typing replaces the selection", 2, 7, [](RichTextEditing& t) { typeText(t.pane(), "x"); },
         "00x04\r\n0008"},
        {"shift and arrows select, backspace removes", 0, 0,
         [](RichTextEditing& t) {
             // From 0, Shift+Down selects to 5 and Shift+Right to 6, so Backspace removes
             // "0000\n0" and leaves "004".
             t.press(Qt::Key_Down, Qt::ShiftModifier);
             t.press(Qt::Key_Right, Qt::ShiftModifier);
             t.press(Qt::Key_Backspace);
         },
         "004\r\n0008"},
        {"end of line, then typing", 0, 0,
         [](RichTextEditing& t) {
             // Down puts the caret at 5, and End moves it to 9, before the line break, so "!"
             // lands ahead of the CR LF.
             t.press(Qt::Key_Down);
             t.press(Qt::Key_End);
             typeText(t.pane(), "!");
         },
         "0000\r\n0004!\r\n0008"},
        {"select all, then typing", 3, 3,
         [](RichTextEditing& t) {
             // The whole text is replaced, so the anchor of 3 has no effect.
             t.press(Qt::Key_A, Qt::ControlModifier);
             typeText(t.pane(), "z");
         },
         "z"},
        {"a pasted CR LF text keeps one line break per line end", 14, 14,
         [](RichTextEditing& t) {
             QGuiApplication::clipboard()->setText(QStringLiteral("\r\n000C"));
             t.press(Qt::Key_V, Qt::ControlModifier);
         },
         "0000\r\n0004\r\n0008\r\n000C"},
        {"cut and paste move a line", 0, 5,
         [](RichTextEditing& t) {
             // This cuts "0000\n". Ctrl+End then goes to 9 in "0004\n0008", and Return plus the
             // paste bring the cut line break back as a trailing CR LF.
             t.press(Qt::Key_X, Qt::ControlModifier);
             t.press(Qt::Key_End, Qt::ControlModifier);
             t.press(Qt::Key_Return);
             t.press(Qt::Key_V, Qt::ControlModifier);
         },
         "0004\r\n0008\r\n0000\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Resetting Text for every case keeps the cases independent of one another.
        frm.RichTxtPgmMem.Text = "0000\r\n0004\r\n0008";
        pane().select(c.anchor, c.caret);
        c.keys(*this);
        EXPECT_EQ(frm.RichTxtPgmMem.Text(), c.text);
        // The expected shown text erases the CR of each CR LF, so "00\r\n00" becomes "00\n00".
        // Each find restarts from the start, and the loop ends once no pair is left.
        EXPECT_EQ(pane().toPlainText().toStdString(), [&] {
            std::string shown = c.text;
            for (std::size_t at; (at = shown.find("\r\n")) != std::string::npos;)
                shown.erase(at, 1);
            return shown;
        }());
    }
}

TEST_F(RichTextEditing, ALockedBoxIsSelectedAndCopiedButKeepsItsText) {
    frm.RichTxtPgmMem.Locked = true;
    frm.RichTxtPgmMem.Text = "0000\r\n0004";
    pane().select(2, 7);
    // The clipboard is cleared so that the copy check cannot pass on an earlier case's text.
    QGuiApplication::clipboard()->clear();
    press(Qt::Key_C, Qt::ControlModifier);
    // Copying gives the shown line break, not CR LF.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("00\n00"));
    typeText(pane(), "x");
    press(Qt::Key_Backspace);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(frm.RichTxtPgmMem.Text(), "0000\r\n0004");
}

TEST_F(RichTextEditing, PageKeysScrollALongDumpAndTheCaretStaysInSight) {
    std::string dump;
    for (int line = 0; line < 1000; ++line)
        dump += "000000: FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF\r\n";
    frm.RichTxtPgmMem.Text = dump;
    pane().setCaret(0);
    // The checks compare topLine and line numbers with pageStep, so the step counts lines. It must
    // exceed 1 so that a page differs from a single line.
    const int page = pane().verticalScrollBar()->pageStep();
    ASSERT_GT(page, 1);
    press(Qt::Key_PageDown);
    EXPECT_EQ(pane().topLine(), page);
    EXPECT_EQ(pane().shownText().lineOf(pane().caret()), page);
    // The dump ends with CR LF, so the caret at the end sits on an empty last line, and its rect
    // must still lie inside the viewport.
    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(pane().topLine(), pane().verticalScrollBar()->maximum());
    EXPECT_EQ(pane().caret(), pane().shownText().size());
    const QRect caret = pane().caretRect(pane().caret());
    EXPECT_TRUE(pane().viewport()->rect().contains(caret.topLeft()));
    EXPECT_LE(caret.bottom(), pane().viewport()->height());
    press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(pane().topLine(), 0);
}

} // namespace
} // namespace corvex::gui::test
