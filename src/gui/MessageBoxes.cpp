#include "gui/MessageBoxes.h"

#include "forms/MsgBox.h"
#include "gui/Text.h"

#include <QAbstractButton>
#include <QPushButton>

namespace corvex::gui {

namespace {

struct Answer {
    int answer;
    QMessageBox::StandardButton button;
    const char* caption;
};

constexpr Answer answers[] = {
    {forms::vbOK, QMessageBox::Ok, "OK"},
    {forms::vbCancel, QMessageBox::Cancel, "キャンセル"},
    {forms::vbAbort, QMessageBox::Abort, "中止(&A)"},
    {forms::vbRetry, QMessageBox::Retry, "再試行(&R)"},
    {forms::vbIgnore, QMessageBox::Ignore, "無視(&I)"},
    {forms::vbYes, QMessageBox::Yes, "はい(&Y)"},
    {forms::vbNo, QMessageBox::No, "いいえ(&N)"},
};

const Answer& byAnswer(int answer) {
    for (const Answer& a : answers)
        if (a.answer == answer)
            return a;
    return answers[0];
}

QMessageBox::Icon icon(int style) {
    switch (forms::msgIcon(style)) {
    case forms::vbCritical:
        return QMessageBox::Critical;
    case forms::vbQuestion:
        return QMessageBox::Question;
    case forms::vbExclamation:
        return QMessageBox::Warning;
    case forms::vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

void setUpMessageBox(QMessageBox& box, const std::string& prompt, int style,
                     const std::string& title) {
    box.setWindowTitle(qs(title));
    box.setText(displayLines(prompt));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(icon(style));
    const auto offered = forms::msgAnswers(style);
    for (int answer : offered) {
        const Answer& a = byAnswer(answer);
        box.addButton(a.button)->setText(QString::fromUtf8(a.caption));
    }
    const auto defaultIndex = static_cast<std::size_t>(forms::msgDefaultButton(style));
    box.setDefaultButton(
        byAnswer(offered[defaultIndex < offered.size() ? defaultIndex : 0]).button);
    box.setEscapeButton(box.button(byAnswer(forms::msgClosedAnswer(style)).button));
}

int messageBoxAnswer(const QMessageBox& box, int style) {
    QAbstractButton* clicked = box.clickedButton();
    if (clicked != nullptr) {
        const QMessageBox::StandardButton button = box.standardButton(clicked);
        for (const Answer& a : answers)
            if (a.button == button)
                return a.answer;
    }
    return forms::msgClosedAnswer(style);
}

} // namespace corvex::gui
