#include "gui/BlockProgressBar.h"

#include <QEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

namespace corvex::gui {

BlockProgressBar::BlockProgressBar() {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setTextVisible(false);
}

bool BlockProgressBar::event(QEvent* event) {
    const bool handled = QProgressBar::event(event);
    // The style takes the widget's opaque painting away when it polishes it.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

QRect BlockProgressBar::blockArea() const {
    const int margin = kEdge + kInset;
    return rect().adjusted(margin, margin, -margin, -margin);
}

int BlockProgressBar::blockWidth() const {
    return std::max(1, blockArea().height() * 2 / 3);
}

void BlockProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    // The Windows sunken edge, two pixels wide, around the button face.
    const QBrush face = colours.button();
    qDrawWinPanel(&painter, rect(), colours, true, &face);
    const QRect area = blockArea();
    const double span = maximum() - minimum();
    if (area.isEmpty() || span <= 0)
        return;
    // Whole blocks up to the value's place, the last one reaching over it.
    const double part = std::clamp((value() - minimum()) / span, 0.0, 1.0);
    const int filled = static_cast<int>(std::lround(part * area.width()));
    const int block = blockWidth();
    const QColor bar = colours.color(QPalette::Highlight);
    for (int x = 0; x < filled; x += block + kBlockGap)
        painter.fillRect(area.left() + x, area.top(), std::min(block, area.width() - x),
                         area.height(), bar);
}

} // namespace corvex::gui
