#include "gui/TextPane.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QtMath>

#include <algorithm>

namespace corvex::gui {

namespace {

// The plain text editor's own words for its menu, which the program's Qt translation holds.
QString editorWord(const char* text) {
    return QCoreApplication::translate("QWidgetTextControl", text);
}

bool isWordCharacter(QChar ch) {
    return ch.isLetterOrNumber() || ch == QLatin1Char('_');
}

// A key that types its text: a printable character or a tab, without a command modifier.
bool isTyping(const QKeyEvent& key) {
    const QString& text = key.text();
    return !text.isEmpty() && (text.at(0).isPrint() || text.at(0) == QLatin1Char('\t')) &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

TextPane::TextPane(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    updateScrollBars();
}

void TextPane::setShownText(ShownText text) {
    text_ = std::move(text);
    caret_ = std::min(caret_, text_.size());
    anchor_ = std::min(anchor_, text_.size());
    widest_ = 0;
    updateScrollBars();
    viewport()->update();
}

void TextPane::append(const QString& modelText, const QColor& color) {
    text_.append(modelText, color);
    updateScrollBars();
    viewport()->update();
}

void TextPane::setCaret(qsizetype position) {
    moveCaret(position, false);
}

void TextPane::select(qsizetype anchor, qsizetype caret) {
    anchor_ = std::clamp<qsizetype>(anchor, 0, text_.size());
    moveCaret(caret, true);
}

QString TextPane::selectedText() const {
    return text_.text().mid(selectionStart(), selectionEnd() - selectionStart());
}

qsizetype TextPane::topLine() const {
    return verticalScrollBar()->value();
}

int TextPane::lineHeight() const {
    return qCeil(QFontMetricsF(font()).height());
}

int TextPane::linesInPane() const {
    return std::max(1, (viewport()->height() - kMargin) / lineHeight());
}

int TextPane::columnX(qsizetype line, qsizetype column) const {
    return qRound(
        QFontMetricsF(font()).horizontalAdvance(text_.line(line).left(column).toString()));
}

QRect TextPane::caretRect(qsizetype position) const {
    const qsizetype line = text_.lineOf(position);
    const int x =
        kMargin - horizontalScrollBar()->value() + columnX(line, position - text_.lineStart(line));
    const int y = kMargin + static_cast<int>(line - topLine()) * lineHeight();
    return {x, y, 1, lineHeight()};
}

qsizetype TextPane::positionAt(QPoint point) const {
    // Above the pane (a selection dragged upwards) is the line above the top one; the margin
    // belongs to the top line.
    const int row = point.y() < 0 ? -1 : std::max(0, point.y() - kMargin) / lineHeight();
    const qsizetype line = std::clamp<qsizetype>(topLine() + row, 0, text_.lineCount() - 1);
    const QStringView shown = text_.line(line);
    const QFontMetricsF metrics(font());
    const double x = point.x() - kMargin + horizontalScrollBar()->value();
    double left = 0;
    qsizetype column = 0;
    while (column < shown.size()) {
        const qsizetype units =
            shown.at(column).isHighSurrogate() && column + 1 < shown.size() ? 2 : 1;
        const double width = metrics.horizontalAdvance(shown.mid(column, units).toString());
        if (x < left + width / 2)
            break;
        left += width;
        column += units;
    }
    return text_.lineStart(line) + column;
}

void TextPane::measure(qsizetype line) {
    const int width = qCeil(QFontMetricsF(font()).horizontalAdvance(text_.line(line).toString()));
    if (width > widest_) {
        widest_ = width;
        updateScrollBars();
    }
}

void TextPane::updateScrollBars() {
    const int lines = linesInPane();
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, static_cast<int>(std::max<qsizetype>(0, text_.lineCount() - lines)));
    vertical->setPageStep(lines);
    vertical->setSingleStep(1);
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, widest_ + 2 * kMargin - viewport()->width()));
    horizontal->setPageStep(viewport()->width());
    horizontal->setSingleStep(20);
}

void TextPane::ensureCaretVisible() {
    const qsizetype line = text_.lineOf(caret_);
    if (line < topLine())
        verticalScrollBar()->setValue(static_cast<int>(line));
    else if (line >= topLine() + linesInPane())
        verticalScrollBar()->setValue(static_cast<int>(line - linesInPane() + 1));
    measure(line);
    const int x = columnX(line, caret_ - text_.lineStart(line));
    QScrollBar* horizontal = horizontalScrollBar();
    const int room = viewport()->width() - 2 * kMargin;
    if (x < horizontal->value())
        horizontal->setValue(x);
    else if (x > horizontal->value() + room)
        horizontal->setValue(x - room);
}

void TextPane::moveCaret(qsizetype position, bool keepAnchor) {
    caret_ = std::clamp<qsizetype>(position, 0, text_.size());
    if (!keepAnchor)
        anchor_ = caret_;
    ensureCaretVisible();
    restartBlink();
    viewport()->update();
}

