#include "gui/FormStyle.h"

#include "gui/Fonts.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include <algorithm>
#include <qdrawutil.h>

namespace corvex::gui {

namespace {

// The box of a check box or option button, in pixels.
constexpr int choiceBox = 13;

// The pixel size of the font of a control being drawn.
int emOf(const QStyleOption& option, const QWidget* widget) {
    return widget != nullptr ? QFontInfo(widget->font()).pixelSize() : option.fontMetrics.ascent();
}

} // namespace

FormStyle::FormStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void FormStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                             const QPalette& palette, bool enabled, const QString& text,
                             QPalette::ColorRole textRole) const {
    QRect placed = rect;
    if ((flags & Qt::AlignVCenter) != 0 && (flags & Qt::TextWordWrap) == 0 &&
        !text.contains(QLatin1Char('\n')))
        placed.translate(0, emCentringShift(painter->font()));
    QProxyStyle::drawItemText(painter, placed, flags, palette, enabled, text, textRole);
}

QRect FormStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl part, const QWidget* widget) const {
    if (control != CC_GroupBox)
        return QProxyStyle::subControlRect(control, option, part, widget);
    const auto* box = static_cast<const QStyleOptionGroupBox*>(option);
    const int em = emOf(*option, widget);
    switch (part) {
    case SC_GroupBoxFrame:
        return option->rect.adjusted(0, em / 2, 0, 0);
    case SC_GroupBoxLabel: {
        if (box->text.isEmpty())
            return {};
        const int width = box->fontMetrics.horizontalAdvance(box->text) + 2;
        return {option->rect.left() + titleInset, option->rect.top(), width, em};
    }
    case SC_GroupBoxContents:
        return option->rect.adjusted(1, em, -1, -1);
    default:
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
}

void FormStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    if (control != CC_GroupBox) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const auto* box = static_cast<const QStyleOptionGroupBox*>(option);
    const QRect title = subControlRect(CC_GroupBox, option, SC_GroupBoxLabel, widget);
    painter->save();
    if (!title.isEmpty())
        painter->setClipRegion(QRegion(option->rect) - QRegion(title.adjusted(-1, 0, 1, 0)));
    // An etched line, as the original's frames are drawn (the style's own frame leaves room
    // for a title above it).
    if ((box->features & QStyleOptionFrame::Flat) == 0)
        qDrawShadeRect(painter, subControlRect(CC_GroupBox, option, SC_GroupBoxFrame, widget),
                       box->palette, true, 1, 0);
    painter->restore();
    if (!title.isEmpty())
        drawItemText(painter, title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                     box->palette, (box->state & State_Enabled) != 0, box->text,
                     QPalette::WindowText);
}

int FormStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return widget != nullptr ? std::min(choiceBox, widget->height()) : choiceBox;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

} // namespace corvex::gui
