#include "forms/FlexGrid.h"

#include <algorithm>

namespace corvex::forms {

namespace {
// Inner area of a bordered grid: 2 px border on each side.
constexpr int borderTwips = 30;
} // namespace

FlexGrid::FlexGrid(Form& form, std::string name, int index)
    : Control(form, Kind::FlexGrid, std::move(name), index,
              {vbWindowText, vbWindowBackground, true}) {
    reshape(Rows(), Cols());
}

FlexGrid::Cell* FlexGrid::cell(int row, int col) {
    return inside(row, col) ? &cells_[static_cast<std::size_t>(row * shapeCols_ + col)] : nullptr;
}

const FlexGrid::Cell* FlexGrid::cell(int row, int col) const {
    return inside(row, col) ? &cells_[static_cast<std::size_t>(row * shapeCols_ + col)] : nullptr;
}

bool FlexGrid::inside(int row, int col) const {
    return row >= 0 && row < shapeRows_ && col >= 0 && col < shapeCols_;
}

void FlexGrid::reshape(int rows, int cols) {
    std::vector<Cell> cells(static_cast<std::size_t>(rows * cols));
    for (int r = 0; r < std::min(rows, shapeRows_); ++r)
        for (int c = 0; c < std::min(cols, shapeCols_); ++c)
            cells[static_cast<std::size_t>(r * cols + c)] =
                std::move(cells_[static_cast<std::size_t>(r * shapeCols_ + c)]);
    cells_ = std::move(cells);
    columns_.resize(static_cast<std::size_t>(cols));
    rowHeights_.resize(static_cast<std::size_t>(rows), defaultRowHeight);
    shapeRows_ = rows;
    shapeCols_ = cols;
}

std::string FlexGrid::cellText(int row, int col) const {
    const Cell* c = cell(row, col);
    return c != nullptr ? c->text : std::string();
}

int FlexGrid::intItem(Prop id, int index) const {
    switch (id) {
    case Prop::ColWidth:
        return index >= 0 && index < shapeCols_ ? columns_[static_cast<std::size_t>(index)].width
                                                : 0;
    case Prop::ColAlignment:
        return index >= 0 && index < shapeCols_
                   ? columns_[static_cast<std::size_t>(index)].alignment
                   : 0;
    case Prop::RowHeight:
        return index >= 0 && index < shapeRows_ ? rowHeights_[static_cast<std::size_t>(index)] : 0;
    default:
        return 0;
    }
}

void FlexGrid::setItem(Prop id, int row, int col, const std::string& text) {
    Cell* c = cell(row, col);
    if (id != Prop::TextMatrix || c == nullptr || c->text == text)
        return;
    c->text = text;
    notify(Prop::TextMatrix, row * shapeCols_ + col);
    if (row == Row() && col == Col())
        Text.assign(text);
}

void FlexGrid::setItem(Prop id, int a, int b, int value) {
    switch (id) {
    case Prop::ColWidth:
    case Prop::ColAlignment: {
        if (a < 0 || a >= shapeCols_)
            return;
        auto& column = columns_[static_cast<std::size_t>(a)];
        int& target = id == Prop::ColWidth ? column.width : column.alignment;
        if (target == value)
            return;
        target = id == Prop::ColWidth ? std::max(0, value) : value;
        notify(id, a);
        return;
    }
    case Prop::RowHeight:
        if (a < 0 || a >= shapeRows_ || rowHeights_[static_cast<std::size_t>(a)] == value)
            return;
        rowHeights_[static_cast<std::size_t>(a)] = std::max(0, value);
        notify(id, a);
        return;
    case Prop::CellBackColor:
    case Prop::CellForeColor:
    case Prop::CellAlignment: {
        Cell* c = cell(a, b);
        if (c == nullptr)
            return;
        int current = id == Prop::CellAlignment
                          ? c->alignment
                          : static_cast<int>(id == Prop::CellBackColor ? c->back : c->fore);
        if (current == value)
            return;
        if (id == Prop::CellAlignment)
            c->alignment = value;
        else if (id == Prop::CellBackColor)
            c->back = static_cast<Color>(value);
        else
            c->fore = static_cast<Color>(value);
        notify(id, a * shapeCols_ + b);
        return;
    }
    default:
        return;
    }
}

FlexGrid::CurrentCell& FlexGrid::CurrentCell::operator=(int value) {
    grid_.setItem(prop_, grid_.Row(), grid_.Col(), value);
    return *this;
}

int FlexGrid::CurrentCell::operator()() const {
    const Cell* c = grid_.cell(grid_.Row(), grid_.Col());
    if (c == nullptr)
        return 0;
    if (prop_ == Prop::CellAlignment)
        return c->alignment;
    return static_cast<int>(prop_ == Prop::CellBackColor ? c->back : c->fore);
}

Color FlexGrid::cellBackColor(int row, int col) const {
    const Cell* c = cell(row, col);
    return c != nullptr ? c->back : 0;
}

Color FlexGrid::cellForeColor(int row, int col) const {
    const Cell* c = cell(row, col);
    return c != nullptr ? c->fore : 0;
}

int FlexGrid::cellAlignment(int row, int col) const {
    const Cell* c = cell(row, col);
    return c != nullptr ? c->alignment : flexAlignGeneral;
}

std::string FlexGrid::clip() const {
    std::string text;
    for (int r = std::min(Row(), RowSel()); r <= std::max(Row(), RowSel()); ++r) {
        if (r != std::min(Row(), RowSel()))
            text += '\r';
        for (int c = std::min(Col(), ColSel()); c <= std::max(Col(), ColSel()); ++c) {
            if (c != std::min(Col(), ColSel()))
                text += '\t';
            text += cellText(r, c);
        }
    }
    return text;
}

void FlexGrid::setClip(const std::string& text) {
    // Rows of the text fill the selection's rows, Tab-separated parts its cells, from its
    // top-left cell; what does not fit is dropped, cells without a part keep their text.
    int r = std::min(Row(), RowSel());
    int c = std::min(Col(), ColSel());
    std::string part;
    auto put = [&] {
        if (r <= std::max(Row(), RowSel()) && c <= std::max(Col(), ColSel()))
            setItem(Prop::TextMatrix, r, c, part);
        part.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\t') {
            put();
            ++c;
        } else if (ch == '\r' || ch == '\n') {
            put();
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            ++r;
            c = std::min(Col(), ColSel());
        } else {
            part += ch;
        }
    }
    if (!part.empty() || text.empty() || (text.back() != '\r' && text.back() != '\n'))
        put();
}

