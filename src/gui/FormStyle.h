#pragma once
// The style the windows are drawn with: Fusion, with the text placement and frames of the
// controls the windows were laid out for.
//
// - A line of text is centred by the em box of its characters, not by the font's whole line:
//   Noto Sans CJK has tall lines, and in a control as low as a line of the original's font
//   centring the line would push the characters out at the bottom.
// - A frame's border runs through the middle of its title, whose top is the frame's top, so
//   controls placed just below the title in the original are inside the border here too.
// - Check boxes and option buttons have the original's 13-pixel box, or one as high as the
//   control where it is lower.

#include <QProxyStyle>

namespace corvex::gui {

class FormStyle final : public QProxyStyle {
public:
    FormStyle();

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    // Where a frame's title starts from the frame's left edge.
    static constexpr int titleInset = 7;
};

} // namespace corvex::gui
