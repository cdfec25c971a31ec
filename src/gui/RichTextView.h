#pragma once
// A rich text box: the model's text with its coloured runs, in the box's font (the hex views
// use the fixed-pitch CJK font). Insertions at the end of the text, the way the views are
// written line by line, are appended; any other change redraws the whole text.
//
// The model counts characters with CR LF as two; the document keeps one line break for it,
// so positions are converted where the user edits the text.
//
// A long text (a program-memory view of thousands of lines) is drawn when the program next
// waits (for the user, a box or the board), not at once: a view written more than once in a
// row is drawn once, with its last text. Anything that needs the document before then (an insertion, the user's input) draws
// it first.

#include "forms/RichTextBox.h"
#include "gui/ControlView.h"

#include <QPlainTextEdit>

namespace corvex::gui {

class RichTextView final : public ControlView {
public:
    RichTextView(forms::RichTextBox& box, FormWindow& window);

protected:
    bool update(forms::Prop prop, int item) override;
    void refreshKind() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A text at least this long (in bytes) is drawn when the program next waits.
    static constexpr std::size_t kLongText = 32 * 1024;

    // The whole text: at once, or for a long one when the program next waits.
    void showWhole();
    // Draws the whole text now if a long one is still waiting to be drawn.
    void showWaiting();
    void showAll();
    void append(const forms::RichTextBox::Edit& edit);
    void showCaret();
    void userEdited(int position, int removed, int added);
    // The model's character position of a document position.
    int modelPosition(int documentPosition) const;

    forms::RichTextBox& box_;
    QPlainTextEdit* widget_;
    int shownLength_ = 0;     // characters of the model the document shows
    bool endsWithCr_ = false; // the shown text ends in a CR whose LF may follow
    bool userEditing_ = false;
    bool waiting_ = false; // a long text is set and not drawn yet
};

} // namespace corvex::gui
