#pragma once
// Texts between the window model (UTF-8, CR or CR LF line ends, "&" access keys) and Qt.

#include <QString>

#include <string>

namespace corvex::gui {

inline QString qs(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string str(const QString& text) {
    return text.toStdString();
}

// Line ends as Qt draws them: CR LF and a lone CR become LF.
QString displayLines(const std::string& text);

// A caption as a label shows it: "&&" is a plain "&", a single "&" only marks the access key
// and is not drawn.
QString withoutAccessMarks(const QString& text);

} // namespace corvex::gui
