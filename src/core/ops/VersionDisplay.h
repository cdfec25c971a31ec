#pragma once
// Vb_common.Version_Display: loads the version window without showing it and writes its
// version ("V0.1.0"), title and the two texts about the program. Start-up calls it; the
// version window's handlers define it (ui/ops/frmAbout.cpp).

namespace corvex {
class App;
}

namespace corvex::Vb_common {

void Version_Display(App& app);

} // namespace corvex::Vb_common