void TextPane::restartBlink() {
    caretShown_ = hasFocus();
    const int period = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (hasFocus() && period > 0)
        blink_.start(period, this);
    else
        blink_.stop();
}

void TextPane::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QFontMetricsF metrics(font());
    const QPalette& colours = palette();
    const int height = lineHeight();
    const int left = kMargin - horizontalScrollBar()->value();
    const qsizetype last =
        std::min(text_.lineCount() - 1, topLine() + viewport()->height() / height + 1);
    int widest = widest_;
    for (qsizetype line = topLine(); line <= last; ++line) {
        const int top = kMargin + static_cast<int>(line - topLine()) * height;
        const qsizetype start = text_.lineStart(line);
        const qsizetype end = text_.lineEnd(line);
        // The line in pieces of one colour and one side of the selection's edges.
        double x = left;
        for (qsizetype from = start; from < end;) {
            const auto run = std::upper_bound(
                text_.runs().begin(), text_.runs().end(), from,
                [](qsizetype value, const ShownText::Run& r) { return value < r.start; });
            qsizetype to = run == text_.runs().end() ? end : std::min(end, run->start);
            const bool selected = from >= selectionStart() && from < selectionEnd();
            for (const qsizetype edge : {selectionStart(), selectionEnd()})
                if (edge > from && edge < to)
                    to = edge;
            const QString piece = text_.text().mid(from, to - from);
            const double width = metrics.horizontalAdvance(piece);
            if (selected) {
                painter.fillRect(QRectF(x, top, width, height), colours.brush(QPalette::Highlight));
                painter.setPen(colours.color(QPalette::HighlightedText));
            } else {
                const QColor colour = text_.colorAt(from);
                painter.setPen(colour.isValid() ? colour : colours.color(QPalette::Text));
            }
            painter.drawText(QPointF(x, top + metrics.ascent()), piece);
            x += width;
            from = to;
        }
        // The horizontal range follows the widest line drawn.
        widest = std::max(widest, qCeil(x - left));
        // A selected line break shows as a space's width of selection.
        if (end < text_.size() && end >= selectionStart() && end < selectionEnd())
            painter.fillRect(QRectF(x, top, metrics.horizontalAdvance(QLatin1Char(' ')), height),
                             colours.brush(QPalette::Highlight));
    }
    if (caretShown_ && hasFocus())
        painter.fillRect(caretRect(caret_), colours.color(QPalette::Text));
    if (widest > widest_) {
        widest_ = widest;
        updateScrollBars();
    }
}

void TextPane::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void TextPane::scrollContentsBy(int, int) {
    // The vertical bar counts lines, not pixels: the pane is drawn again at its new place.
    viewport()->update();
}

void TextPane::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        widest_ = 0;
        updateScrollBars();
        viewport()->update();
    }
}

bool TextPane::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // The keys the pane handles are its own, not the window's shortcuts.
        auto* key = static_cast<QKeyEvent*>(event);
        if (isTyping(*key) || movedCaret(*key) >= 0 || key->matches(QKeySequence::Copy) ||
            key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Paste) ||
            key->matches(QKeySequence::SelectAll) || key->matches(QKeySequence::Delete)) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

qsizetype TextPane::movedCaret(const QKeyEvent& key) const {
    const qsizetype line = text_.lineOf(caret_);
    const qsizetype column = caret_ - text_.lineStart(line);
    // The same column (as far as the line reaches) lines away.
    const auto linesAway = [&](qsizetype lines) {
        const qsizetype target = std::clamp<qsizetype>(line + lines, 0, text_.lineCount() - 1);
        return text_.lineStart(target) + std::min(column, text_.line(target).size());
    };
    const QString& shown = text_.text();
    const auto next = [&] {
        if (caret_ >= shown.size())
            return caret_;
        return caret_ + (shown.at(caret_).isHighSurrogate() && caret_ + 1 < shown.size() ? 2 : 1);
    };
    const auto previous = [&] {
        if (caret_ == 0)
            return caret_;
        return caret_ - (shown.at(caret_ - 1).isLowSurrogate() && caret_ > 1 ? 2 : 1);
    };
    const auto wordEdge = [&](int step) {
        qsizetype at = caret_;
        const auto inside = [&](qsizetype p) { return p >= 0 && p < shown.size(); };
        const auto ahead = [&] { return step > 0 ? at : at - 1; };
        while (inside(ahead()) && !isWordCharacter(shown.at(ahead())))
            at += step;
        while (inside(ahead()) && isWordCharacter(shown.at(ahead())))
            at += step;
        return at;
    };
    const int page = linesInPane();
    const struct {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        qsizetype to;
    } moves[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, next()},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, previous()},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, wordEdge(1)},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, wordEdge(-1)},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, linesAway(1)},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, linesAway(-1)},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, linesAway(page)},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, linesAway(-page)},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, text_.lineStart(line)},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, text_.lineEnd(line)},
        {QKeySequence::MoveToStartOfBlock, QKeySequence::SelectStartOfBlock, text_.lineStart(line)},
        {QKeySequence::MoveToEndOfBlock, QKeySequence::SelectEndOfBlock, text_.lineEnd(line)},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, 0},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, shown.size()},
    };
    for (const auto& m : moves)
        if (key.matches(m.move) || key.matches(m.select))
            return m.to;
    return -1;
}

