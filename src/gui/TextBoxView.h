#pragma once
// A text box (one line: QLineEdit; MultiLine: QPlainTextEdit). The user's typing writes Text
// (raising Change); MaxLength limits typing only, never the program's own writes. The caret and
// selection of a one-line box are kept in SelStart and SelLength. A click in the box raises
// Click, as the original's box does (the main window's ID boxes show their tips from it).

#include "forms/TextBox.h"
#include "gui/ControlView.h"

class QLineEdit;
class QPlainTextEdit;

namespace corvex::gui {

class TextBoxView final : public ControlView {
public:
    TextBoxView(forms::TextBox& box, FormWindow& window);

protected:
    bool update(forms::Prop prop, int item) override;
    void refreshKind() override;
    bool clicksFromMouse() const override { return true; }

private:
    void typed(const QString& typedText);
    void showText();
    void showSelection();

    forms::TextBox& box_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* lines_ = nullptr;
    bool typing_ = false;
};

} // namespace corvex::gui
