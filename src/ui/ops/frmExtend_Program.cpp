// The extended-programming window: its place, the buttons the selected device allows, the
// buffer buttons, and its opening from the main window.
#include "ui/windows/frmExtend_Program.h"

#include "app/App.h"
#include "core/ops/BufferClear.h"
#include "core/ops/BufferViews.h"
#include "core/ops/ExtendedWindowButtons.h"
#include "core/ops/OperationRun.h"
#include "core/ops/PIC18_MODULE_Views.h"
#include "core/ops/SettingsKeys.h"
#include "core/ops/StoredPlace.h"
#include "device/model/DeviceTable.h"
#include "device/model/PgmTypeTraits.h"
#include "device/ops/ConfigGrid.h"
#include "ui/ops/EepromEditorOpen.h"

namespace corvex::ui {

frmExtend_Program::frmExtend_Program(App& app) : Form(app.host(), "frmExtend_Program"), app_(app) {
    design();
    connectEvents();
}

void frmExtend_Program::Form_Load() {
    Left = storedTwips(app_, &Settings6::ExtPgmLeft, "ExtPgmLeft");
    Top = storedTwips(app_, &Settings6::ExtPgmTop, "ExtPgmTop");
    Frame1[0].Caption =
        pgmtype::isPic18(app_.device.values.PGM_TYPE) ? "コードメモリ" : "コードメモリ,CFG,ID";
    enableExtendedButtons(app_);
}

void frmExtend_Program::Form_Unload(int&) {
    settings::save(app_, &Settings6::ExtPgmLeft, static_cast<float>(Left()));
    settings::save(app_, &Settings6::ExtPgmTop, static_cast<float>(Top()));
    // Under a running operation the button stays locked; its end unlocks it.
    if (OperationRun::isFree(app_))
        app_.frmMain().Cmd_Extend_Program.Enabled = true;
}

void frmExtend_Program::CancelButton_Click() {
    Unload();
}

void frmExtend_Program::Cmd_PGM_PcbufferClear_Click() {
    if (!OperationRun::isFree(app_))
        return;
    app_.buffers.LastAddressOfUserCodeForPIC18_Word = app_.device.values.PGM_SIZE_WORD;
    Module1::PGM_BufferClear(app_);
    Module1::PGM_Display(app_);
    auto& values = app_.device.values;
    const auto clearConfiguration = [&](std::initializer_list<int> erasedWords) {
        Module1::CFG_BufferClear(app_);
        Module1::CFG_ID_Display(app_);
        for (const int n : erasedWords)
            values.config.CFG_Value[n] = 0x3FFF;
        Mod_HFGrid::HFGrid_Refresh(app_);
    };
    if (deviceHas(app_.frmMain().Combo_device.Text(), DeviceTrait::ProgramClearResetsConfig))
        clearConfiguration({1, 2});
    const pgmtype::Key key = pgmtype::keyOf(values.PGM_TYPE);
    if (key == pgmtype::Key::k12F6)
        clearConfiguration({1});
    else if (key == pgmtype::Key::k18F_00 || key == pgmtype::Key::k18F_01)
        clearConfiguration({});
}

void frmExtend_Program::Cmd_DATA_PcbufferClear_Click() {
    if (app_.device.values.EEPROM_BYTE == 0 || !OperationRun::isFree(app_))
        return;
    app_.buffers.LastAddressOfUserDataForPIC18_Byte = app_.device.values.EEPROM_BYTE;
    Module1::EE_BufferClear(app_);
    if (pgmtype::isPic18F(app_.device.values.PGM_TYPE))
        PIC18_MODULE::EEPROM_Display(app_);
    else
        Module1::EEPROM_Display(app_);
}

void frmExtend_Program::Cmd_EEDATA_modify_Click() {
    if (!OperationRun::isFree(app_))
        return;
    openEepromEditor(app_);
}

void frmMain::Cmd_Extend_Program_Click() {
    auto& window = app_.frmExtend_Program();
    window.Show(forms::vbModeless, this);
    const bool eeprom = app_.device.values.EEPROM_BYTE != 0;
    window.Cmd_PGM_Erase.Visible = eeprom;
    window.Frame1[1].Visible = eeprom;
    window.Height =
        eeprom ? frmExtend_Program::heightWithEeprom : frmExtend_Program::heightWithoutEeprom;
}

} // namespace corvex::ui
