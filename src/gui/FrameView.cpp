#include "gui/FrameView.h"

#include "gui/Fonts.h"
#include "gui/FormStyle.h"
#include "gui/Text.h"

#include <QFontInfo>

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
        return true;
    default:
        return false;
    }
}

std::optional<ControlView::CaptionRoom> FrameView::captionRoom() const {
    // The title on the top border, inset as far on the right as on the left.
    if (widget_->title().isEmpty())
        return {};
    return CaptionRoom{widget_->title(), QSize(widget_->width() - 2 * FormStyle::titleInset,
                                               QFontInfo(qtFont(frame_)).pixelSize())};
}

void FrameView::refreshKind() {
    update(Prop::Caption, -1);
    update(Prop::BorderStyle, -1);
}

} // namespace corvex::gui
