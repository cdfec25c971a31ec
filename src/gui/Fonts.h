#pragma once
// The fonts the windows name (Windows' Japanese fonts) and the fonts drawn in their place:
// proportional ones as Noto Sans CJK JP, fixed-pitch ones as Noto Sans Mono CJK JP.

#include <QFont>
#include <QSize>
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
// The pixel size a font of this many points is drawn at. The windows were laid out for the MS
// fonts at 96 dpi; Noto Sans CJK draws wider and with taller lines at the same size, so a
// point is drawn at 11/12 of its pixels (9 pt, the windows' usual size, as 11 pixels instead
// of 12). Sized in pixels, text keeps its size against the places in twips whatever the
// screen's dpi setting.
int pixelSize(double points);
// Name, size in points, bold, italic and underline.
QFont qtFont(const std::string& windowsName, double points, bool bold = false, bool italic = false,
             bool underline = false);
// The font of a control.
QFont qtFont(const forms::Control& control);

// Noto Sans CJK's em box, in which its characters are drawn, reaches this far above the
// baseline (in ems); the rest lies below it.
constexpr double emAscent = 0.88;
// How far a line of text that Qt centres in a box must move down so that its em box, not its
// taller line, is centred there.
int emCentringShift(const QFont& font);

// The narrowest a caption is drawn, in percent of the font's width, and the smallest pixel
// size: a caption that fits only beyond these would not be legible.
constexpr int narrowestStretch = 75;
constexpr int smallestPixelSize = 9;
// font, or the same font narrowed and, when that is not enough, made smaller, so that text
// (one line, or lines split at "\n") fits room: no line wider than room's width, the lines'
// ink within its height when they are centred in it. The narrowest and smallest it goes is
// given above; text that does not fit even then gets that font.
QFont fittedFont(const QFont& font, const QString& text, QSize room);
// Whether text drawn in font, centred in room, fits it whole.
bool fits(const QFont& font, const QString& text, QSize room);

} // namespace corvex::gui
