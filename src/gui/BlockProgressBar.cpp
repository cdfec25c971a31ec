#include "gui/BlockProgressBar.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace corvex::gui {

namespace {

// A sunken edge two pixels wide: shadowed above and left, lit below and right.
void drawSunkenEdge(QPainter& painter, const QRect& rect, const QPalette& palette) {
    const struct {
        QPalette::ColorRole above;
        QPalette::ColorRole below;
    } rings[] = {{QPalette::Dark, QPalette::Light}, {QPalette::Shadow, QPalette::Midlight}};
    QRect ring = rect;
    for (const auto& colours : rings) {
        if (ring.width() <= 0 || ring.height() <= 0)
            return;
        const QColor above = palette.color(colours.above);
        const QColor below = palette.color(colours.below);
        painter.fillRect(ring.left(), ring.top(), ring.width(), 1, above);
        painter.fillRect(ring.left(), ring.top(), 1, ring.height(), above);
        painter.fillRect(ring.left() + 1, ring.bottom(), ring.width() - 1, 1, below);
        painter.fillRect(ring.right(), ring.top() + 1, 1, ring.height() - 1, below);
        ring.adjust(1, 1, -1, -1);
    }
}

} // namespace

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
    drawSunkenEdge(painter, rect(), colours);
    painter.fillRect(rect().adjusted(kEdge, kEdge, -kEdge, -kEdge),
                     colours.color(QPalette::Button));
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
