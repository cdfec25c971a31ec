#include "ui/ops/OperationFrame.h"

#include "app/App.h"
#include "core/ops/BufferViews.h"
#include "core/ops/ControlLock.h"
#include "core/ops/DeviceSelectCheck.h"
#include "core/ops/OperationRun.h"
#include "core/ops/StatusLine.h"
#include "device/model/PgmTypeTraits.h"
#include "link/ops/MainPort.h"
#include "link/ops/Mod_MCU.h"
#include "run/MainCommandClosing.h"
#include "ui/ops/OwnPaths.h"

namespace corvex::ui {

using run::OperationCommand;

namespace {

// The configuration grid's cell editors and the calibration read/write box.
void resetPanelCells(frmMain& main) {
    main.CmbInit.Visible = false;
    main.TxtInit.Visible = false;
    main.Lbl_Calib_ReadWrite_Data.Text = "--";
}

void ownPath(App& app, OperationCommand command) {
    switch (command) {
    case OperationCommand::Blank:
        blankCheckPath(app);
        break;
    case OperationCommand::Verify:
        verifyPath(app);
        break;
    case OperationCommand::Program:
        programPath(app);
        break;
    default:
        readPath(app);
        break;
    }
}

} // namespace

void showPcBuffers(App& app) {
    Module1::PGM_Display(app);
    if (pgmtype::isPic18F(app.device.values.PGM_TYPE))
        Module1::EEPROM_Display_Adr(app);
    else
        Module1::EEPROM_Display(app);
}

void runMainCommand(App& app, OperationCommand command) {
    if (!OperationRun::isFree(app))
        return;
    const OperationRun running(app);
    mainCommand(app, command);
}

void mainCommand(App& app, OperationCommand command) {
    auto& main = app.frmMain();
    if (command == OperationCommand::Program)
        app.run.counters.Time_Op_Start = app.clock().seconds();
    // Locked before the first yield, so that no click starts a second operation inside this one.
    Module1::Control_Disable(app);
    if (command != OperationCommand::Blank)
        resetPanelCells(main);
    if (command == OperationCommand::Read)
        link::DoEvents(app);
    if (Module1::Device_Select_Check(app) != "OK") {
        run::closeMainCommand(app, command);
        if (command != OperationCommand::Program)
            main.Combo_device.SetFocus();
        return;
    }
    if (command == OperationCommand::Blank)
        resetPanelCells(main);
    Module1::msgCmt(app, "ライターチェック中..........", "");
    link::DoEvents(app);
    const std::string board = Mod_MCU::Board_Check(app);
    if (board == "NG") {
        run::closeMainCommand(app, command);
        return;
    }
    if (command == OperationCommand::Read) {
        app.buffers.LastAddressOfUserDataForPIC18_Byte = app.device.values.EEPROM_BYTE;
        app.buffers.LastAddressOfUserCodeForPIC18_Word = app.device.values.PGM_SIZE_WORD;
    }
    const std::string device = main.Combo_device.Text();
    switch (dispatch(app, device, command)) {
    case DispatchOutcome::OwnPath:
        ownPath(app, command);
        run::closeMainCommand(app, command);
        break;
    case DispatchOutcome::Stopped:
        run::closeMainCommand(app, command);
        break;
    case DispatchOutcome::Done:
        run::closeMainCommand(app, command, controlsBackOf(device));
        break;
    }
}

} // namespace corvex::ui
