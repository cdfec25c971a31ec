#include "gui/ShownText.h"

#include <algorithm>

namespace corvex::gui {

namespace {

bool isLineBreak(QChar ch) {
    return ch == QLatin1Char('\r') || ch == QLatin1Char('\n');
}

// UTF-16 units of the character at unit: two for a surrogate pair.
qsizetype unitsAt(const QString& text, qsizetype unit) {
    return text.at(unit).isHighSurrogate() && unit + 1 < text.size() ? 2 : 1;
}

bool crlfAt(const QString& text, qsizetype unit) {
    return text.at(unit) == QLatin1Char('\r') && unit + 1 < text.size() &&
           text.at(unit + 1) == QLatin1Char('\n');
}

} // namespace

ShownText::ShownText(const QString& modelText, const std::vector<Piece>& pieces) {
    text_.reserve(modelText.size());
    qsizetype unit = 0;
    for (const Piece& piece : pieces) {
        const qsizetype from = unit;
        for (int character = 0; character < piece.characters && unit < modelText.size();
             ++character)
            unit += unitsAt(modelText, unit);
        add(modelText, from, unit, piece.color);
    }
}

void ShownText::append(const QString& modelText, const QColor& color) {
    add(modelText, 0, modelText.size(), color);
}

void ShownText::add(const QString& modelText, qsizetype from, qsizetype to, const QColor& color) {
    if (from == to)
        return;
    qsizetype unit = from;
    if (endsWithCr_ && modelText.at(unit) == QLatin1Char('\n'))
        ++unit; // the LF of a CR LF whose CR is shown already
    endsWithCr_ = false;
    if (unit == to)
        return;
    if (runs_.empty() || runs_.back().color != color)
        runs_.push_back({text_.size(), color});
    const QChar* units = modelText.constData();
    while (unit < to) {
        qsizetype stop = unit;
        while (stop < to && !isLineBreak(units[stop]))
            ++stop;
        text_.append(QStringView(units + unit, stop - unit));
        if (stop == to)
            break;
        text_.append(QLatin1Char('\n'));
        starts_.push_back(text_.size());
        if (units[stop] == QLatin1Char('\r')) {
            if (stop + 1 < to && units[stop + 1] == QLatin1Char('\n'))
                ++stop;
            else if (stop + 1 == to)
                endsWithCr_ = true;
        }
        unit = stop + 1;
    }
}

QStringView ShownText::line(qsizetype index) const {
    const qsizetype start = lineStart(index);
    const qsizetype end = index + 1 < lineCount() ? lineStart(index + 1) - 1 : text_.size();
    return QStringView(text_).mid(start, end - start);
}

qsizetype ShownText::lineOf(qsizetype position) const {
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
    return std::max<qsizetype>(0, after - starts_.begin() - 1);
}

QColor ShownText::colorAt(qsizetype position) const {
    const auto after =
        std::upper_bound(runs_.begin(), runs_.end(), position,
                         [](qsizetype value, const Run& run) { return value < run.start; });
    return after == runs_.begin() ? QColor() : std::prev(after)->color;
}

int modelPosition(const QString& modelText, qsizetype shownPosition) {
    int character = 0;
    qsizetype shown = 0;
    for (qsizetype unit = 0; unit < modelText.size() && shown < shownPosition;) {
        if (crlfAt(modelText, unit)) {
            unit += 2;
            character += 2;
            ++shown;
        } else {
            const qsizetype units = unitsAt(modelText, unit);
            unit += units;
            shown += units;
            ++character;
        }
    }
    return character;
}

qsizetype shownPosition(const QString& modelText, int modelPosition) {
    qsizetype shown = 0;
    int character = 0;
    for (qsizetype unit = 0; unit < modelText.size() && character < modelPosition; ++character) {
        // A CR LF is one line break shown: its CR takes no room.
        const qsizetype units = unitsAt(modelText, unit);
        if (!crlfAt(modelText, unit))
            shown += units;
        unit += units;
    }
    return shown;
}

} // namespace corvex::gui
