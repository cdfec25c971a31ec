#include "gui/LabelView.h"

#include "gui/Fonts.h"
#include "gui/Text.h"
#include "gui/WrappedLabel.h"

namespace corvex::gui {

using forms::Prop;

namespace {

Qt::Alignment alignment(int vbAlignment, bool oneLine) {
    const Qt::Alignment vertical = oneLine ? Qt::AlignVCenter : Qt::AlignTop;
    switch (vbAlignment) {
    case forms::vbRightJustify:
        return Qt::AlignRight | vertical;
    case forms::vbCenter:
        return Qt::AlignHCenter | vertical;
    default:
        return Qt::AlignLeft | vertical;
    }
}

} // namespace

LabelView::LabelView(forms::Label& label, FormWindow& window)
    : ControlView(label, new WrappedLabel, window), label_(label),
      widget_(static_cast<QLabel*>(widget())) {
    // The text starts right inside the border, as the original draws it.
    widget_->setIndent(0);
}

bool LabelView::oneLine() const {
    // Two lines of the font's pixel size, without the font made to read it.
    return widget_->height() < 2 * pixelSize(label_.FontSize());
}

std::optional<ControlView::CaptionRoom> LabelView::captionRoom() const {
    // A label of one line has its caption fitted to it; a taller one wraps.
    if (!oneLine())
        return {};
    return CaptionRoom{widget_->text(), widget_->contentsRect().size()};
}

void LabelView::applyLook() {
    // The CJK fonts have tall line spacing: a one-line label centres its line, so a label as
    // low as a line of the original's font still shows the characters whole.
    const bool oneLine = this->oneLine();
    widget_->setWordWrap(!oneLine);
    widget_->setAlignment(alignment(label_.Alignment(), oneLine));
    widget_->setFrameStyle(label_.BorderStyle() != 0 ? QFrame::Panel | QFrame::Sunken
                                                     : QFrame::NoFrame);
    widget_->setAutoFillBackground(label_.BackStyle() != 0);
}

bool LabelView::update(Prop prop, int) {
    switch (prop) {
    case Prop::Caption:
        widget_->setText(withoutAccessMarks(displayLines(label_.Caption())));
        return true;
    case Prop::Alignment:
    case Prop::BorderStyle:
    case Prop::BackStyle:
        applyLook();
        applyFont();
        return true;
    case Prop::Height:
        updateGeometry();
        applyLook();
        return true;
    case Prop::FontName:
    case Prop::FontSize:
    case Prop::FontBold:
        applyLook();
        applyFont();
        return true;
    default:
        return false;
    }
}

void LabelView::refreshKind() {
    update(Prop::Caption, -1);
    applyLook();
}

} // namespace corvex::gui
