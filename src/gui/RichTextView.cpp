#include "gui/RichTextView.h"

#include "gui/Colors.h"
#include "gui/Text.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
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
    widget_->viewport()->installEventFilter(this);
    QObject::connect(widget_->document(), &QTextDocument::contentsChange, this,
                     [this](int position, int removed, int added) {
                         if (!syncing())
                             userEdited(position, removed, added);
                     });
}

void RichTextView::showWhole() {
    if (box_.Text().size() < kLongText) {
        showAll();
        return;
    }
    if (waiting_)
        return;
    waiting_ = true;
    QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
        [this] { fromModel([this] { showWaiting(); }); }, Qt::SingleShotConnection);
}

void RichTextView::showWaiting() {
    if (waiting_)
        showAll();
}

bool RichTextView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Drop:
    case QEvent::ContextMenu:
        fromModel([this] { showWaiting(); });
        break;
    default:
        break;
    }
    // The viewport is watched for this alone; the base watches the box itself.
    return watched != widget_->viewport() && ControlView::eventFilter(watched, event);
}

void RichTextView::showAll() {
    waiting_ = false;
    const QString text = qs(box_.Text());
    widget_->clear();
    QTextCursor cursor(widget_->document());
    // The runs count characters; the text counts UTF-16 units, two for a character beyond
    // the BMP: one walk along the text finds each run's end.
    qsizetype unit = 0;
    int character = 0;
    for (const forms::TextRun& run : box_.runs()) {
        const qsizetype from = unit;
        for (const int end = character + run.length; character < end && unit < text.size();
             ++character)
            unit += text.at(unit).isHighSurrogate() && unit + 1 < text.size() ? 2 : 1;
        if (unit > from)
            cursor.insertText(documentText(text.mid(from, unit - from)), colored(run.color));
    }
    shownLength_ = box_.length();
    endsWithCr_ = text.endsWith(QLatin1Char('\r'));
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
    // The caret follows the model's, so the view scrolls where the program points. The
    // document has one line break for a CR LF.
    int position = 0;
    if (const int caret = box_.SelStart(); caret > 0) {
        const QString text = qs(box_.Text());
        int character = 0;
        for (qsizetype unit = 0; unit < text.size() && character < caret; ++character) {
            const bool crlf = text.at(unit) == QLatin1Char('\r') && unit + 1 < text.size() &&
                              text.at(unit + 1) == QLatin1Char('\n');
            if (!crlf)
                ++position;
            unit += text.at(unit).isHighSurrogate() && unit + 1 < text.size() ? 2 : 1;
        }
    }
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
        showWhole();
        return true;
    case Prop::SelText: {
        if (userEditing_)
            return true;
        if (waiting_) { // the whole text as it stands now, the insertion with it
            showAll();
            return true;
        }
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
        showWhole();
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
