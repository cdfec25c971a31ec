// The program-memory view drawn by Qt: whenever the program writes a new dump, the box shows
// its first line (000000) at the top, whatever it showed before: a dump the user scrolled to
// its end or its middle, a longer or a shorter one, another height of the box, a long dump
// drawn when the program next waits, the window hidden while the dump was written.

#include "gui/FormWindow.h"
#include "gui/QtTestSupport.h"
#include "gui/TextPane.h"

#include <QEventLoop>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace corvex::gui::test {
namespace {

// A dump of lines lines of eight words, as the view file holds it.
std::string dump(int lines, const char* word) {
    std::string text;
    for (int line = 0; line < lines; ++line) {
        char address[16];
        std::snprintf(address, sizeof address, "%06X: ", line * 8);
        text += address;
        for (int k = 0; k < 8; ++k)
            text += std::string(word) + " ";
        text += "\r\n";
    }
    return text;
}

class ProgramViewTop : public ::testing::Test {
protected:
    ProgramViewTop() : frm(qt.app().frmMain()) {
        frm.Show();
        processEvents();
    }

    TextPane& view() {
        return dynamic_cast<TextPane&>(*qt.host().window(frm).widgetOf(frm.RichTxtPgmMem));
    }
    // Lets the program wait once, as it does for the user: a long text is drawn then.
    static void waitOnce() {
        QEventLoop idle;
        QTimer::singleShot(1, &idle, &QEventLoop::quit);
        idle.exec();
    }
    // The dump written as the program writes it: box hidden, whole text, box shown.
    void write(const std::string& text) {
        frm.RichTxtPgmMem.Visible = false;
        frm.RichTxtPgmMem.Text = text;
        frm.RichTxtPgmMem.Visible = true;
        waitOnce();
    }
    void scrollTo(int value) {
        view().verticalScrollBar()->setValue(value);
        waitOnce();
    }
    void scrollToEnd() { scrollTo(view().verticalScrollBar()->maximum()); }
    // The line at the top of the box and how far below the box's top edge the first line
    // stands (the pane's margin when it is at the top).
    qsizetype topLine() { return view().shownText().lineOf(view().positionAt(QPoint(2, 2))); }
    int firstLineOffset() { return view().caretRect(0).top(); }

    QtTestApp qt;
    ui::frmMain& frm;
};

TEST_F(ProgramViewTop, ANewDumpStartsAtTheTopOfTheBox) {
    const std::string small = dump(32, "0FFF");   // a 256-word 12-bit part
    const std::string middle = dump(256, "3FFF"); // a 2K-word 14-bit part
    const std::string large = dump(2048, "FFFF"); // a PIC18 of 32 KB, drawn when it waits
    const struct {
        const char* before;
        std::function<void()> setUp;
        const std::string& next;
    } cases[] = {
        {"start-up text",
         [&] { frm.RichTxtPgmMem.Text = "\r\n\r\n　　しばらくお待ちください....."; }, large},
        {"long dump at its end",
         [&] {
             write(large);
             scrollToEnd();
         },
         small},
        {"short dump at its end",
         [&] {
             write(small);
             scrollToEnd();
         },
         large},
        {"long dump in its middle",
         [&] {
             write(large);
             scrollTo(500);
         },
         middle},
        {"middle dump at its end, box made taller",
         [&] {
             write(middle);
             scrollToEnd();
             frm.RichTxtPgmMem.Height = 4065;
         },
         middle},
        {"middle dump at its end, box made lower",
         [&] {
             write(middle);
             scrollToEnd();
             frm.RichTxtPgmMem.Height = 2340;
         },
         large},
        {"view emptied",
         [&] {
             write(middle);
             scrollToEnd();
             frm.RichTxtPgmMem.Text = "";
         },
         middle},
        {"window hidden",
         [&] {
             write(large);
             scrollToEnd();
             frm.Hide();
         },
         small},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        c.setUp();
        write(c.next);
        frm.Show();
        waitOnce();
        EXPECT_EQ(view().shownText().line(0).left(7), QStringLiteral("000000:"));
        EXPECT_EQ(topLine(), 0);
        EXPECT_EQ(firstLineOffset(), TextPane::kMargin);
        EXPECT_EQ(view().verticalScrollBar()->value(), 0);
    }
}

} // namespace
} // namespace corvex::gui::test
