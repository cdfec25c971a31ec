// The text a rich text view shows: the model's line ends as single line breaks, its lines and
// its colours in the shown units, and positions converted both ways.

#include "gui/ShownText.h"

#include <gtest/gtest.h>

namespace corvex::gui::test {
namespace {

const QColor red(Qt::red);
const QColor blue(Qt::blue);

TEST(ShownText, LineEndsBecomeOneLineBreakAndCutTheLines) {
    const struct {
        QString model;
        QString shown;
        QStringList lines;
    } cases[] = {
        {"", "", {""}},
        {"a\r\nb", "a\nb", {"a", "b"}},
        {"a\rb\nc", "a\nb\nc", {"a", "b", "c"}},
        {"a\r\n", "a\n", {"a", ""}},
        {"\r\n\r\n", "\n\n", {"", "", ""}},
        {"a\n\rb", "a\n\nb", {"a", "", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model.toStdString());
        const ShownText shown(c.model, {{static_cast<int>(c.model.size()), red}});
        EXPECT_EQ(shown.text(), c.shown);
        QStringList lines;
        for (qsizetype k = 0; k < shown.lineCount(); ++k)
            lines.push_back(shown.line(k).toString());
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(ShownText, RunsAreCountedInCharactersAndShownInUnits) {
    // A character beyond the BMP is one character of the model and two units shown; a CR LF
    // split between two runs is one line break.
    const QString model = QString::fromUtf8("\xF0\x9F\x98\x80"
                                            "ab\r\ncd");
    const ShownText shown(model, {{2, red}, {2, blue}, {3, red}});
    EXPECT_EQ(shown.text(), QString::fromUtf8("\xF0\x9F\x98\x80"
                                              "ab\ncd"));
    EXPECT_EQ(shown.colorAt(0), red);
    EXPECT_EQ(shown.colorAt(2), red);  // "a"
    EXPECT_EQ(shown.colorAt(3), blue); // "b"
    EXPECT_EQ(shown.colorAt(4), blue); // the line break
    EXPECT_EQ(shown.colorAt(5), red);  // "c"
    EXPECT_EQ(shown.lineCount(), 2);
    EXPECT_EQ(shown.lineOf(4), 0);
    EXPECT_EQ(shown.lineOf(5), 1);
}

TEST(ShownText, AppendingCompletesACrLfAndKeepsColours) {
    ShownText shown("0000\r", {{5, red}});
    shown.append("\n0004\r\n", blue);
    shown.append("\n", blue); // a line break of its own after a complete CR LF
    EXPECT_EQ(shown.text(), QStringLiteral("0000\n0004\n\n"));
    EXPECT_EQ(shown.lineCount(), 4);
    EXPECT_EQ(shown.colorAt(4), red);
    EXPECT_EQ(shown.colorAt(5), blue);
    ASSERT_EQ(shown.runs().size(), 2u);
    EXPECT_EQ(shown.runs()[1].start, 5);
}

TEST(ShownText, PositionsConvertBetweenModelAndShownText) {
    const QString model = QString::fromUtf8("ab\r\nc\xF0\x9F\x98\x80"
                                            "d\re");
    const struct {
        int model;
        qsizetype shown;
    } cases[] = {{0, 0}, {2, 2}, {4, 3}, {5, 4}, {6, 6}, {7, 7}, {8, 8}, {9, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        EXPECT_EQ(shownPosition(model, c.model), c.shown);
        EXPECT_EQ(modelPosition(model, c.shown), c.model);
    }
    // Between the CR and the LF of a CR LF is before the line break shown.
    EXPECT_EQ(shownPosition(model, 3), 2);
}

} // namespace
} // namespace corvex::gui::test
