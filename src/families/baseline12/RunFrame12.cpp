#include "families/baseline12/RunFrame12.h"

#include "app/App.h"
#include "core/ops/ControlLock.h"

namespace corvex::baseline12 {

void beginRun(App& app) {
    Module1::Control_Disable(app);
    auto& main = app.frmMain();
    main.CmbInit.Visible = false;
    main.TxtInit.Visible = false;
    main.MousePointer = forms::vbHourglass;
    app.host().DoEvents();
}

} // namespace corvex::baseline12
