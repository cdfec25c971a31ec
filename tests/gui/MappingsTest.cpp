// Fonts, colours, texts, file filters and message boxes as Qt gets them from the windows.

#include "forms/MsgBox.h"
#include "gui/Colors.h"
#include "gui/FileFilters.h"
#include "gui/Fonts.h"
#include "gui/MessageBoxes.h"
#include "gui/Text.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QPushButton>

#include <gtest/gtest.h>

namespace corvex::gui::test {
namespace {

// Each font name must get the same answer from isFixedPitch and fontFamily: a fixed-pitch name is
// drawn in fixedFamily, and any other name, including the empty one, is drawn in
// proportionalFamily.
TEST(FontsTest, FixedPitchFontsOfTheWindowsAreDrawnInTheMonospaceFamily) {
    struct Case {
        const char* name;
        bool fixed;
    };
    // The full-width and ASCII spellings of a family are both listed because each must be
    // recognised. The P and UI variants of Gothic must stay proportional even though their names
    // contain a fixed family's name.
    const Case cases[] = {
        {"ＭＳ ゴシック", true}, {"MS Gothic", true},
        {"ＭＳ 明朝", true},     {"Courier New", true},
        {"Terminal", true},      {"ＭＳ Ｐゴシック", false},
        {"MS UI Gothic", false}, {"MS PGothic", false},
        {"Arial", false},        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isFixedPitch(c.name), c.fixed);
        EXPECT_EQ(fontFamily(c.name), c.fixed ? fixedFamily : proportionalFamily);
    }
}

// Noto is drawn a twelfth smaller than the MS fonts' pixels at 96 dpi, so that the captions
// keep within the places laid out for those.
TEST(FontsTest, PointsBecomePixelsOfTheNarrowerFont) {
    // Worked numbers: 9 points at 96 dpi is 9 × 96 / 72 = 12 pixels, and a twelfth less is 11. 12
    // points is 16 pixels, and 16 × 11 / 12 ≈ 14.7 rounds to 15.
    const QFont font = qtFont("ＭＳ Ｐゴシック", 9, true);
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(qtFont("ＭＳ ゴシック", 12).pixelSize(), 15);
    // A zero point size still yields one pixel, so the result never has a pixel size of zero.
    EXPECT_EQ(qtFont("MS UI Gothic", 0).pixelSize(), 1);
}

TEST(FontsTest, ACaptionIsNarrowedThenMadeSmallerUntilItFits) {
    const QFont font = qtFont("MS UI Gothic", 9);
    const QString caption = QStringLiteral("ＬＯＡＤしたファイルのデータを使用する。");
    // The caption's natural width is the reference, so the fractions below force the fitting steps
    // one by one.
    const int width = QFontMetrics(font).horizontalAdvance(caption);
    // Room enough: the font as it is.
    EXPECT_EQ(fittedFont(font, caption, QSize(width, 20)), font);
    // A little too narrow: the same size, narrower.
    const QFont narrowed = fittedFont(font, caption, QSize(width * 9 / 10, 20));
    // At 90% of the width, narrowing the font (stretch below 100) is enough, and the pixel size is
    // kept.
    EXPECT_EQ(narrowed.pixelSize(), font.pixelSize());
    EXPECT_LT(narrowed.stretch(), 100);
    EXPECT_LE(QFontMetrics(narrowed).horizontalAdvance(caption), width * 9 / 10);
    // Narrower than the narrowest: smaller too.
    const QFont smaller = fittedFont(font, caption, QSize(width * 7 / 10, 20));
    // At 70% of the width, the narrowest stretch is not enough, so the pixel size drops as well.
    EXPECT_LT(smaller.pixelSize(), font.pixelSize());
    EXPECT_TRUE(fits(smaller, caption, QSize(width * 7 / 10, 20)));
    // Two lines are measured line by line and need the height of both.
    EXPECT_TRUE(fits(font, caption + QStringLiteral("\n２行目"), QSize(width, 40)));
    EXPECT_FALSE(fits(font, caption + QStringLiteral("\n２行目"), QSize(width, 20)));
    // No room at all: the narrowest, smallest font, which does not fit either.
    const QFont floor = fittedFont(font, caption, QSize(10, 20));
    // When nothing fits, fittedFont still returns a font, at both limits (smallestPixelSize and
    // narrowestStretch), rather than failing.
    EXPECT_EQ(floor.pixelSize(), smallestPixelSize);
    EXPECT_EQ(floor.stretch(), narrowestStretch);
    EXPECT_FALSE(fits(floor, caption, QSize(10, 20)));
}

// Colour values are laid out as 0x00BBGGRR, so 0x0000FF is red. The system colour constants map to
// palette roles instead, for example the button face to QPalette::Window.
TEST(ColorsTest, VbColoursAreBlueGreenRed) {
    const QPalette palette;
    EXPECT_EQ(qtColor(forms::RGB(255, 224, 192), palette), QColor(255, 224, 192));
    EXPECT_EQ(qtColor(0x0000FF, palette), QColor(Qt::red));
    EXPECT_EQ(qtColor(forms::vbWindowBackground, palette), palette.color(QPalette::Base));
    EXPECT_EQ(qtColor(forms::vbButtonFace, palette), palette.color(QPalette::Window));
    EXPECT_EQ(qtColor(forms::vbButtonText, palette), palette.color(QPalette::ButtonText));
}

// CR LF, a lone CR and a lone LF all become LF. A doubled && becomes a literal &, a trailing lone
// & is dropped, and (&F) keeps its letter.
TEST(TextTest, LineEndsAndAccessMarks) {
    EXPECT_EQ(displayLines("a\r\nb\rc\nd"), QStringLiteral("a\nb\nc\nd"));
    EXPECT_EQ(withoutAccessMarks(QStringLiteral("ﾌｧｲﾙ(&F)")), QStringLiteral("ﾌｧｲﾙ(F)"));
    EXPECT_EQ(withoutAccessMarks(QStringLiteral("A && B&")), QStringLiteral("A & B"));
}

// Filters arrive as description|pattern pairs, and each pattern is followed by its other-case
// form. *.* becomes *, and a trailing | adds no empty filter.
TEST(FileFiltersTest, PairsBecomeQtFiltersMatchingBothCases) {
    EXPECT_EQ(qtNameFilters("Hexファイル|*.HEX|全てのファイル|*.*|"),
              (QStringList{QStringLiteral("Hexファイル (*.HEX *.hex)"),
                           QStringLiteral("全てのファイル (*)")}));
    EXPECT_EQ(qtNameFilters("ｿｰｽ|*.asm;*.C"),
              (QStringList{QStringLiteral("ｿｰｽ (*.asm *.ASM *.C *.c)")}));
    // No usable pair: every file.
    EXPECT_EQ(qtNameFilters(""), QStringList{QStringLiteral("* (*)")});
    // A description with no pattern after it gives the catch-all filter.
    EXPECT_EQ(qtNameFilters("only a description"), QStringList{QStringLiteral("* (*)")});
}

struct BoxCase {
    int style;
    std::vector<QMessageBox::StandardButton> buttons;
    QMessageBox::Icon icon;
    QMessageBox::StandardButton defaultButton;
    // The value messageBoxAnswer returns when the box is closed without a button being pressed.
    int closedAnswer;
};

// Style numbers add up a button set, an icon and a default-button choice. For example, 273 = 1 +
// 16 + 256 gives OK/Cancel, the Critical icon and the second button (Cancel) as the default. 3 +
// 48 + 512 gives Yes/No/Cancel, Warning and the third button as the default.
TEST(MessageBoxesTest, StyleNumbersGiveButtonsIconDefaultAndClosedAnswer) {
    const BoxCase cases[] = {
        {0, {QMessageBox::Ok}, QMessageBox::NoIcon, QMessageBox::Ok, forms::vbOK},
        {64, {QMessageBox::Ok}, QMessageBox::Information, QMessageBox::Ok, forms::vbOK},
        {48, {QMessageBox::Ok}, QMessageBox::Warning, QMessageBox::Ok, forms::vbOK},
        {1 + 32,
         {QMessageBox::Ok, QMessageBox::Cancel},
         QMessageBox::Question,
         QMessageBox::Ok,
         forms::vbCancel},
        {4 + 32,
         {QMessageBox::Yes, QMessageBox::No},
         QMessageBox::Question,
         QMessageBox::Yes,
         forms::vbNo},
        {273,
         {QMessageBox::Ok, QMessageBox::Cancel},
         QMessageBox::Critical,
         QMessageBox::Cancel,
         forms::vbCancel},
        {3 + 48 + 512,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
         QMessageBox::Warning,
         QMessageBox::Cancel,
         forms::vbCancel},
        {2 + 16,
         {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore},
         QMessageBox::Critical,
         QMessageBox::Abort,
         forms::vbAbort},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.style);
        QMessageBox box;
        // The CR in the text must reach Qt as a newline, as displayLines makes it.
        setUpMessageBox(box, "ファイルが存在します。\r上書きしますか？", c.style, "上書き保存");
        EXPECT_EQ(box.text(), QStringLiteral("ファイルが存在します。\n上書きしますか？"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("上書き保存"));
        EXPECT_EQ(box.icon(), c.icon);
        // The count must match exactly, so no extra button may be added.
        EXPECT_EQ(box.buttons().size(), static_cast<qsizetype>(c.buttons.size()));
        for (auto button : c.buttons)
            EXPECT_NE(box.button(button), nullptr);
        EXPECT_EQ(box.defaultButton(), box.button(c.defaultButton));
        // Not answered: the box was closed.
        EXPECT_EQ(messageBoxAnswer(box, c.style), c.closedAnswer);
    }
}

TEST(MessageBoxesTest, ButtonsCarryJapaneseCaptions) {
    QMessageBox box;
    // The Yes and No captions carry access letters, while Cancel carries none.
    setUpMessageBox(box, "?", forms::vbYesNoCancel, "");
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
}

} // namespace
} // namespace corvex::gui::test
