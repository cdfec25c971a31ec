#pragma once
// A rich text box: the model's text with its coloured runs, in the box's font (the hex views
// use the fixed-pitch CJK font). Insertions at the end of the text, the way the views are
// written line by line, are appended; any other change redraws the whole text.
//
// The model counts characters with CR LF as two; the document keeps one line break for it,
// so positions are converted where the user edits the text.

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

private:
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
};

} // namespace corvex::gui
