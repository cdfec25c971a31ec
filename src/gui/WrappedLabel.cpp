#include "gui/WrappedLabel.h"

#include "gui/Fonts.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace corvex::gui {

namespace {

// Lays out one paragraph in width; f(line) for each line made.
template <class F> void layOut(QTextLayout& layout, int width, Qt::Alignment alignment, F f) {
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        f(line);
    }
    layout.endLayout();
}

} // namespace

int compactLineSpacing(const QFont& font) {
    const int em = QFontInfo(font).pixelSize();
    return static_cast<int>(std::ceil(em * 12.0 / 11.0));
}

QStringList wrappedLines(const QFont& font, const QString& text, int width) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layOut(layout, width, Qt::AlignLeft, [&](QTextLine& line) {
            lines.push_back(paragraph.mid(line.textStart(), line.textLength()));
        });
    }
    return lines;
}

WrappedLabel::WrappedLabel() {
    setTextFormat(Qt::PlainText);
}

void WrappedLabel::paintEvent(QPaintEvent* event) {
    if (!wordWrap()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect();
    painter.setClipRect(room);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QFont shown = font();
    const double em = QFontInfo(shown).pixelSize();
    const int spacing = compactLineSpacing(shown);
    // Each line's em box lies in the middle of its spacing.
    const double firstBaseline = (spacing - em) / 2 + emAscent * em;
    int index = 0;
    for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, shown);
        layOut(layout, room.width(), alignment(), [&](QTextLine& line) {
            line.setPosition(QPointF(0, firstBaseline + index * spacing - line.ascent()));
            ++index;
        });
        layout.draw(&painter, room.topLeft());
    }
}

} // namespace corvex::gui
