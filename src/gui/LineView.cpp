#include "gui/LineView.h"

#include "gui/Colors.h"
#include "gui/Twips.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace corvex::gui {

using forms::Prop;

namespace {

class LineSurface final : public QWidget {
public:
    explicit LineSurface(forms::Line& line) : line_(line) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (line_.BorderStyle() == 0)
            return;
        QPainter painter(this);
        QPen pen(qtColor(line_.BorderColor(), QApplication::palette()),
                 std::max(1, line_.BorderWidth()));
        if (line_.BorderStyle() == 2)
            pen.setStyle(Qt::DashLine);
        else if (line_.BorderStyle() == 3)
            pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        // The widget starts at the line's top-left end point, less half the pen.
        const int half = std::max(1, line_.BorderWidth()) / 2;
        const int left = std::min(px(line_.X1()), px(line_.X2())) - half;
        const int top = std::min(px(line_.Y1()), px(line_.Y2())) - half;
        painter.drawLine(px(line_.X1()) - left, px(line_.Y1()) - top, px(line_.X2()) - left,
                         px(line_.Y2()) - top);
    }

private:
    forms::Line& line_;
};

} // namespace

LineView::LineView(forms::Line& line, FormWindow& window)
    : ControlView(line, new LineSurface(line), window), line_(line) {}

void LineView::updateGeometry() {
    const int pen = std::max(1, line_.BorderWidth());
    const int half = pen / 2;
    const int left = std::min(px(line_.X1()), px(line_.X2())) - half;
    const int top = std::min(px(line_.Y1()), px(line_.Y2())) - half;
    const int right = std::max(px(line_.X1()), px(line_.X2())) + pen;
    const int bottom = std::max(px(line_.Y1()), px(line_.Y2())) + pen;
    widget()->setGeometry(left, top, right - left, bottom - top);
}

bool LineView::update(Prop prop, int) {
    switch (prop) {
    case Prop::X1:
    case Prop::Y1:
    case Prop::X2:
    case Prop::Y2:
    case Prop::BorderWidth:
        updateGeometry();
        widget()->update();
        return true;
    case Prop::BorderColor:
    case Prop::BorderStyle:
        widget()->update();
        return true;
    default:
        return false;
    }
}

void LineView::refreshKind() {
    updateGeometry();
    widget()->update();
}

} // namespace corvex::gui
