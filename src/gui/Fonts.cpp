#include "gui/Fonts.h"

#include "forms/Control.h"
#include "gui/Text.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cmath>

namespace corvex::gui {

namespace {

// The name with full-width Latin letters made half-width, blanks dropped, in capitals:
// "ＭＳ ゴシック" and "MS Gothic" compare as "MSゴシック" and "MSGOTHIC".
QString normalised(const std::string& windowsName) {
    QString name = qs(windowsName).normalized(QString::NormalizationForm_KC).toUpper();
    name.remove(QLatin1Char(' '));
    return name;
}

} // namespace

bool isFixedPitch(const std::string& windowsName) {
    const QString name = normalised(windowsName);
    // The MS fonts come in pairs; the "P" (proportional) and "UI" members are not fixed.
    // Compared as they stand, without a text made of each.
    static constexpr std::array<QStringView, 4> fixedJapanese = {u"MSゴシック", u"MS明朝",
                                                                 u"MSGOTHIC", u"MSMINCHO"};
    for (QStringView fixed : fixedJapanese)
        if (name == fixed)
            return true;
    static constexpr std::array<QStringView, 5> fixedLatin = {
        u"COURIER", u"CONSOLAS", u"LUCIDACONSOLE", u"TERMINAL", u"FIXEDSYS"};
    for (QStringView fixed : fixedLatin)
        if (name.contains(fixed))
            return true;
    return false;
}

QString fontFamily(const std::string& windowsName) {
    return isFixedPitch(windowsName) ? fixedFamily : proportionalFamily;
}

int pixelSize(double points) {
    return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * 11.0 / 12.0)));
}

QFont qtFont(const std::string& windowsName, double points, bool bold, bool italic,
             bool underline) {
    // The name is looked at once: its family tells the style too.
    QFont font(fontFamily(windowsName));
    font.setStyleHint(font.family() == fixedFamily ? QFont::TypeWriter : QFont::SansSerif);
    font.setPixelSize(pixelSize(points));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

QFont qtFont(const forms::Control& control) {
    return qtFont(control.FontName(), control.FontSize(), control.FontBold(), control.FontItalic(),
                  control.FontUnderline());
}

int emCentringShift(const QFont& font) {
    const QFontMetricsF metrics(font);
    const double em = QFontInfo(font).pixelSize();
    // Qt puts the line's middle at the box's middle; the em box's middle lies
    // ascent - (emAscent - 1/2) em below the line's top.
    return static_cast<int>(
        std::lround(metrics.height() / 2 - (metrics.ascent() - (emAscent - 0.5) * em)));
}

bool fits(const QFont& font, const QString& text, QSize room) {
    if (text.trimmed().isEmpty())
        return true;
    const QFontMetrics metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        if (metrics.horizontalAdvance(line) > room.width())
            return false;
    const int em = QFontInfo(font).pixelSize();
    return (static_cast<int>(lines.size()) - 1) * metrics.lineSpacing() + em <= room.height();
}

QFont fittedFont(const QFont& font, const QString& text, QSize room) {
    if (fits(font, text, room))
        return font;
    QFont fitted = font;
    for (int stretch = 95; stretch >= narrowestStretch; stretch -= 5) {
        fitted.setStretch(stretch);
        if (fits(fitted, text, room))
            return fitted;
    }
    for (int size = fitted.pixelSize() - 1; size >= smallestPixelSize; --size) {
        fitted.setPixelSize(size);
        if (fits(fitted, text, room))
            return fitted;
    }
    return fitted;
}

} // namespace corvex::gui
