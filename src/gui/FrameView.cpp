#include "gui/FrameView.h"

#include "gui/Text.h"

namespace corvex::gui {

using forms::Prop;

FrameView::FrameView(forms::Frame& frame, FormWindow& window)
    : ControlView(frame, new QGroupBox, window), frame_(frame),
      widget_(static_cast<QGroupBox*>(widget())) {}

bool FrameView::update(Prop prop, int) {
    switch (prop) {
    case Prop::Caption:
        widget_->setTitle(withoutAccessMarks(displayLines(frame_.Caption())));
        return true;
    case Prop::BorderStyle:
        widget_->setFlat(frame_.BorderStyle() == 0);
        widget_->setStyleSheet(frame_.BorderStyle() == 0 ? QStringLiteral("QGroupBox{border:0}")
                                                         : QString());
        return true;
    default:
        return false;
    }
}

void FrameView::refreshKind() {
    update(Prop::Caption, -1);
    update(Prop::BorderStyle, -1);
}

} // namespace corvex::gui
