#pragma once
// The program's windows, one instance each, owned by the App. Each window is made from its
// design with the App it works on and loads on first use.

#include "core/windows/frmMemStatus.h"
#include "fwupdate/windows/Dialog_Update.h"
#include "tools/windows/frmMPASMWIN.h"
#include "tools/windows/frmMsg.h"
#include "tools/windows/frmSerch.h"
#include "ui/windows/Frm_VPP_DECIDE.h"
#include "ui/windows/frmAbout.h"
#include "ui/windows/frmBoard.h"
#include "ui/windows/frmDeviceSelect.h"
#include "ui/windows/frmEepromDataModify.h"
#include "ui/windows/frmExtend_Program.h"
#include "ui/windows/frmHint.h"
#include "ui/windows/frmIndex.h"
#include "ui/windows/frmMain.h"
#include "ui/windows/frmOption.h"
#include "ui/windows/frmPowerOption.h"
#include "ui/windows/frmSerialPgmSetting.h"
#include "ui/windows/frmVPP_Check.h"

#include <vector>

namespace corvex {
class App;
}

namespace corvex::ui {

struct Windows {
    explicit Windows(App& app)
        : frmMain(app), Dialog_Update(app), frmMPASMWIN(app), frmMsg(app), frmSerch(app),
          frmMemStatus(app), frmOption(app), frmAbout(app), frmBoard(app), frmDeviceSelect(app),
          Frm_VPP_DECIDE(app), frmEepromDataModify(app), frmSerialPgmSetting(app),
          frmExtend_Program(app), frmPowerOption(app), frmVPP_Check(app), frmHint(app),
          frmIndex(app) {}

    ui::frmMain frmMain;
    fwupdate::Dialog_Update Dialog_Update;
    tools::frmMPASMWIN frmMPASMWIN;
    tools::frmMsg frmMsg;
    tools::frmSerch frmSerch;
    core::frmMemStatus frmMemStatus;
    ui::frmOption frmOption;
    ui::frmAbout frmAbout;
    ui::frmBoard frmBoard;
    ui::frmDeviceSelect frmDeviceSelect;
    ui::Frm_VPP_DECIDE Frm_VPP_DECIDE;
    ui::frmEepromDataModify frmEepromDataModify;
    ui::frmSerialPgmSetting frmSerialPgmSetting;
    ui::frmExtend_Program frmExtend_Program;
    ui::frmPowerOption frmPowerOption;
    // After every window its held operation touches as it ends, so that it can end at teardown.
    ui::frmVPP_Check frmVPP_Check;
    ui::frmHint frmHint;
    ui::frmIndex frmIndex;

    // Every window, for what treats them all alike (the check that every caption fits its
    // control, the screenshots). A new window is listed here too.
    std::vector<forms::Form*> all() {
        return {&frmMain,
                &Dialog_Update,
                &frmMPASMWIN,
                &frmMsg,
                &frmSerch,
                &frmMemStatus,
                &frmOption,
                &frmAbout,
                &frmBoard,
                &frmDeviceSelect,
                &Frm_VPP_DECIDE,
                &frmEepromDataModify,
                &frmSerialPgmSetting,
                &frmExtend_Program,
                &frmPowerOption,
                &frmVPP_Check,
                &frmHint,
                &frmIndex};
    }
};

} // namespace corvex::ui
