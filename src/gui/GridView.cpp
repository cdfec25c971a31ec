#include "gui/GridView.h"

#include "gui/Colors.h"
#include "gui/Text.h"
#include "gui/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

#include <memory>

namespace corvex::gui {

using forms::Prop;

namespace {

Qt::Alignment cellAlignment(int flex, bool number) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    Qt::Alignment vertical = Qt::AlignVCenter;
    if (flex == forms::flexAlignGeneral) {
        horizontal = number ? Qt::AlignRight : Qt::AlignLeft;
    } else if (flex >= 0 && flex <= 8) {
        horizontal = flex / 3 == 0   ? Qt::AlignLeft
                     : flex / 3 == 1 ? Qt::AlignHCenter
                                     : Qt::AlignRight;
        vertical = flex % 3 == 0   ? Qt::AlignTop
                   : flex % 3 == 1 ? Qt::AlignVCenter
                                   : Qt::AlignBottom;
    }
    return horizontal | vertical;
}

// A table that tells whether a key is moving its current cell.
class KeyTable final : public QTableWidget {
public:
    bool keyMoving() const { return keyMoving_; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        keyMoving_ = true;
        QTableWidget::keyPressEvent(event);
        keyMoving_ = false;
    }

private:
    bool keyMoving_ = false;
};

bool isNumber(const QString& text) {
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

} // namespace

GridView::GridView(forms::FlexGrid& grid, FormWindow& window)
    : ControlView(grid, new KeyTable, window), grid_(grid),
      widget_(static_cast<QTableWidget*>(widget())) {
    widget_->horizontalHeader()->hide();
    // Columns and rows as narrow as the model makes them (the EEPROM editor's byte columns are
    // 30 pixels), not as wide as the hidden headers would have their sections, so that the
    // rows the model counts as shown are the ones on screen.
    widget_->horizontalHeader()->setMinimumSectionSize(1);
    widget_->verticalHeader()->setMinimumSectionSize(1);
    widget_->verticalHeader()->hide();
    widget_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widget_->setSelectionMode(QAbstractItemView::NoSelection);
    widget_->setWordWrap(false);
    // The program's and the keys' moves of the current cell do not scroll: the rows stay
    // where the model places them (CellTop, RowIsVisible), as the original's grid keeps them.
    widget_->setAutoScroll(false);
    widget_->viewport()->installEventFilter(this);
    // Scrolled a row at a time, as the original's grid scrolls: the fixed rows' view covers as
    // many rows as there are fixed ones (the windows' grids have rows of one height), so the
    // row below it is the one FixedRows rows after the top.
    widget_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);

    fixedRows_ = new QTableView(widget_);
    fixedRows_->setModel(widget_->model());
    for (QHeaderView* header : {fixedRows_->horizontalHeader(), fixedRows_->verticalHeader()}) {
        header->setMinimumSectionSize(1);
        header->hide();
    }
    fixedRows_->setFrameShape(QFrame::NoFrame);
    fixedRows_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixedRows_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixedRows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fixedRows_->setSelectionMode(QAbstractItemView::NoSelection);
    fixedRows_->setFocusPolicy(Qt::NoFocus);
    fixedRows_->setWordWrap(false);
    fixedRows_->setAutoScroll(false);
    fixedRows_->viewport()->installEventFilter(this);
    widget_->viewport()->stackUnder(fixedRows_);
    QObject::connect(widget_->horizontalScrollBar(), &QScrollBar::valueChanged,
                     fixedRows_->horizontalScrollBar(), &QScrollBar::setValue);
    QObject::connect(widget_->verticalScrollBar(), &QScrollBar::valueChanged, this,
                     [this](int offset) { scrolled(offset); });
    QObject::connect(fixedRows_, &QTableView::pressed, this,
                     [this](const QModelIndex& cell) { pressCell(cell.row(), cell.column()); });
    QObject::connect(fixedRows_, &QTableView::clicked, this, [this](const QModelIndex&) {
        if (!syncing())
            grid_.press();
    });

