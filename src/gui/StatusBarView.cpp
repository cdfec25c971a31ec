#include "gui/StatusBarView.h"

#include "gui/Text.h"
#include "gui/Twips.h"

#include <QHBoxLayout>
#include <QLabel>

namespace corvex::gui {

using forms::Prop;

StatusBarView::StatusBarView(forms::StatusBar& bar, FormWindow& window)
    : ControlView(bar, new QWidget, window), bar_(bar) {
    auto* layout = new QHBoxLayout(widget());
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);
}

void StatusBarView::rebuildPanels() {
    auto* layout = static_cast<QHBoxLayout*>(widget()->layout());
    for (QLabel* label : panels_)
        delete label;
    panels_.clear();
    for (int panel = 1; panel <= bar_.PanelCount(); ++panel) {
        auto* label = new QLabel(widget());
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panels_.push_back(label);
        layout->addWidget(label);
        updatePanel(panel);
    }
}

void StatusBarView::updatePanel(int panel) {
    if (panel < 1 || panel > static_cast<int>(panels_.size()))
        return;
    QLabel* label = panels_[static_cast<size_t>(panel - 1)];
    label->setText(qs(bar_.panelText(panel)));
    const int width = bar_.panelWidth(panel);
    auto* layout = static_cast<QHBoxLayout*>(widget()->layout());
    if (width > 0) {
        label->setFixedWidth(px(width));
        layout->setStretchFactor(label, 0);
    } else {
        label->setMinimumWidth(0);
        label->setMaximumWidth(QWIDGETSIZE_MAX);
        layout->setStretchFactor(label, 1);
    }
}

bool StatusBarView::update(Prop prop, int item) {
    switch (prop) {
    case Prop::Panels:
        rebuildPanels();
        return true;
    case Prop::PanelText:
    case Prop::PanelWidth:
        if (item < 0)
            rebuildPanels();
        else
            updatePanel(item);
        return true;
    default:
        return false;
    }
}

void StatusBarView::refreshKind() {
    rebuildPanels();
}

} // namespace corvex::gui
