#pragma once
// The buffer views and device fields of frmMain emptied when another device is chosen, and
// the configuration grids rebuilt empty.

namespace corvex {
class App;
}

namespace corvex::Module1 {

void PGM_View_Clear(App& app);

} // namespace corvex::Module1