void FlexGrid::Clear() {
    for (int r = 0; r < shapeRows_; ++r)
        for (int c = 0; c < shapeCols_; ++c)
            setItem(Prop::TextMatrix, r, c, std::string());
}

int FlexGrid::effectiveRowHeight(int row) const {
    return std::max(RowHeight(row), RowHeightMin());
}

// Distance in twips from the grid's inner edge to line index: the fixed lines before it, then
// the scrolled lines from firstScrolled up to it.
template <class Size>
static int offsetOf(int index, int fixed, int firstScrolled, const Size& size) {
    int offset = 0;
    for (int i = 0; i < std::min(fixed, index); ++i)
        offset += size(i);
    for (int i = std::max(firstScrolled, fixed); i < index; ++i)
        offset += size(i);
    return offset;
}

int FlexGrid::CellLeft() const {
    return offsetOf(Col(), FixedCols(), LeftCol(), [this](int c) { return ColWidth(c); });
}

int FlexGrid::CellTop() const {
    return offsetOf(Row(), FixedRows(), TopRow(), [this](int r) { return effectiveRowHeight(r); });
}

int FlexGrid::CellWidth() const {
    return ColWidth(Col());
}

int FlexGrid::CellHeight() const {
    return effectiveRowHeight(Row());
}

bool FlexGrid::RowIsVisible(int row) const {
    if (row < 0 || row >= shapeRows_ || (row >= FixedRows() && row < TopRow()))
        return false;
    return offsetOf(row, FixedRows(), TopRow(), [this](int r) { return effectiveRowHeight(r); }) <
           Height() - borderTwips * 2;
}

