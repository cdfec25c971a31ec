#pragma once
// A tab control drawn as the original's tabbed dialog: rows of TabsPerRow tabs across the top
// (hidden tabs take no place), a panel below, and the controls of each page placed relative
// to the control's corner, shown only while their page is the current one. Clicking a tab
// writes Tab (raising the model's TabClick).

#include "forms/TabControl.h"
#include "gui/ControlView.h"

#include <QRect>
#include <QWidget>

#include <vector>

namespace corvex::gui {

class TabSurface final : public QWidget {
public:
    explicit TabSurface(forms::TabControl& tabs);

    // Height of one row of tabs, in pixels: a line of the font with the tab's outline, as low
    // as the original's rows, which leave the page's controls below them.
    int rowHeight() const;

    // The place of each visible tab (empty rectangles for hidden ones).
    std::vector<QRect> tabRects() const;
    int tabAt(QPoint point) const;
    // Where on its tab the caption of tab is drawn, and the font it is drawn in (fitted to
    // that room).
    static QRect captionRect(QRect tab);
    QString captionText(int tab) const;
    QFont captionFont(int tab) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int rows() const;
    forms::TabControl& tabs_;
};

class TabView final : public ControlView {
public:
    TabView(forms::TabControl& tabs, FormWindow& window);

protected:
    bool update(forms::Prop prop, int item) override;
    void refreshKind() override;
};

} // namespace corvex::gui
