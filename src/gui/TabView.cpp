#include "gui/TabView.h"

#include "gui/Fonts.h"
#include "gui/FormWindow.h"
#include "gui/Text.h"

#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace corvex::gui {

using forms::Prop;

TabSurface::TabSurface(forms::TabControl& tabs) : tabs_(tabs) {}

int TabSurface::rowHeight() const {
    return QFontInfo(font()).pixelSize() + 4;
}

int TabSurface::rows() const {
    int visible = 0;
    for (int t = 0; t < tabs_.Tabs(); ++t)
        visible += tabs_.TabVisible(t) ? 1 : 0;
    const int perRow = std::max(1, tabs_.TabsPerRow());
    return std::max(1, (visible + perRow - 1) / perRow);
}

std::vector<QRect> TabSurface::tabRects() const {
    std::vector<QRect> rects(static_cast<std::size_t>(std::max(0, tabs_.Tabs())));
    const int perRow = std::max(1, tabs_.TabsPerRow());
    const int tabWidth = width() / perRow;
    int slot = 0;
    for (int t = 0; t < tabs_.Tabs(); ++t) {
        if (!tabs_.TabVisible(t))
            continue;
        const int row = slot / perRow;
        const int column = slot % perRow;
        rects[static_cast<std::size_t>(t)] =
            QRect(column * tabWidth, row * rowHeight(), tabWidth, rowHeight());
        ++slot;
    }
    return rects;
}

int TabSurface::tabAt(QPoint point) const {
    const auto rects = tabRects();
    for (std::size_t t = 0; t < rects.size(); ++t)
        if (rects[t].contains(point))
            return static_cast<int>(t);
    return -1;
}

QRect TabSurface::captionRect(QRect tab) {
    // Within the tab's outline.
    return tab.adjusted(2, 2, -2, 0);
}

QString TabSurface::captionText(int tab) const {
    return withoutAccessMarks(qs(tabs_.TabCaption(tab)));
}

QFont TabSurface::captionFont(int tab) const {
    const auto rects = tabRects();
    if (tab < 0 || tab >= static_cast<int>(rects.size()))
        return font();
    return fittedFont(font(), captionText(tab),
                      captionRect(rects[static_cast<std::size_t>(tab)]).size());
}

void TabSurface::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    const int stripHeight = rows() * rowHeight();
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(0, stripHeight - 1, 0, 0);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
    // The page in the window's colour, as the labels on it have.
    painter.fillRect(frame.rect.adjusted(2, 2, -2, -2), palette().window());
    const auto rects = tabRects();
    for (int t = 0; t < static_cast<int>(rects.size()); ++t) {
        if (rects[static_cast<std::size_t>(t)].isEmpty())
            continue;
        QStyleOptionTab tab;
        tab.initFrom(this);
        tab.rect = rects[static_cast<std::size_t>(t)];
        tab.shape = QTabBar::RoundedNorth;
        tab.position = QStyleOptionTab::Middle;
        if (t == tabs_.Tab())
            tab.state |= QStyle::State_Selected;
        const bool enabled = tabs_.TabEnabled(t) && isEnabled();
        if (!enabled)
            tab.state &= ~QStyle::State_Enabled;
        painter.drawControl(QStyle::CE_TabBarTabShape, tab);
        // The caption centred on the tab within its outline: the tabs are narrow, the
        // style's own margins would cut it.
        painter.setFont(captionFont(t));
        style()->drawItemText(&painter, captionRect(tab.rect), Qt::AlignCenter | Qt::TextSingleLine,
                              palette(), enabled, captionText(t), QPalette::WindowText);
    }
}

void TabSurface::mousePressEvent(QMouseEvent* event) {
    const int t = tabAt(event->position().toPoint());
    if (t >= 0 && event->button() == Qt::LeftButton && tabs_.TabEnabled(t) && tabs_.usable())
        tabs_.Tab = t;
    QWidget::mousePressEvent(event);
}

TabView::TabView(forms::TabControl& tabs, FormWindow& window)
    : ControlView(tabs, new TabSurface(tabs), window) {}

bool TabView::update(Prop prop, int) {
    switch (prop) {
    case Prop::Tab:
    case Prop::Tabs:
    case Prop::TabVisible:
        window().pageChanged(control());
        widget()->update();
        return true;
    case Prop::TabCaption:
    case Prop::TabEnabled:
    case Prop::TabsPerRow:
        widget()->update();
        return true;
    default:
        return false;
    }
}

void TabView::refreshKind() {
    widget()->update();
}

} // namespace corvex::gui
