#pragma once
// The fonts the windows name (Windows' Japanese fonts) and the fonts drawn in their place:
// proportional ones as Noto Sans CJK JP, fixed-pitch ones as Noto Sans Mono CJK JP.

#include <QFont>
#include <QString>

#include <string>

namespace corvex::forms {
class Control;
}

namespace corvex::gui {

inline const QString proportionalFamily = QStringLiteral("Noto Sans CJK JP");
inline const QString fixedFamily = QStringLiteral("Noto Sans Mono CJK JP");

// Whether a font of this name has characters of one width ("ＭＳ ゴシック", "Courier New").
bool isFixedPitch(const std::string& windowsName);
// The family drawn for a font of this name.
QString fontFamily(const std::string& windowsName);
// Name, size in points, bold, italic and underline, sized in pixels at 96 dpi so that text
// keeps its size against the places in twips whatever the screen's dpi setting.
QFont qtFont(const std::string& windowsName, double points, bool bold = false, bool italic = false,
             bool underline = false);
// The font of a control.
QFont qtFont(const forms::Control& control);

} // namespace corvex::gui
