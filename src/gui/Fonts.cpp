#include "gui/Fonts.h"

#include "forms/Control.h"
#include "gui/Text.h"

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
    static constexpr std::array fixedJapanese = {u"MSゴシック", u"MS明朝", u"MSGOTHIC",
                                                 u"MSMINCHO"};
    for (const char16_t* fixed : fixedJapanese)
        if (name == QString::fromUtf16(fixed))
            return true;
    static constexpr std::array fixedLatin = {u"COURIER", u"CONSOLAS", u"LUCIDACONSOLE",
                                              u"TERMINAL", u"FIXEDSYS"};
    for (const char16_t* fixed : fixedLatin)
        if (name.contains(QString::fromUtf16(fixed)))
            return true;
    return false;
}

QString fontFamily(const std::string& windowsName) {
    return isFixedPitch(windowsName) ? fixedFamily : proportionalFamily;
}

QFont qtFont(const std::string& windowsName, double points, bool bold, bool italic,
             bool underline) {
    QFont font(fontFamily(windowsName));
    font.setStyleHint(isFixedPitch(windowsName) ? QFont::TypeWriter : QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

QFont qtFont(const forms::Control& control) {
    return qtFont(control.FontName(), control.FontSize(), control.FontBold(), control.FontItalic(),
                  control.FontUnderline());
}

} // namespace corvex::gui
