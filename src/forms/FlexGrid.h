#pragma once
// A flex grid: the configuration-bit grids and the EEPROM editor grid.
//
//     grid.TextMatrix(row, col) = "text";   std::string s = grid.TextMatrix(row, col);
//     grid.ColWidth(col) = 1200;            grid.CellBackColor = RGB(255, 0, 0);  // current cell
//
// Row and Col are the current cell; Text and the Cell... properties act on it. RowSel and
// ColSel stretch a selection from it (writing Row or Col sets them to the current cell); Clip
// is the selection's text, cells separated by Tab and rows by CR, and writing it fills the
// selection from such a text. Writing Row or Col raises RowColChange when the current cell changes,
// also for the program's own moves (the original does the same; a handler that moves the cell
// guards against re-entry). Indexes outside the grid are refused: a write does nothing, a read
// gives "" or 0 (the original stops with an error). Cell colours of 0 mean the grid's own colours,
// as in the original.
//
// Observers: Prop::TextMatrix / CellBackColor / CellForeColor / CellAlignment with item
// row * Cols + col; Prop::ColWidth / ColAlignment with the column, Prop::RowHeight with the row;
// Prop::Rows / Cols / FixedRows / FixedCols when the shape changed (read everything again).

#include "forms/Control.h"

#include <vector>

namespace corvex::forms {

// Alignment of cells and columns.
constexpr int flexAlignLeftCenter = 1;
constexpr int flexAlignCenterCenter = 4;
constexpr int flexAlignRightCenter = 7;
constexpr int flexAlignGeneral = 9;

class FlexGrid final : public Control {
public:
    FlexGrid(Form& form, std::string name, int index = -1);

    Property<int> Rows{*this, Prop::Rows, 2};
    Property<int> Cols{*this, Prop::Cols, 2};
    Property<int> FixedRows{*this, Prop::FixedRows, 1};
    Property<int> FixedCols{*this, Prop::FixedCols, 1};
    Property<int> Row{*this, Prop::Row, 1};
    Property<int> Col{*this, Prop::Col, 1};
    Property<int> RowSel{*this, Prop::RowSel, 1};
    Property<int> ColSel{*this, Prop::ColSel, 1};
    Property<int> TopRow{*this, Prop::TopRow, 1};
    Property<int> LeftCol{*this, Prop::LeftCol, 1};
    Property<int> RowHeightMin{*this, Prop::RowHeightMin, 0};
    Property<int> GridLines{*this, Prop::GridLines, 1};
    Property<int> BorderStyle{*this, Prop::BorderStyle, 1};
    Property<int> Appearance{*this, Prop::Appearance, 1};
    // "^head|<head|>head": one column per part, "^" centred, "<" left, ">" right; sets Cols,
    // the texts of row 0 and the column alignments.
    Property<std::string> FormatString{*this, Prop::FormatString};

    // One cell or column value, written and read like a property.
    template <class T, Prop P> class Item {
    public:
        Item(FlexGrid& grid, int a, int b) : grid_(grid), a_(a), b_(b) {}
        Item& operator=(const T& value) {
            grid_.setItem(P, a_, b_, value);
            return *this;
        }
        T operator()() const {
            if constexpr (P == Prop::TextMatrix)
                return grid_.cellText(a_, b_);
            else
                return grid_.intItem(P, a_);
        }
        operator T() const { return (*this)(); }
        friend bool operator==(const Item& a, const T& b) { return a() == b; }

    private:
        FlexGrid& grid_;
        int a_, b_;
    };

    Item<std::string, Prop::TextMatrix> TextMatrix(int row, int col) { return {*this, row, col}; }
    std::string TextMatrix(int row, int col) const { return cellText(row, col); }
    Item<int, Prop::ColWidth> ColWidth(int col) { return {*this, col, 0}; }
    int ColWidth(int col) const { return intItem(Prop::ColWidth, col); }
    Item<int, Prop::ColAlignment> ColAlignment(int col) { return {*this, col, 0}; }
    int ColAlignment(int col) const { return intItem(Prop::ColAlignment, col); }
    Item<int, Prop::RowHeight> RowHeight(int row) { return {*this, row, 0}; }
    int RowHeight(int row) const { return intItem(Prop::RowHeight, row); }

    // Colours and alignment of the current cell (Row, Col).
    class CurrentCell {
    public:
        CurrentCell(FlexGrid& grid, Prop prop) : grid_(grid), prop_(prop) {}
        CurrentCell& operator=(int value);
        int operator()() const;
        operator int() const { return (*this)(); }
        friend bool operator==(const CurrentCell& a, int b) { return a() == b; }

    private:
        FlexGrid& grid_;
        Prop prop_;
    };
    CurrentCell CellBackColor{*this, Prop::CellBackColor};
    CurrentCell CellForeColor{*this, Prop::CellForeColor};
    CurrentCell CellAlignment{*this, Prop::CellAlignment};

    // Any cell's look, for the renderer.
    Color cellBackColor(int row, int col) const;
    Color cellForeColor(int row, int col) const;
    int cellAlignment(int row, int col) const;

    class ClipAccess {
    public:
        explicit ClipAccess(FlexGrid& grid) : grid_(grid) {}
        ClipAccess& operator=(const std::string& text) {
            grid_.setClip(text);
            return *this;
        }
        std::string operator()() const { return grid_.clip(); }
        operator std::string() const { return grid_.clip(); }

    private:
        FlexGrid& grid_;
    };
    ClipAccess Clip{*this};

    // Empties every cell text (the shape and the look stay).
    void Clear();

    // Place of the current cell within the grid, in twips.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;
    // Whether a row or column shows (at least in part) within the visible area of the grid.
    bool RowIsVisible(int row) const;
    bool ColIsVisible(int col) const;

    std::function<void()> onRowColChange;

    bool propertyWritten(Prop id, bool changed) override;
    void resetState() override;

    static constexpr int defaultColWidth = 960;
    static constexpr int defaultRowHeight = 240;

private:
    struct Cell {
        std::string text;
        Color back = 0;
        Color fore = 0;
        int alignment = flexAlignGeneral;
    };
    struct Column {
        int width = defaultColWidth;
        int alignment = flexAlignGeneral;
    };

    void setItem(Prop id, int a, int b, const std::string& text);
    void setItem(Prop id, int a, int b, int value);
    std::string cellText(int row, int col) const;
    int intItem(Prop id, int index) const;
    Cell* cell(int row, int col);
    const Cell* cell(int row, int col) const;
    bool inside(int row, int col) const;
    int effectiveRowHeight(int row) const;
    void reshape(int rows, int cols);
    std::string clip() const;
    void setClip(const std::string& text);
    void applyFormatString();

    std::vector<Cell> cells_;
    std::vector<Column> columns_;
    std::vector<int> rowHeights_;
    int shapeRows_ = 0;
    int shapeCols_ = 0;
};

} // namespace corvex::forms
