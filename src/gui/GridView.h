#pragma once
// A flex grid as a table without Qt's headers: the fixed rows and columns are ordinary cells
// drawn in the button colour, as the original draws them. Pressing a cell makes it the
// current cell (Row, Col: RowColChange), releasing raises Click, a double click DblClick. The
// arrow keys move the current cell the same way, within the cells that are not fixed.

#include "forms/FlexGrid.h"
#include "gui/ControlView.h"

#include <QTableWidget>

namespace corvex::gui {

class GridView final : public ControlView {
public:
    GridView(forms::FlexGrid& grid, FormWindow& window);

protected:
    bool update(forms::Prop prop, int item) override;
    void refreshKind() override;

private:
    void reshape();
    void showCell(int row, int col);
    void showColumn(int col);
    void showRow(int row);
    void showCurrent();

    forms::FlexGrid& grid_;
    QTableWidget* widget_;
};

} // namespace corvex::gui
