#pragma once
// A flex grid as a table without Qt's headers: the fixed rows and columns are ordinary cells
// drawn in the button colour, as the original draws them. The fixed rows stay at the top while
// the other rows scroll under them (a second view of the same cells lies over the table's top,
// as high as the fixed rows); TopRow is the first row below them, whether the program or the
// user scrolls. Pressing a cell makes it the
// current cell (Row, Col: RowColChange), releasing raises Click, a double click DblClick. The
// arrow keys move the current cell the same way, within the cells that are not fixed.

#include "forms/FlexGrid.h"
#include "gui/ControlView.h"

#include <QTableView>
#include <QTableWidget>

namespace corvex::gui {

class GridView final : public ControlView {
public:
    GridView(forms::FlexGrid& grid, FormWindow& window);

protected:
    bool update(forms::Prop prop, int item) override;
    void refreshKind() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reshape();
    void showCell(int row, int col);
    void showColumn(int col);
    void showRow(int row);
    void showCurrent();
    // The view of the fixed rows: over the table's top, as wide as the cells' area.
    void placeFixedRows();
    // Scrolls TopRow to just below the fixed rows.
    void scrollToTopRow();
    // The user scrolled: TopRow follows.
    void scrolled(int top);
    void pressCell(int row, int col);
    int fixedRowsHeight() const;

    forms::FlexGrid& grid_;
    QTableWidget* widget_;
    QTableView* fixedRows_;
    bool userScrolling_ = false;
};

} // namespace corvex::gui