void TextPane::keyPressEvent(QKeyEvent* event) {
    if (const qsizetype to = movedCaret(*event); to >= 0) {
        // A page key scrolls the pane by the lines the caret moves, then moves the caret.
        if (event->matches(QKeySequence::MoveToNextPage) ||
            event->matches(QKeySequence::SelectNextPage) ||
            event->matches(QKeySequence::MoveToPreviousPage) ||
            event->matches(QKeySequence::SelectPreviousPage))
            verticalScrollBar()->setValue(
                verticalScrollBar()->value() +
                static_cast<int>(text_.lineOf(to) - text_.lineOf(caret_)));
        moveCaret(to, event->modifiers() & Qt::ShiftModifier);
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        select(0, text_.size());
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (readOnly_) {
        event->ignore();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        copy();
        replaceSelection({});
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste();
        return;
    }
    if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier)) {
        if (hasSelection())
            replaceSelection({});
        else if (caret_ > 0)
            replace(caret_ - (caret_ > 1 && text_.text().at(caret_ - 1).isLowSurrogate() ? 2 : 1),
                    caret_, {});
        return;
    }
    if (event->matches(QKeySequence::Delete)) {
        if (hasSelection())
            replaceSelection({});
        else if (caret_ < text_.size())
            replace(caret_,
                    caret_ + (text_.text().at(caret_).isHighSurrogate() && caret_ + 1 < text_.size()
                                  ? 2
                                  : 1),
                    {});
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        replaceSelection(QStringLiteral("\n"));
        return;
    }
    if (isTyping(*event)) {
        replaceSelection(event->text());
        return;
    }
    event->ignore();
}

void TextPane::inputMethodEvent(QInputMethodEvent* event) {
    if (!readOnly_ && !event->commitString().isEmpty())
        replaceSelection(event->commitString());
    event->accept();
}

QVariant TextPane::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImCursorRectangle:
        return QRect(caretRect(caret_).translated(viewport()->pos()));
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return static_cast<int>(caret_ - text_.lineStart(text_.lineOf(caret_)));
    case Qt::ImSurroundingText:
        return text_.line(text_.lineOf(caret_)).toString();
    case Qt::ImEnabled:
        return !readOnly_;
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void TextPane::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    moveCaret(positionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void TextPane::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        moveCaret(positionAt(event->position().toPoint()), true);
}

void TextPane::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const qsizetype at = positionAt(event->position().toPoint());
    const QString& shown = text_.text();
    qsizetype from = at;
    qsizetype to = at;
    while (from > 0 && isWordCharacter(shown.at(from - 1)))
        --from;
    while (to < shown.size() && isWordCharacter(shown.at(to)))
        ++to;
    select(from, to);
}

void TextPane::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu;
    const bool editable = !readOnly_;
    menu.addAction(editorWord("Cu&t"),
                   [this] {
                       copy();
                       replaceSelection({});
                   })
        ->setEnabled(editable && hasSelection());
    menu.addAction(editorWord("&Copy"), [this] { copy(); })->setEnabled(hasSelection());
    menu.addAction(editorWord("&Paste"), [this] { paste(); })
        ->setEnabled(editable && !QGuiApplication::clipboard()->text().isEmpty());
    menu.addAction(editorWord("Delete"), [this] { replaceSelection({}); })
        ->setEnabled(editable && hasSelection());
    menu.addSeparator();
    menu.addAction(editorWord("Select All"), [this] { select(0, text_.size()); })
        ->setEnabled(text_.size() > 0);
    menu.exec(event->globalPos());
}

void TextPane::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    restartBlink();
    viewport()->update();
}

void TextPane::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    restartBlink();
    viewport()->update();
}

void TextPane::timerEvent(QTimerEvent* event) {
    if (event->timerId() != blink_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    caretShown_ = !caretShown_;
    viewport()->update(caretRect(caret_));
}

bool TextPane::focusNextPrevChild(bool next) {
    // An editable pane takes the tab key as text, as a plain text editor does.
    return readOnly_ && QAbstractScrollArea::focusNextPrevChild(next);
}

void TextPane::replace(qsizetype from, qsizetype to, const QString& text) {
    if ((from == to && text.isEmpty()) || !edited)
        return;
    edited(from, to, text);
}

void TextPane::copy() const {
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

void TextPane::paste() {
    QString text = QGuiApplication::clipboard()->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!text.isEmpty())
        replaceSelection(text);
}

} // namespace corvex::gui