bool FlexGrid::ColIsVisible(int col) const {
    if (col < 0 || col >= shapeCols_ || (col >= FixedCols() && col < LeftCol()))
        return false;
    return offsetOf(col, FixedCols(), LeftCol(), [this](int c) { return ColWidth(c); }) <
           Width() - borderTwips * 2;
}

void FlexGrid::applyFormatString() {
    std::vector<std::string> parts;
    std::string part;
    const std::string format = FormatString().substr(0, FormatString().find(';'));
    for (char ch : format) {
        if (ch == '|') {
            parts.push_back(std::move(part));
            part.clear();
        } else {
            part += ch;
        }
    }
    parts.push_back(std::move(part));
    Cols = static_cast<int>(parts.size());
    for (int c = 0; c < static_cast<int>(parts.size()); ++c) {
        std::string text = parts[static_cast<std::size_t>(c)];
        int alignment = flexAlignGeneral;
        if (!text.empty() && (text[0] == '^' || text[0] == '<' || text[0] == '>')) {
            alignment = text[0] == '^'   ? flexAlignCenterCenter
                        : text[0] == '<' ? flexAlignLeftCenter
                                         : flexAlignRightCenter;
            text.erase(0, 1);
        }
        ColAlignment(c) = alignment;
        if (Rows() > 0)
            TextMatrix(0, c) = text;
    }
}

bool FlexGrid::propertyWritten(Prop id, bool changed) {
    switch (id) {
    case Prop::Rows:
    case Prop::Cols:
        if (Rows() < 0 || Cols() < 0)
            return false;
        reshape(Rows(), Cols());
        FixedRows.assign(std::min(FixedRows(), Rows()));
        FixedCols.assign(std::min(FixedCols(), Cols()));
        Row.assign(std::clamp(Row(), 0, std::max(0, Rows() - 1)));
        Col.assign(std::clamp(Col(), 0, std::max(0, Cols() - 1)));
        RowSel.assign(std::clamp(RowSel(), 0, std::max(0, Rows() - 1)));
        ColSel.assign(std::clamp(ColSel(), 0, std::max(0, Cols() - 1)));
        Text.assign(cellText(Row(), Col()));
        if (changed)
            notify(id);
        return true;
    case Prop::FixedRows:
        return FixedRows() >= 0 && FixedRows() <= Rows() && Control::propertyWritten(id, changed);
    case Prop::FixedCols:
        return FixedCols() >= 0 && FixedCols() <= Cols() && Control::propertyWritten(id, changed);
    case Prop::Row:
    case Prop::Col:
        if (!inside(Row(), Col()))
            return false;
        RowSel.assign(Row());
        ColSel.assign(Col());
        Text.assign(cellText(Row(), Col()));
        if (changed) {
            notify(id);
            fire(onRowColChange);
        }
        return true;
    case Prop::RowSel:
    case Prop::ColSel:
        return inside(RowSel(), ColSel()) && Control::propertyWritten(id, changed);
    case Prop::Text:
        if (!inside(Row(), Col()))
            return false;
        setItem(Prop::TextMatrix, Row(), Col(), Text());
        return true;
    case Prop::FormatString:
        Control::propertyWritten(id, changed);
        applyFormatString();
        return true;
    default:
        return Control::propertyWritten(id, changed);
    }
}

void FlexGrid::resetState() {
    Control::resetState();
    cells_.clear();
    columns_.clear();
    rowHeights_.clear();
    shapeRows_ = shapeCols_ = 0;
    reshape(Rows(), Cols());
    notify(Prop::Rows);
}

} // namespace corvex::forms