    QObject::connect(widget_, &QTableWidget::cellPressed, this,
                     [this](int row, int col) { pressCell(row, col); });
    QObject::connect(widget_, &QTableWidget::cellClicked, this, [this](int, int) {
        if (!syncing())
            grid_.press();
    });
    QObject::connect(widget_, &QTableWidget::currentCellChanged, this,
                     [this](int row, int col, int, int) {
                         if (syncing() || !grid_.usable() || row < 0 || col < 0 ||
                             !static_cast<KeyTable*>(widget_)->keyMoving())
                             return;
                         // A key moved the current cell; the fixed rows and columns stay
                         // out of it, as they do for a press.
                         const int r = std::max(row, grid_.FixedRows());
                         const int c = std::max(col, grid_.FixedCols());
                         if (r != grid_.Row())
                             grid_.Row = r;
                         if (c != grid_.Col())
                             grid_.Col = c;
                         fromModel([this] { showCurrent(); });
                     });
}

void GridView::reshape() {
    widget_->clear();
    widget_->setRowCount(grid_.Rows());
    widget_->setColumnCount(grid_.Cols());
    for (int row = 0; row < grid_.Rows(); ++row) {
        showRow(row);
        for (int col = 0; col < grid_.Cols(); ++col)
            showCell(row, col);
    }
    for (int col = 0; col < grid_.Cols(); ++col)
        showColumn(col);
    showCurrent();
    placeFixedRows();
    scrollToTopRow();
}

void GridView::pressCell(int row, int col) {
    if (syncing() || !grid_.usable())
        return;
    // A fixed row or column never becomes the current cell.
    if (row >= grid_.FixedRows())
        grid_.Row = row;
    if (col >= grid_.FixedCols())
        grid_.Col = col;
}

int GridView::fixedRowsHeight() const {
    int height = 0;
    for (int row = 0; row < std::min(grid_.FixedRows(), widget_->rowCount()); ++row)
        height += widget_->rowHeight(row);
    return height;
}

void GridView::placeFixedRows() {
    for (int col = 0; col < widget_->columnCount(); ++col)
        fixedRows_->setColumnWidth(col, widget_->columnWidth(col));
    for (int row = 0; row < std::min(grid_.FixedRows(), widget_->rowCount()); ++row)
        fixedRows_->setRowHeight(row, widget_->rowHeight(row));
    const QRect cells = widget_->viewport()->geometry();
    fixedRows_->setGeometry(cells.x(), cells.y(), cells.width(),
                            std::min(fixedRowsHeight(), cells.height()));
    fixedRows_->setVisible(fixedRowsHeight() > 0);
    fixedRows_->horizontalScrollBar()->setValue(widget_->horizontalScrollBar()->value());
}

void GridView::scrollToTopRow() {
    const int top = std::max(0, grid_.TopRow() - grid_.FixedRows());
    // The scroll range follows the rows only once the table has laid them out.
    widget_->doItemsLayout();
    fromModel([&] { widget_->verticalScrollBar()->setValue(top); });
}

void GridView::scrolled(int top) {
    if (syncing())
        return;
    const int row = top + grid_.FixedRows();
    if (row >= widget_->rowCount() || row == grid_.TopRow())
        return;
    userScrolling_ = true;
    grid_.TopRow = row;
    userScrolling_ = false;
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget_->viewport() && event->type() == QEvent::Resize)
        placeFixedRows();
    return ControlView::eventFilter(watched, event);
}

