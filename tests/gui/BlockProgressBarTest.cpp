// The progress bar as drawn: a sunken edge, the button face, and blocks in the selection colour
// up to the value's place; every pixel its own, so nothing needs drawing beneath it.

#include "gui/BlockProgressBar.h"

#include <QImage>

#include <gtest/gtest.h>

namespace corvex::gui::test {
namespace {

// A colour the bar never draws: a pixel left in it was not painted by the bar.
const QColor unpainted(255, 0, 255);

// The bar of the main window (6480 by 135 twips) at value of 0..100, drawn on its own, its
// parent's background not beneath it.
QImage drawn(int value) {
    BlockProgressBar bar;
    bar.resize(432, 9);
    bar.setRange(0, 100);
    bar.setValue(value);
    QImage image(bar.size(), QImage::Format_RGB32);
    image.fill(unpainted);
    bar.render(&image, {}, {}, {});
    return image;
}

// The rightmost pixel of the blocks' middle row in the selection colour; -1 for none.
int lastBlockPixel(const QImage& image, const QColor& bar) {
    for (int x = image.width() - 1; x >= 0; --x)
        if (image.pixel(x, image.height() / 2) == bar.rgb())
            return x;
    return -1;
}

TEST(BlockProgressBar, PaintsEveryPixelOfItsOwn) {
    EXPECT_TRUE(BlockProgressBar().testAttribute(Qt::WA_OpaquePaintEvent));
    for (const int value : {0, 37, 100}) {
        const QImage image = drawn(value);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_NE(image.pixel(x, y), unpainted.rgb()) << value << " at " << x << "," << y;
    }
}

TEST(BlockProgressBar, DrawsASunkenEdgeAroundTheButtonFace) {
    const BlockProgressBar bar;
    const QPalette& colours = bar.palette();
    const QImage image = drawn(0);
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    EXPECT_EQ(image.pixel(5, 0), colours.color(QPalette::Dark).rgb());
    EXPECT_EQ(image.pixel(0, 4), colours.color(QPalette::Dark).rgb());
    EXPECT_EQ(image.pixel(5, 1), colours.color(QPalette::Shadow).rgb());
    EXPECT_EQ(image.pixel(5, bottom), colours.color(QPalette::Light).rgb());
    EXPECT_EQ(image.pixel(right, 4), colours.color(QPalette::Light).rgb());
    EXPECT_EQ(image.pixel(5, bottom - 1), colours.color(QPalette::Midlight).rgb());
    EXPECT_EQ(image.pixel(2, 4), colours.color(QPalette::Button).rgb());
    EXPECT_EQ(image.pixel(right / 2, 4), colours.color(QPalette::Button).rgb());
}

// The blocks area of the 432 by 9 bar runs from x 3 to 428 (426 pixels), 3 pixels high: blocks
// of 2 pixels with gaps of 2, as many as it takes to reach the value's place.
struct FillCase {
    int value;
    int lastPixel; // -1: no block
};

class BlockProgressBarFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(BlockProgressBarFill, BlocksReachTheValuesPlace) {
    const BlockProgressBar bar;
    const QColor blocks = bar.palette().color(QPalette::Highlight);
    EXPECT_EQ(lastBlockPixel(drawn(GetParam().value), blocks), GetParam().lastPixel);
}

INSTANTIATE_TEST_SUITE_P(Values, BlockProgressBarFill,
                         ::testing::Values(FillCase{0, -1}, FillCase{1, 4}, FillCase{50, 216},
                                           FillCase{99, 424}, FillCase{100, 428}));

TEST(BlockProgressBar, LeavesGapsBetweenBlocks) {
    const BlockProgressBar bar;
    const QColor blocks = bar.palette().color(QPalette::Highlight);
    const QColor face = bar.palette().color(QPalette::Button);
    const QImage image = drawn(50);
    const int y = image.height() / 2;
    for (const auto& [x, colour] : {std::pair{3, blocks},
                                    {4, blocks},
                                    {5, face},
                                    {6, face},
                                    {7, blocks},
                                    {8, blocks},
                                    {9, face}})
        EXPECT_EQ(image.pixel(x, y), colour.rgb()) << "at " << x;
}

} // namespace
} // namespace corvex::gui::test
