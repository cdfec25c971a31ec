#include "families/baseline12/RunFrame12.h"

#include "app/App.h"
#include "core/model/GeneralDate.h"
#include "core/ops/ControlLock.h"
#include "link/ops/Mod_MCU.h"
#include "platform/AppendFile.h"

#include <string>

namespace corvex::baseline12 {

void beginRun(App& app) {
    Module1::Control_Disable(app);
    auto& main = app.frmMain();
    main.CmbInit.Visible = false;
    main.TxtInit.Visible = false;
    main.MousePointer = forms::vbHourglass;
    app.host().DoEvents();
}

void endRun(App& app, bool lockMenu) {
    Mod_MCU::Com_Release(app);
    auto& main = app.frmMain();
    if (lockMenu && main.mnuLock.Checked()) {
        main.Command_program.Enabled = true;
        main.Command_blank.Enabled = true;
        main.Command_Verify.Enabled = true;
    } else {
        Module1::Control_Enable(app);
    }
    main.MousePointer = forms::vbDefault;
    main.Refresh();
}

void appendLogLine(App& app, std::string_view text) {
    const std::string folder = app.frmMain().workFolder();
    if (folder.empty())
        return;
    platform::AppendFile log(folder + "LOG_NEW0.txt");
    const std::string date = generalDate(app.clock().localNow());
    log.writeLine("\t" + std::string(text) + "\t" + date + "\r");
}

} // namespace corvex::baseline12
