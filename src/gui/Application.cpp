#include "gui/Application.h"

#include "gui/Fonts.h"
#include "gui/FormStyle.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyle>
#include <QTranslator>

namespace corvex::gui {

void setUpApplication(QApplication& application) {
    QApplication::setApplicationName(QStringLiteral("corvex-writer"));
    QApplication::setStyle(new FormStyle);
    // The windows' design colours (white edit boxes, pale panels) are meant for a light
    // desktop: a dark desktop theme is not followed.
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(qtFont("MS UI Gothic", 9));
    // Owned by the application: the file dialogs and standard texts stay Japanese while it runs.
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace corvex::gui
