#pragma once
// The widget of a rich text view: a scrolling pane that draws the lines of a ShownText in
// their colours, with a caret and a selection the user moves with the mouse and the keys.
// Only the lines inside the pane are laid out, when they are drawn, so a text of thousands of
// lines costs no more to show than a screenful.
//
// It scrolls by lines vertically and by pixels horizontally, as a plain text editor does; the
// horizontal range follows the widest line drawn so far. The user's edits (typing, input
// method, line breaks, deleting, cutting, pasting) are not applied here: they are handed to
// `edited`, whose owner changes the text and shows it again.

#include "gui/ShownText.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>

#include <functional>

namespace corvex::gui {

class TextPane final : public QAbstractScrollArea {
public:
    // The room between the pane's edge and the text.
    static constexpr int kMargin = 4;

    explicit TextPane(QWidget* parent = nullptr);

    // Shows text; the caret and the selection stay where they were as far as the text reaches.
    void setShownText(ShownText text);
    // Adds text at the end without moving the caret or scrolling.
    void append(const QString& modelText, const QColor& color);
    const ShownText& shownText() const { return text_; }
    // The text with LF line breaks.
    const QString& toPlainText() const { return text_.text(); }

    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool isReadOnly() const { return readOnly_; }

    // Puts the caret at a shown position, without a selection, and scrolls to it.
    void setCaret(qsizetype position);
    // Selects from anchor to caret (the caret's end is where the caret stands).
    void select(qsizetype anchor, qsizetype caret);
    qsizetype caret() const { return caret_; }
    QString selectedText() const;

    // The first line in the pane.
    qsizetype topLine() const;
    // Where the caret stands before a shown position, in the viewport's coordinates.
    QRect caretRect(qsizetype position) const;
    // The shown position nearest a point of the viewport.
    qsizetype positionAt(QPoint point) const;

    // The user replaces the shown range [from, to) with text (LF line breaks).
    std::function<void(qsizetype from, qsizetype to, const QString& text)> edited;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    int lineHeight() const;
    // Lines that fit the pane whole (at least one).
    int linesInPane() const;
    // The x of a column of a line, the text's left edge at 0.
    int columnX(qsizetype line, qsizetype column) const;
    // Widens the horizontal range to a line's width (the caret's line, before scrolling to it).
    void measure(qsizetype line);
    void updateScrollBars();
    void ensureCaretVisible();
    // Moves the caret; with keepAnchor the selection grows or shrinks with it.
    void moveCaret(qsizetype position, bool keepAnchor);
    // The caret's position after a move key, or -1 for another key.
    qsizetype movedCaret(const QKeyEvent& key) const;
    bool hasSelection() const { return anchor_ != caret_; }
    qsizetype selectionStart() const { return std::min(anchor_, caret_); }
    qsizetype selectionEnd() const { return std::max(anchor_, caret_); }
    // Hands the user's replacement of the selection (or of [from, to)) to edited.
    void replace(qsizetype from, qsizetype to, const QString& text);
    void replaceSelection(const QString& text) { replace(selectionStart(), selectionEnd(), text); }
    void copy() const;
    void paste();
    void restartBlink();

    ShownText text_;
    qsizetype caret_ = 0;
    qsizetype anchor_ = 0;
    int widest_ = 0; // pixels of the widest line drawn
    bool readOnly_ = false;
    bool caretShown_ = false;
    QBasicTimer blink_;
};

} // namespace corvex::gui
