// The flex grid of the configuration bits and the EEPROM editor.
#include "TestForm.h"

#include <gtest/gtest.h>

namespace corvex::forms::test {
namespace {

class Grid : public ::testing::Test {
protected:
    void SetUp() override {
        grid.Move(75, 705, 3420, 3870);
        grid.Rows = 14;
        grid.Cols = 2;
    }
    TestHost host;
    TestForm form{host};
    FlexGrid& grid = form.Grid;
};

TEST_F(Grid, CellsHoldTextsAndTheCurrentCellIsText) {
    grid.TextMatrix(3, 1) = "ON";
    EXPECT_EQ(grid.TextMatrix(3, 1), "ON");
    grid.Row = 3;
    EXPECT_EQ(grid.Text(), "ON");
    grid.Text = "OFF";
    EXPECT_EQ(grid.TextMatrix(3, 1)(), "OFF");
    std::string copy = grid.TextMatrix(3, 1);
    EXPECT_EQ(copy, "OFF");
}

TEST_F(Grid, IndexesOutsideTheGridAreIgnored) {
    grid.TextMatrix(14, 0) = "x";
    grid.TextMatrix(-1, 0) = "x";
    EXPECT_EQ(grid.TextMatrix(14, 0), "");
    grid.Row = 20;
    EXPECT_EQ(grid.Row(), 1);
    grid.ColWidth(5) = 100;
    EXPECT_EQ(grid.ColWidth(5), 0);
}

TEST_F(Grid, ResizingKeepsTheCellsThatRemain) {
    grid.TextMatrix(2, 1) = "keep";
    grid.TextMatrix(13, 1) = "lost";
    grid.Row = 13;
    grid.Rows = 5;
    EXPECT_EQ(grid.TextMatrix(2, 1), "keep");
    EXPECT_EQ(grid.Row(), 4);
    grid.Rows = 14;
    EXPECT_EQ(grid.TextMatrix(13, 1), "");
}

TEST_F(Grid, FormatStringSetsColumnsHeadersAndAlignment) {
    grid.FormatString = "^ｺﾝﾌｨｸﾞ1|^FFFF";
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.TextMatrix(0, 0), "ｺﾝﾌｨｸﾞ1");
    EXPECT_EQ(grid.TextMatrix(0, 1), "FFFF");
    EXPECT_EQ(grid.ColAlignment(0), flexAlignCenterCenter);
    grid.FormatString = "<a|>b|c";
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.ColAlignment(0), flexAlignLeftCenter);
    EXPECT_EQ(grid.ColAlignment(1), flexAlignRightCenter);
    EXPECT_EQ(grid.TextMatrix(0, 2), "c");
}

TEST_F(Grid, MovingTheCurrentCellRaisesRowColChange) {
    grid.Row = 2;
    grid.Row = 2;
    grid.Col = 0;
    EXPECT_EQ(form.events, (std::vector<std::string>{"Grid_RowColChange", "Grid_RowColChange"}));
}

TEST_F(Grid, CellColoursApplyToTheCurrentCell) {
    grid.Row = 2;
    grid.Col = 1;
    grid.CellBackColor = vbRed;
    grid.CellForeColor = vbWhite;
    EXPECT_EQ(grid.cellBackColor(2, 1), vbRed);
    EXPECT_EQ(grid.cellForeColor(2, 1), vbWhite);
    EXPECT_EQ(grid.cellBackColor(2, 0), 0u);
    EXPECT_EQ(static_cast<Color>(grid.CellBackColor()), vbRed);
}

TEST_F(Grid, CellPlaceFollowsWidthsHeightsAndScrolling) {
    grid.ColWidth(0) = 1026;
    grid.ColWidth(1) = 2394;
    grid.RowHeightMin = 280;
    grid.Row = 3;
    grid.Col = 1;
    EXPECT_EQ(grid.CellLeft(), 1026);
    EXPECT_EQ(grid.CellTop(), 3 * 280);
    EXPECT_EQ(grid.CellWidth(), 2394);
    EXPECT_EQ(grid.CellHeight(), 280);
    EXPECT_TRUE(grid.RowIsVisible(13));
    grid.TopRow = 2;
    EXPECT_EQ(grid.CellTop(), 2 * 280);
    EXPECT_FALSE(grid.RowIsVisible(1));
    grid.Height = 1000;
    EXPECT_FALSE(grid.RowIsVisible(13));
    EXPECT_TRUE(grid.ColIsVisible(1));
}

TEST_F(Grid, ClipFillsAndReadsTheSelection) {
    grid.Cols = 18;
    grid.Row = 2;
    grid.Col = 0;
    grid.ColSel = 17;
    EXPECT_EQ(grid.RowSel(), 2);
    std::string row = "0x000010";
    for (int i = 0; i < 16; ++i)
        row += "\t0x" + std::to_string(10 + i);
    row += "\tabcdefghijklmnop";
    grid.Clip = row;
    EXPECT_EQ(grid.TextMatrix(2, 0), "0x000010");
    EXPECT_EQ(grid.TextMatrix(2, 16), "0x25");
    EXPECT_EQ(grid.TextMatrix(2, 17), "abcdefghijklmnop");
    EXPECT_EQ(grid.Clip(), row);
    // Moving the current cell ends the selection there.
    grid.Col = 3;
    EXPECT_EQ(grid.ColSel(), 3);
    EXPECT_EQ(grid.Clip(), "0x12");
    // Rows of the text go to the rows of the selection; what does not fit is dropped.
    grid.Row = 5;
    grid.Col = 1;
    grid.RowSel = 6;
    grid.ColSel = 2;
    grid.Clip = "a\tb\tdropped\rc\rd";
    EXPECT_EQ(grid.TextMatrix(5, 1), "a");
    EXPECT_EQ(grid.TextMatrix(5, 2), "b");
    EXPECT_EQ(grid.TextMatrix(5, 3), "");
    EXPECT_EQ(grid.TextMatrix(6, 1), "c");
    EXPECT_EQ(grid.TextMatrix(7, 1), "");
    grid.RowSel = 40;
    EXPECT_EQ(grid.RowSel(), 6);
}

TEST_F(Grid, ClearEmptiesTheTextsOnly) {
    grid.TextMatrix(1, 1) = "a";
    grid.ColWidth(1) = 500;
    grid.Clear();
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
    EXPECT_EQ(grid.ColWidth(1), 500);
    EXPECT_EQ(grid.Rows(), 14);
}

} // namespace
} // namespace corvex::forms::test