void GridView::showCell(int row, int col) {
    if (row < 0 || col < 0 || row >= widget_->rowCount() || col >= widget_->columnCount())
        return;
    // A new cell is filled before it goes into the table, which then hears of it once instead
    // of once for each of its four values.
    QTableWidgetItem* item = widget_->item(row, col);
    std::unique_ptr<QTableWidgetItem> made;
    if (item == nullptr) {
        made = std::make_unique<QTableWidgetItem>();
        item = made.get();
    }
    const QString text = displayLines(grid_.TextMatrix(row, col));
    item->setText(text);
    const bool fixed = row < grid_.FixedRows() || col < grid_.FixedCols();
    const QPalette& palette = QApplication::palette();
    const forms::Color back = grid_.cellBackColor(row, col);
    const forms::Color fore = grid_.cellForeColor(row, col);
    item->setBackground(back != 0 ? qtColor(back, palette)
                        : fixed   ? palette.color(QPalette::Button)
                                  : qtColor(grid_.BackColor(), palette));
    item->setForeground(fore != 0 ? qtColor(fore, palette) : qtColor(grid_.ForeColor(), palette));
    int alignment = grid_.cellAlignment(row, col);
    if (alignment == forms::flexAlignGeneral)
        alignment = std::as_const(grid_).ColAlignment(col);
    item->setTextAlignment(cellAlignment(alignment, isNumber(text)));
    if (made)
        widget_->setItem(row, col, made.release());
}

void GridView::showColumn(int col) {
    if (col >= 0 && col < widget_->columnCount()) {
        widget_->setColumnWidth(col, px(std::as_const(grid_).ColWidth(col)));
        fixedRows_->setColumnWidth(col, widget_->columnWidth(col));
    }
    // Columns made to fill the grid's width are not scrolled sideways for the few pixels
    // that its frame and vertical scroll bar take.
    int total = 0;
    for (int c = 0; c < grid_.Cols(); ++c)
        total += std::as_const(grid_).ColWidth(c);
    widget_->setHorizontalScrollBarPolicy(total <= grid_.Width() ? Qt::ScrollBarAlwaysOff
                                                                 : Qt::ScrollBarAsNeeded);
}

void GridView::showRow(int row) {
    if (row >= 0 && row < widget_->rowCount())
        widget_->setRowHeight(
            row, px(std::max(std::as_const(grid_).RowHeight(row), grid_.RowHeightMin())));
    if (row < grid_.FixedRows())
        placeFixedRows();
}

void GridView::showCurrent() {
    if (grid_.Row() < widget_->rowCount() && grid_.Col() < widget_->columnCount())
        widget_->setCurrentCell(grid_.Row(), grid_.Col(), QItemSelectionModel::NoUpdate);
}

bool GridView::update(Prop prop, int item) {
    const int cols = std::max(1, grid_.Cols());
    switch (prop) {
    case Prop::Rows:
    case Prop::Cols:
    case Prop::FixedRows:
    case Prop::FixedCols:
    case Prop::FormatString:
        reshape();
        return true;
    case Prop::TextMatrix:
    case Prop::CellBackColor:
    case Prop::CellForeColor:
    case Prop::CellAlignment:
        if (item < 0)
            reshape();
        else
            showCell(item / cols, item % cols);
        return true;
    case Prop::Width:
        showColumn(0);
        return false;
    case Prop::ColWidth:
        if (item < 0)
            reshape();
        else
            showColumn(item);
        return true;
    case Prop::ColAlignment:
        for (int row = 0; row < grid_.Rows(); ++row)
            showCell(row, item);
        return true;
    case Prop::RowHeight:
    case Prop::RowHeightMin:
        if (item < 0)
            for (int row = 0; row < grid_.Rows(); ++row)
                showRow(row);
        else
            showRow(item);
        return true;
    case Prop::Row:
    case Prop::Col:
        showCurrent();
        return true;
    case Prop::TopRow:
        if (!userScrolling_)
            scrollToTopRow();
        return true;
    case Prop::GridLines:
        widget_->setShowGrid(grid_.GridLines() != 0);
        return true;
    case Prop::BackColor:
    case Prop::ForeColor:
        applyColors();
        reshape();
        return true;
    default:
        return false;
    }
}

void GridView::refreshKind() {
    update(Prop::GridLines, -1);
    reshape();
}

} // namespace corvex::gui
