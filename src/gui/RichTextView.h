#pragma once
// A rich text box: the model's text with its coloured runs, in the box's font (the hex views
// use the fixed-pitch CJK font), drawn by a TextPane that lays out only the lines in sight.
// Insertions at the end of the text, the way the views are written line by line, are
// appended; any other change shows the whole text again.
//
// The model counts characters with CR LF as two; the pane shows one line break for it, so
// positions are converted where the user edits the text. The user's edits go to the model,
// and the pane shows the model's text after them.
//
// A long text (a program-memory view of thousands of lines) is shown when the program next
// waits (for the user, a box or the board), not at once: a view written more than once in a
// row is shown once, with its last text. Anything that needs the text before then (an
// insertion, the user's input) shows it first.

#include "forms/RichTextBox.h"
#include "gui/ControlView.h"

namespace corvex::gui {

class ShownText;
class TextPane;

class RichTextView final : public ControlView {
public:
    RichTextView(forms::RichTextBox& box, FormWindow& window);

protected:
    bool update(forms::Prop prop, int item) override;
    void refreshKind() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A text at least this long (in bytes) is shown when the program next waits.
    static constexpr std::size_t kLongText = 32 * 1024;

    // The whole text: at once, or for a long one when the program next waits.
    void showWhole();
    // Shows the whole text now if a long one is still waiting to be shown.
    void showWaiting();
    // Shows the model's text with the caret at the model's caret.
    void showAll();
    // The model's text and runs as the pane shows them.
    ShownText shownText(const QString& text) const;
    void userEdited(qsizetype from, qsizetype to, const QString& text);

    forms::RichTextBox& box_;
    TextPane* pane_;
    int shownLength_ = 0; // characters of the model the pane shows
    bool userEditing_ = false;
    bool waiting_ = false; // a long text is set and not shown yet
};

} // namespace corvex::gui
