#include "gui/Colors.h"

namespace corvex::gui {

namespace {

QPalette::ColorRole systemRole(int index) {
    switch (index) {
    case 5: // window background
        return QPalette::Base;
    case 8: // window text
        return QPalette::Text;
    case 13:
        return QPalette::Highlight;
    case 14:
        return QPalette::HighlightedText;
    case 16: // button shadow
        return QPalette::Dark;
    case 18: // button text
    case 9:  // caption text
        return QPalette::ButtonText;
    case 23:
        return QPalette::ToolTipText;
    case 24:
        return QPalette::ToolTipBase;
    case 6: // window frame
        return QPalette::Shadow;
    default: // button face, scroll bars, desktop and the rest
        return QPalette::Window;
    }
}

} // namespace

QColor qtColor(forms::Color color, const QPalette& palette) {
    if (forms::isSystemColor(color)) {
        const int index = forms::systemColorIndex(color);
        if (index == 17) // grey text
            return palette.color(QPalette::Disabled, QPalette::Text);
        return palette.color(QPalette::Active, systemRole(index));
    }
    return QColor(forms::redOf(color), forms::greenOf(color), forms::blueOf(color));
}

} // namespace corvex::gui
