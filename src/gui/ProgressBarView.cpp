#include "gui/ProgressBarView.h"

#include "gui/BlockProgressBar.h"

#include <cmath>

namespace corvex::gui {

using forms::Prop;

ProgressBarView::ProgressBarView(forms::ProgressBar& bar, FormWindow& window)
    : ControlView(bar, new BlockProgressBar, window), bar_(bar),
      widget_(static_cast<QProgressBar*>(widget())) {
    widget_->setRange(0, steps);
}

bool ProgressBarView::update(Prop prop, int) {
    if (prop != Prop::Value && prop != Prop::Min && prop != Prop::Max)
        return false;
    const double span = bar_.Max() - bar_.Min();
    const double part = span > 0 ? (bar_.Value() - bar_.Min()) / span : 0.0;
    const auto value = static_cast<int>(std::lround(std::clamp(part, 0.0, 1.0) * steps));
    if (value == widget_->value())
        return true;
    // QProgressBar draws a new value at once; the program sets it while it talks to the board,
    // so the bar is marked for drawing instead, with the window's other changes, when the host
    // next runs the window events.
    widget_->setUpdatesEnabled(false);
    widget_->setValue(value);
    widget_->setUpdatesEnabled(true);
    return true;
}

void ProgressBarView::refreshKind() {
    update(Prop::Value, -1);
}

} // namespace corvex::gui
