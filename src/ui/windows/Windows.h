#pragma once
// The program's windows, one instance each, owned by the App. Each window is made from its
// design with the App it works on and loads on first use.

#include "ui/windows/frmMain.h"

namespace corvex {
class App;
}

namespace corvex::ui {

struct Windows {
    explicit Windows(App& app) : frmMain(app) {}

    ui::frmMain frmMain;
};

} // namespace corvex::ui
