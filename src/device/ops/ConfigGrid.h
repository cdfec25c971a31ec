#pragma once
// The configuration-bit grids HFGrid(1) to HFGrid(7) of the main window: the empty grids, the
// settings shown for the configuration words, the drop-down editor CmbInit placed over a cell,
// the row comment on the status line, and the rebuild of a word from the settings chosen.

namespace corvex {

class App;

// While it lives, the grids' current cells and the drop-down editor are moved by the program:
// their RowColChange and Click events start no cell edit and no choice.
class GridMoves {
public:
    explicit GridMoves(App& app);
    ~GridMoves();
    GridMoves(const GridMoves&) = delete;
    GridMoves& operator=(const GridMoves&) = delete;

private:
    bool& moving_;
    bool was_;
};

namespace Mod_HFGrid {

// Every grid emptied, with its header "ｺﾝﾌｨｸﾞ"n | "FFFF", its column widths and row height, the
// current cell at column 1 of the last row, shown.
void HFGrid_Header(App& app);
// The header build, and both cell editors emptied and hidden.
void HFGrid_Reset(App& app);

// Shows the configuration words in the grids on the tabs of SSTab_Config: the words normalised
// unless they came from a chip, the setting each word holds in every option row (a row without
// a matching setting keeps its text), the word in each header, CP_Set_Flag, every grid shown.
void HFGrid_Refresh(App& app);

// Opens the drop-down editor over the current cell of grid Index with the option's settings,
// when a device is selected, the cell is a setting cell within the visible area and shows a
// setting; then shows the option's comment.
void HFGrid_Cell_Edit(App& app, int Index);

// Shows the comment of the current row's option on the status line (column 0 becomes the
// current column); an option without a comment leaves the status line as it is.
void HFGrid_Row_Comment(App& app, int Index);

// Rebuilds configuration word Index (1 to 7) from the settings shown in grid HFGrid(Index),
// writes "0x" and its four hex digits into the grid's header, puts its bytes into CFG_Image
// and redraws the ID and configuration texts.
void CFG_Word_Update(App& app, int Index);
// The same of every configuration word, 1 to 7, the texts redrawn once after the last.
void CFG_Words_Update(App& app);

} // namespace Mod_HFGrid

} // namespace corvex
