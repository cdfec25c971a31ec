#pragma once
// The widget of a label of more than one line. Its lines follow each other as closely as the
// original's fonts set them (a line a twelfth taller than the characters): Noto Sans CJK's own
// line spacing is half as tall again as its characters, so a label laid out for three lines
// would otherwise show two. A label of one line is drawn as any QLabel.

#include <QLabel>
#include <QString>
#include <QStringList>

namespace corvex::gui {

// The distance between the baselines of two lines of text in font.
int compactLineSpacing(const QFont& font);
// The lines text makes in font within width: split at "\n", each wrapped at word boundaries
// (anywhere in a word longer than the width).
QStringList wrappedLines(const QFont& font, const QString& text, int width);

class WrappedLabel final : public QLabel {
public:
    WrappedLabel();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace corvex::gui
