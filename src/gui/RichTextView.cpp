#include "gui/RichTextView.h"

#include "gui/Colors.h"
#include "gui/Text.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>

namespace corvex::gui {

using forms::Prop;

namespace {

QTextCharFormat colored(forms::Color color) {
    QTextCharFormat format;
    format.setForeground(qtColor(color, QApplication::palette()));
    return format;
}

// Text as the document holds it: CR LF and lone CRs become one line break.
QString documentText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

} // namespace

RichTextView::RichTextView(forms::RichTextBox& box, FormWindow& window)
    : ControlView(box, new QPlainTextEdit, window), box_(box),
      widget_(static_cast<QPlainTextEdit*>(widget())) {
    widget_->setUndoRedoEnabled(false);
    QObject::connect(widget_->document(), &QTextDocument::contentsChange, this,
                     [this](int position, int removed, int added) {
                         if (!syncing())
                             userEdited(position, removed, added);
                     });
}

void RichTextView::showAll() {
    const std::u32string characters = qs(box_.Text()).toStdU32String();
    widget_->clear();
    QTextCursor cursor(widget_->document());
    for (const forms::TextRun& run : box_.runs()) {
        const auto start = static_cast<std::size_t>(std::max(0, run.start));
        if (start >= characters.size())
            break;
        const auto runText = characters.substr(start, static_cast<std::size_t>(run.length));
        cursor.insertText(documentText(QString::fromStdU32String(runText)), colored(run.color));
    }
    shownLength_ = static_cast<int>(characters.size());
    endsWithCr_ = !characters.empty() && characters.back() == U'\r';
    showCaret();
}

void RichTextView::append(const forms::RichTextBox::Edit& edit) {
    const QString inserted = qs(edit.inserted);
    QTextCursor cursor(widget_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(documentText(inserted), colored(edit.color));
    shownLength_ += static_cast<int>(inserted.toStdU32String().size());
    endsWithCr_ = inserted.endsWith(QLatin1Char('\r'));
}

void RichTextView::showCaret() {
    // The caret follows the model's, so the view scrolls where the program points.
    int position = 0;
    const std::u32string characters = qs(box_.Text()).toStdU32String();
    const auto end =
        std::min(characters.size(), static_cast<std::size_t>(std::max(0, box_.SelStart())));
    for (std::size_t i = 0; i < end; ++i)
        if (!(characters[i] == U'\r' && i + 1 < characters.size() && characters[i + 1] == U'\n'))
            ++position;
    QTextCursor cursor(widget_->document());
    cursor.setPosition(std::min(position, widget_->document()->characterCount() - 1));
    widget_->setTextCursor(cursor);
}

int RichTextView::modelPosition(int documentPosition) const {
    const std::u32string characters = qs(box_.Text()).toStdU32String();
    int shown = 0;
    std::size_t i = 0;
    while (i < characters.size() && shown < documentPosition) {
        if (characters[i] == U'\r' && i + 1 < characters.size() && characters[i + 1] == U'\n')
            ++i;
        ++i;
        ++shown;
    }
    return static_cast<int>(i);
}

void RichTextView::userEdited(int position, int removed, int added) {
    const int start = modelPosition(position);
    const int end = modelPosition(position + removed);
    QTextCursor cursor(widget_->document());
    cursor.setPosition(position);
    cursor.setPosition(position + added, QTextCursor::KeepAnchor);
    QString inserted = cursor.selectedText();
    inserted.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    // The document has the edit already; the model's report of it changes nothing here.
    userEditing_ = true;
    fromModel([&] {
        box_.SelStart = start;
        box_.SelLength = end - start;
        box_.SelText = str(inserted);
    });
    userEditing_ = false;
    shownLength_ = box_.length();
    endsWithCr_ = false;
}

bool RichTextView::update(Prop prop, int) {
    switch (prop) {
    case Prop::Text:
        showAll();
        return true;
    case Prop::SelText: {
        if (userEditing_)
            return true;
        const auto& edit = box_.lastEdit();
        const bool atEnd = edit.removed == 0 && edit.start == shownLength_;
        if (atEnd && !(endsWithCr_ && edit.inserted.starts_with('\n')))
            append(edit);
        else
            showAll();
        return true;
    }
    case Prop::SelStart:
    case Prop::SelLength:
    case Prop::SelColor:
        return true;
    case Prop::Locked:
        widget_->setReadOnly(box_.Locked());
        return true;
    case Prop::ScrollBars: {
        const int bars = box_.ScrollBars();
        widget_->setHorizontalScrollBarPolicy((bars & 1) ? Qt::ScrollBarAsNeeded
                                                         : Qt::ScrollBarAlwaysOff);
        widget_->setVerticalScrollBarPolicy((bars & 2) ? Qt::ScrollBarAsNeeded
                                                       : Qt::ScrollBarAlwaysOff);
        widget_->setLineWrapMode((bars & 1) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        return true;
    }
    case Prop::BorderStyle:
        widget_->setFrameStyle(box_.BorderStyle() != 0 ? QFrame::StyledPanel | QFrame::Sunken
                                                       : QFrame::NoFrame);
        return true;
    case Prop::ForeColor:
        showAll();
        return false; // the base applies the colours as well
    default:
        return false;
    }
}

void RichTextView::refreshKind() {
    for (Prop prop : {Prop::Locked, Prop::ScrollBars, Prop::BorderStyle, Prop::Text})
        update(prop, -1);
}

} // namespace corvex::gui
