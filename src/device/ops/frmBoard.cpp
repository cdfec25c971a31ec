// The socket picture's handlers: it keeps its place in the settings (beside the main window
// until it has one), and closing it unticks the main window's menu item that shows it.
#include "ui/windows/frmBoard.h"

#include "app/App.h"
#include "core/ops/SettingsKeys.h"
#include "core/ops/StoredPlace.h"

namespace corvex::ui {

frmBoard::frmBoard(App& app) : Form(app.host(), "frmBoard"), app_(app) {
    design();
    connectEvents();
}

void frmBoard::Form_Load() {
    if (!isStored(app_, "BoardLeft") || !isStored(app_, "BoardTop")) {
        // Never placed: beside the main window, clear of its menus, buttons and device list.
        const auto& main = app_.frmMain();
        Left = main.Left() + main.Width();
        Top = main.Top();
        return;
    }
    Left = storedTwips(app_, &Settings6::BoardLeft, "BoardLeft");
    Top = storedTwips(app_, &Settings6::BoardTop, "BoardTop");
}

void frmBoard::storePlace() {
    settings::save(app_, &Settings6::BoardLeft, static_cast<float>(Left()));
    settings::save(app_, &Settings6::BoardTop, static_cast<float>(Top()));
}

void frmBoard::Form_LostFocus() {
    storePlace();
}

void frmBoard::Form_Unload(int&) {
    storePlace();
    app_.frmMain().mnuBoardInfomation.Checked = false;
    Hide();
}

} // namespace corvex::ui
