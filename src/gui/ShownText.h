#pragma once
// The text a rich text view draws: the model's text with one line break (LF) for each CR LF or
// lone CR, cut into lines, and its coloured runs in the same units. It is built in one walk
// along the text and keeps one string with the lines' starts, so a dump of thousands of lines
// costs one copy and no layout: the view lays out only the lines it draws.
//
// Positions here ("shown positions") count UTF-16 units of the shown text; the model counts
// characters with CR LF as two. modelPosition() and shownPosition() convert between them.

#include <QColor>
#include <QString>
#include <QStringView>

#include <vector>

namespace corvex::gui {

class ShownText {
public:
    // A colour from a shown position up to the next run's start.
    struct Run {
        qsizetype start = 0;
        QColor color;
    };
    // A piece of the model's text in one colour, in characters.
    struct Piece {
        int characters = 0;
        QColor color;
    };

    ShownText() = default;
    // The model's text with its coloured pieces, which cover it in order.
    ShownText(const QString& modelText, const std::vector<Piece>& pieces);

    // Adds text in color at the end; an LF right after a shown CR completes its CR LF.
    void append(const QString& modelText, const QColor& color);

    qsizetype size() const { return text_.size(); }
    const QString& text() const { return text_; }
    qsizetype lineCount() const { return static_cast<qsizetype>(starts_.size()); }
    // A line without its line break.
    QStringView line(qsizetype index) const;
    qsizetype lineStart(qsizetype index) const { return starts_[static_cast<std::size_t>(index)]; }
    qsizetype lineEnd(qsizetype index) const { return lineStart(index) + line(index).size(); }
    // The line holding a shown position (a line break belongs to the line it ends).
    qsizetype lineOf(qsizetype position) const;
    // The runs of colour, in order; the first starts at 0 when the text is not empty.
    const std::vector<Run>& runs() const { return runs_; }
    QColor colorAt(qsizetype position) const;

private:
    void add(const QString& modelText, qsizetype from, qsizetype to, const QColor& color);

    QString text_;
    std::vector<qsizetype> starts_{0};
    std::vector<Run> runs_;
    bool endsWithCr_ = false; // the last line break shown came from a CR whose LF may follow
};

// The model's character position of a shown position, in the model's text.
int modelPosition(const QString& modelText, qsizetype shownPosition);
// The shown position of the model's character position.
qsizetype shownPosition(const QString& modelText, int modelPosition);

} // namespace corvex::gui
