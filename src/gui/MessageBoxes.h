#pragma once
// Message boxes of the windows' style numbers (buttons + icon + default button) as QMessageBox.

#include <QMessageBox>

#include <string>

namespace corvex::gui {

// The box for prompt and style; title is its caption. Buttons carry the Japanese captions of
// the original's boxes; Escape and the close box give the negative answer.
void setUpMessageBox(QMessageBox& box, const std::string& prompt, int style,
                     const std::string& title);
// The answer (vbOK, vbYes ...) of the box after exec(): the clicked button, or the negative
// answer of the style when the box was closed without a choice.
int messageBoxAnswer(const QMessageBox& box, int style);

} // namespace corvex::gui
