#include "device/ops/ConfigGrid.h"

#include "app/App.h"
#include "core/ops/BufferViews.h"
#include "core/ops/StatusLine.h"
#include "device/model/ConfigGrid.h"
#include "device/model/ConfigRows.h"

#include <algorithm>
#include <cmath>

namespace corvex {

GridMoves::GridMoves(App& app) : moving_(app.device.panel.gridMoving), was_(moving_) {
    moving_ = true;
}

GridMoves::~GridMoves() {
    moving_ = was_;
}

namespace Mod_HFGrid {

namespace {

// The current cell at column 1 of the last row, where the grids rest between edits.
void restingCell(forms::FlexGrid& grid) {
    grid.Row = grid.Rows - 1;
    grid.Col = 1;
}

std::vector<std::string> optionNames(const forms::FlexGrid& grid) {
    std::vector<std::string> names;
    for (int row = 1; row < grid.Rows(); ++row)
        names.push_back(grid.TextMatrix(row, 0));
    return names;
}

// The grids the refresh visits: one per tab of SSTab_Config.
int gridsOnTabs(ui::frmMain& window) {
    return std::clamp(window.SSTab_Config.Tabs(), 0, ConfigWordCount);
}

// Configuration word Index rebuilt from its grid, shown in the grid's header and put into
// CFG_Image.
void rebuildWord(App& app, int Index) {
    GridMoves moving(app);
    auto& grid = app.frmMain().HFGrid[Index];
    grid.Visible = false;
    const int row = grid.Row, col = grid.Col;
    std::vector<GridChoice> choices;
    for (int r = 1; r < grid.Rows; ++r)
        choices.push_back({grid.TextMatrix(r, 0), grid.TextMatrix(r, 1)});
    auto& values = app.device.values;
    auto& word = values.config.CFG_Value[Index];
    word = CFG_Word_Rebuild(values.config, Index, app.device.Device_Section, choices);
    grid.TextMatrix(0, 1) = gridWordHeader(word);
    grid.Row = row;
    grid.Col = col;
    grid.Visible = true;
    const ImageBytes bytes = configImageBytes(word, Index, values.PGM_TYPE);
    app.buffers.CFG_Image[12 + 2 * Index] = bytes.high;
    app.buffers.CFG_Image[13 + 2 * Index] = bytes.low;
}

} // namespace

void HFGrid_Header(App& app) {
    GridMoves moving(app);
    auto& window = app.frmMain();
    for (int n = 1; n <= ConfigWordCount; ++n) {
        forms::FlexGrid& grid = window.HFGrid[n];
        grid.Visible = false;
        grid.Clear();
        grid.FormatString = "^ｺﾝﾌｨｸﾞ" + std::to_string(n) + "|^FFFF";
        grid.ColWidth(0) = static_cast<int>(std::lround(0.3 * grid.Width()));
        grid.ColWidth(1) = static_cast<int>(std::lround(0.7 * grid.Width()));
        grid.RowHeightMin = 280;
        restingCell(grid);
        grid.Visible = true;
    }
}

void HFGrid_Reset(App& app) {
    HFGrid_Header(app);
    auto& window = app.frmMain();
    window.CmbInit.Clear();
    window.CmbInit.Visible = false;
    window.TxtInit.Text = "";
    window.TxtInit.Visible = false;
}

void HFGrid_Refresh(App& app) {
    GridMoves moving(app);
    auto& window = app.frmMain();
    auto& config = app.device.values.config;
    const auto& section = app.device.Device_Section;
    if (!config.CFG_Read_Flag)
        for (std::size_t i = 1; i < ConfigWords::Slots - 1; ++i)
            config.CFG_Value[i] = (config.CFG_Mask[i] & config.CFG_Value[i]) | config.CFG_Option[i];
    const int grids = gridsOnTabs(window);
    for (int g = 1; g <= grids; ++g) {
        forms::FlexGrid& grid = window.HFGrid[g];
        grid.Visible = false;
        const GridSettings settings =
            shownSettings(section, optionNames(grid), config.CFG_Value[g]);
        for (std::size_t row = 0; row < settings.shown.size(); ++row)
            if (settings.shown[row])
                grid.TextMatrix(static_cast<int>(row) + 1, 1) = *settings.shown[row];
        if (settings.lastNamed) {
            config.CFG_Row_Mask[g] = settings.lastNamed->mask;
            config.CFG_Row_Value[g] = settings.lastNamed->value;
        }
        grid.TextMatrix(0, 1) = gridWordHeader(config.CFG_Value[g]);
        restingCell(grid);
        grid.Visible = true;
    }
    config.CP_Set_Flag = codeProtected(section, config.CFG_Value, grids);
}

void HFGrid_Cell_Edit(App& app, int Index) {
    GridMoves moving(app);
    auto& window = app.frmMain();
    window.CmbInit.Visible = false;
    window.TxtInit.Visible = false;
    forms::FlexGrid& grid = window.HFGrid[Index];
    const int row = grid.Row, col = grid.Col;
    if (!grid.ColIsVisible(col) || !grid.RowIsVisible(row) || app.device.Device_Name.empty() ||
        col == 0 || row == 0)
        return;
    auto& editor = window.CmbInit;
    editor.Clear();
    for (const std::string& setting :
         optionSettings(app.device.Device_Section, grid.TextMatrix(row, 0)))
        editor.AddItem(setting);
    const std::string shown = grid.TextMatrix(row, 1);
    editor.Text = shown;
    if (!shown.empty()) {
        // The editor lies over the cell on the page that shows the grid.
        editor.setContainer(window.SSTab_Config, Index - 1);
        editor.Move(grid.Left + grid.CellLeft() - 20, grid.Top + grid.CellTop() - 20,
                    grid.CellWidth() + 20, editor.Height);
        editor.Visible = true;
    }
    HFGrid_Row_Comment(app, Index);
}

void HFGrid_Row_Comment(App& app, int Index) {
    GridMoves moving(app);
    forms::FlexGrid& grid = app.frmMain().HFGrid[Index];
    grid.Col = 0;
    if (const auto comment = optionComment(app.device.CMT_Table, grid.TextMatrix(grid.Row, 0)))
        Module1::msgCmt(app, comment->message, comment->extra);
}

void CFG_Word_Update(App& app, int Index) {
    rebuildWord(app, Index);
    Module1::CFG_ID_Display(app);
}

void CFG_Words_Update(App& app) {
    for (int n = 1; n <= ConfigWordCount; ++n)
        rebuildWord(app, n);
    Module1::CFG_ID_Display(app);
}

} // namespace Mod_HFGrid

} // namespace corvex
