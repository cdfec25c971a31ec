#include "gui/TextBoxView.h"

#include "gui/Text.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace corvex::gui {

using forms::Prop;

namespace {

QWidget* makeEditor(const forms::TextBox& box) {
    if (box.MultiLine())
        return new QPlainTextEdit;
    return new QLineEdit;
}

} // namespace

TextBoxView::TextBoxView(forms::TextBox& box, FormWindow& window)
    : ControlView(box, makeEditor(box), window), box_(box),
      line_(qobject_cast<QLineEdit*>(widget())), lines_(qobject_cast<QPlainTextEdit*>(widget())) {
    if (line_ != nullptr) {
        QObject::connect(line_, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (!syncing())
                typed(text);
        });
        // The caret and the selection the user makes are the model's SelStart and SelLength,
        // which a key handler edits from.
        auto selectionMoved = [this] {
            if (syncing())
                return;
            const bool selected = line_->hasSelectedText();
            typing_ = true;
            box_.SelStart = selected ? line_->selectionStart() : line_->cursorPosition();
            box_.SelLength = selected ? line_->selectionLength() : 0;
            typing_ = false;
        };
        QObject::connect(line_, &QLineEdit::cursorPositionChanged, this, selectionMoved);
        QObject::connect(line_, &QLineEdit::selectionChanged, this, selectionMoved);
    } else {
        // The mouse reaches the box's text area, not the box.
        lines_->viewport()->installEventFilter(this);
        QObject::connect(lines_, &QPlainTextEdit::textChanged, this, [this] {
            if (!syncing())
                typed(lines_->toPlainText());
        });
    }
}

void TextBoxView::typed(const QString& typedText) {
    QString text = typedText;
    const qsizetype limit = box_.MaxLength();
    const qsizetype before = displayLines(box_.Text()).size();
    if (limit > 0 && text.size() > std::max(limit, before)) {
        // What goes beyond the limit is dropped from what was just typed or pasted (before
        // the caret), as the original's box refuses it.
        const qsizetype excess = text.size() - std::max(limit, before);
        const qsizetype caret =
            line_ != nullptr ? line_->cursorPosition() : lines_->textCursor().position();
        const qsizetype cut = std::clamp<qsizetype>(caret - excess, 0, text.size() - excess);
        text.remove(cut, excess);
        fromModel([&] {
            if (line_ != nullptr) {
                line_->setText(text);
                line_->setCursorPosition(static_cast<int>(cut));
            } else {
                lines_->setPlainText(text);
            }
        });
    }
    std::string written = str(text);
    if (lines_ != nullptr) {
        // The windows' multi-line texts end their lines with CR LF.
        QString crlf = text;
        crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        written = str(crlf);
    }
    // The caret stays where the user types; the model's caret reset of a write is the
    // program's, not the user's.
    typing_ = true;
    box_.Text = written;
    typing_ = false;
}

void TextBoxView::showText() {
    const QString text = line_ != nullptr ? qs(box_.Text()) : displayLines(box_.Text());
    if (line_ != nullptr && line_->text() != text)
        line_->setText(text);
    else if (lines_ != nullptr && lines_->toPlainText() != text)
        lines_->setPlainText(text);
}

void TextBoxView::showSelection() {
    if (line_ == nullptr)
        return;
    const int start = box_.SelStart();
    const int length = box_.SelLength();
    if (length > 0)
        line_->setSelection(start, length);
    else
        line_->setCursorPosition(start);
}

bool TextBoxView::update(Prop prop, int) {
    switch (prop) {
    case Prop::Text:
        showText();
        return true;
    case Prop::SelStart:
    case Prop::SelLength:
        if (!typing_)
            showSelection();
        return true;
    case Prop::Alignment:
        if (line_ != nullptr)
            line_->setAlignment(box_.Alignment() == forms::vbCenter         ? Qt::AlignHCenter
                                : box_.Alignment() == forms::vbRightJustify ? Qt::AlignRight
                                                                            : Qt::AlignLeft);
        return true;
    case Prop::Locked:
        if (line_ != nullptr)
            line_->setReadOnly(box_.Locked());
        else
            lines_->setReadOnly(box_.Locked());
        return true;
    case Prop::BorderStyle:
        if (line_ != nullptr)
            line_->setFrame(box_.BorderStyle() != 0);
        else
            lines_->setFrameStyle(box_.BorderStyle() != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
        return true;
    case Prop::IMEMode:
        widget()->setAttribute(Qt::WA_InputMethodEnabled,
                               box_.IMEMode() != forms::vbIMEModeDisable);
        return true;
    case Prop::PasswordChar:
        if (line_ != nullptr)
            line_->setEchoMode(box_.PasswordChar().empty() ? QLineEdit::Normal
                                                           : QLineEdit::Password);
        return true;
    case Prop::ScrollBars:
        if (lines_ != nullptr) {
            const int bars = box_.ScrollBars();
            lines_->setHorizontalScrollBarPolicy((bars & 1) ? Qt::ScrollBarAlwaysOn
                                                            : Qt::ScrollBarAlwaysOff);
            lines_->setVerticalScrollBarPolicy((bars & 2) ? Qt::ScrollBarAlwaysOn
                                                          : Qt::ScrollBarAlwaysOff);
            lines_->setLineWrapMode((bars & 1) ? QPlainTextEdit::NoWrap
                                               : QPlainTextEdit::WidgetWidth);
        }
        return true;
    default:
        return false;
    }
}

void TextBoxView::refreshKind() {
    for (Prop prop : {Prop::Text, Prop::Alignment, Prop::Locked, Prop::BorderStyle, Prop::IMEMode,
                      Prop::PasswordChar, Prop::ScrollBars})
        update(prop, -1);
    // The caret and selection the program set before the window was first drawn.
    showSelection();
}

} // namespace corvex::gui
