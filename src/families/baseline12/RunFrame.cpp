#include "families/baseline12/RunFrame.h"

#include "app/App.h"
#include "core/ops/ControlLock.h"

namespace corvex::families::baseline12 {

void beginRun(App& app) {
    Module1::Control_Disable(app);
    auto& main = app.frmMain();
    main.CmbInit.Visible = false;
    main.TxtInit.Visible = false;
    main.MousePointer = forms::vbHourglass;
    app.host().DoEvents();
}

} // namespace corvex::families::baseline12
