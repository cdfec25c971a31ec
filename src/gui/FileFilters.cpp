#include "gui/FileFilters.h"

#include "gui/Text.h"

namespace corvex::gui {

namespace {

// "*.HEX;*.hex" or "*.HEX" as the patterns Qt takes, each in its written, small and capital
// form.
QStringList patterns(const QString& written) {
    QStringList result;
    for (QString pattern : written.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        pattern = pattern.trimmed();
        if (pattern == QStringLiteral("*.*"))
            pattern = QStringLiteral("*");
        for (const QString& form : {pattern, pattern.toLower(), pattern.toUpper()})
            if (!form.isEmpty() && !result.contains(form))
                result << form;
    }
    return result;
}

} // namespace

QStringList qtNameFilters(const std::string& filter) {
    const QStringList parts = qs(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList matched = patterns(parts[i + 1]);
        if (matched.isEmpty())
            continue;
        filters << parts[i].trimmed() + QStringLiteral(" (") + matched.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    if (filters.isEmpty())
        filters << QStringLiteral("* (*)");
    return filters;
}

} // namespace corvex::gui
