#include "gui/DrawingViews.h"

#include "gui/Colors.h"
#include "gui/Twips.h"

#include <QApplication>
#include <QPainter>

namespace corvex::gui {

using forms::Prop;

namespace {

QColor color(forms::Color c) {
    return qtColor(c, QApplication::palette());
}

class PictureSurface final : public QWidget {
public:
    explicit PictureSurface(forms::PictureBox& box) : box_(box) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), color(box_.BackColor()));
        const int border = box_.BorderStyle() != 0 ? 2 : 0;
        if (border != 0) {
            painter.setPen(palette().color(QPalette::Dark));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
            painter.setPen(palette().color(QPalette::Shadow));
            painter.drawRect(rect().adjusted(1, 1, -2, -2));
        }
        painter.translate(border, border);
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (const forms::DrawOp& op : box_.drawing()) {
            const QPointF from(op.x1 / twipsPerPixel, op.y1 / twipsPerPixel);
            const QPointF to(op.x2 / twipsPerPixel, op.y2 / twipsPerPixel);
            painter.setPen(color(op.color));
            switch (op.kind) {
            case forms::LineKind::Line:
                painter.drawLine(from, to);
                break;
            case forms::LineKind::Box:
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(QRectF(from, to).normalized());
                break;
            case forms::LineKind::FilledBox:
                painter.fillRect(QRectF(from, to).normalized(), color(op.color));
                break;
            }
        }
    }

private:
    forms::PictureBox& box_;
};

class ShapeSurface final : public QWidget {
public:
    explicit ShapeSurface(forms::Shape& shape) : shape_(shape) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const int width = std::max(1, shape_.BorderWidth());
        QRectF area = QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0);
        const int kind = shape_.ShapeKind();
        if (kind == forms::vbShapeSquare || kind == forms::vbShapeCircle ||
            kind == forms::vbShapeRoundedSquare) {
            const double side = std::min(area.width(), area.height());
            area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
        }
        painter.setPen(shape_.BorderStyle() != 0 ? QPen(color(shape_.BorderColor()), width)
                                                 : QPen(Qt::NoPen));
        QBrush brush = Qt::NoBrush;
        if (shape_.FillStyle() == forms::vbFSSolid)
            brush = QBrush(color(shape_.FillColor()));
        else if (shape_.BackStyle() != 0)
            brush = QBrush(color(shape_.BackColor()));
        painter.setBrush(brush);
        switch (kind) {
        case forms::vbShapeOval:
        case forms::vbShapeCircle:
            painter.drawEllipse(area);
            break;
        case forms::vbShapeRoundedRectangle:
        case forms::vbShapeRoundedSquare: {
            const double radius = std::min(area.width(), area.height()) / 6;
            painter.drawRoundedRect(area, radius, radius);
            break;
        }
        default:
            painter.drawRect(area);
            break;
        }
    }

private:
    forms::Shape& shape_;
};

} // namespace

PictureBoxView::PictureBoxView(forms::PictureBox& box, FormWindow& window)
    : ControlView(box, new PictureSurface(box), window) {}

bool PictureBoxView::update(Prop prop, int) {
    switch (prop) {
    case Prop::Drawing:
    case Prop::BackColor:
    case Prop::ForeColor:
    case Prop::BorderStyle:
    case Prop::Picture:
        widget()->update();
        return true;
    default:
        return false;
    }
}

void PictureBoxView::refreshKind() {
    widget()->update();
}

ShapeView::ShapeView(forms::Shape& shape, FormWindow& window)
    : ControlView(shape, new ShapeSurface(shape), window) {}

bool ShapeView::update(Prop prop, int) {
    switch (prop) {
    case Prop::Shape:
    case Prop::BorderColor:
    case Prop::BorderWidth:
    case Prop::BorderStyle:
    case Prop::FillColor:
    case Prop::FillStyle:
    case Prop::BackStyle:
    case Prop::BackColor:
        widget()->update();
        return true;
    default:
        return false;
    }
}

void ShapeView::refreshKind() {
    widget()->update();
}

} // namespace corvex::gui
