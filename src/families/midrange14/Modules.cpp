#include "families/midrange14/Modules.h"

#include "app/App.h"
#include "families/SlotBinder.h"
#include "families/midrange14/AreaReads.h"
#include "families/midrange14/AreaWrites.h"
#include "families/midrange14/BlankChecks.h"
#include "families/midrange14/CalibrationPanel.h"
#include "families/midrange14/ConfigSpace.h"
#include "families/midrange14/Erase.h"
#include "families/midrange14/Profiles.h"
#include "families/midrange14/Profiles87x.h"
#include "families/midrange14/Programming.h"
#include "families/midrange14/Verification.h"
#include "families/midrange14/configblock/ConfigBlock.h"

namespace corvex::families::midrange14 {

namespace {

using families::keptOnSheet;
using families::onSheet;

// The EEPROM verify as a step of its own: no earlier result to carry.
std::string verifyEepromAlone(App& app, const Profile& sheet) {
    return Verify_EE(app, sheet, "OK");
}

// The slots of a module: the template's procedures on the module's sheet, their results in
// the run state under the step names the commands read. A module has the EEPROM steps and the
// extended window's sequences that its sheet gives it.
template <const Profile& P> constexpr FamilyModule moduleOf() {
    FamilyModule module{
        .name = P.name,
        .Blank_All = onSheet<Blank_All, P>,
        .Verify_All = onSheet<Verify_All, P>,
        .Program_All = onSheet<Program_All, P>,
        .Read_All = onSheet<Read_All, P>,
        .Chip_Erase = keptOnSheet<Chip_Erase, P, &StepResults::Result_List>,
        .Erase_EE = keptOnSheet<Erase_EE, P, &StepResults::EE_Step_Result>,
        .Erase_PGM = keptOnSheet<Erase_PGM, P, &StepResults::PGM_Step_Result>,
        .Write_EE_All = onSheet<Write_EE_All, P>,
        .Write_PGM_CFG = onSheet<Write_PGM_CFG, P>,
        .Write_EE = keptOnSheet<Write_EE, P, &StepResults::EE_Step_Result>,
        .Verify_EE = keptOnSheet<verifyEepromAlone, P, &StepResults::EE_Result>,
        .Write_PGM = keptOnSheet<Write_PGM, P, &StepResults::PGM_Step_Result>,
        .Verify_PGM = keptOnSheet<Verify_PGM, P, &StepResults::PGM_Result>,
        .Read_PGM = keptOnSheet<Read_PGM, P, &StepResults::PGM_Step_Result>,
        .Read_CFG = keptOnSheet<Read_CFG, P, &StepResults::CFG_Step_Result>,
        .Read_EE = keptOnSheet<Read_EE, P, &StepResults::EE_Step_Result>,
        .Device_Init = onSheet<Device_Init, P>,
        .deviceIdShift = P.identity.fieldShift,
        .calibrationWords = P.layout.calibrationWords,
    };
    if (P.areaProgramIsWholeRun)
        module.Write_PGM_CFG = nullptr;
    if (P.eeprom != EepromReach::Full)
        module.Write_EE_All = nullptr;
    if (P.eeprom == EepromReach::None) {
        module.Erase_EE = nullptr;
        module.Write_EE = nullptr;
        module.Verify_EE = nullptr;
        module.Read_EE = nullptr;
    }
    return module;
}

// An area procedure of the PIC12F683 as the extended window's buttons run it: on its own.
template <auto Proc> std::string alone(App& app, const Profile& sheet) {
    return Proc(app, sheet, configblock::Alone::Yes);
}

// The PIC12F683's slots: its own procedures on its sheet. Its program-memory program button
// runs the programming run through the main window's program command.
FamilyModule module683() {
    namespace f683 = configblock;
    return {
        .name = PIC12F683.name,
        .Blank_All = onSheet<f683::Blank_All, PIC12F683>,
        .Verify_All = onSheet<f683::Verify_All, PIC12F683>,
        .Program_All = onSheet<f683::Program_All, PIC12F683>,
        .Read_All = onSheet<f683::Read_All, PIC12F683>,
        .Chip_Erase = keptOnSheet<f683::Chip_Erase, PIC12F683, &StepResults::Result_List>,
        .Erase_EE = keptOnSheet<f683::Erase_EE, PIC12F683, &StepResults::EE_Step_Result>,
        .Erase_PGM = keptOnSheet<f683::Erase_PGM, PIC12F683, &StepResults::PGM_Step_Result>,
        .Write_EE_All = onSheet<f683::Write_EE_All, PIC12F683>,
        .Read_PGM = keptOnSheet<alone<f683::Read_PGM>, PIC12F683, &StepResults::PGM_Step_Result>,
        .Read_CFG = keptOnSheet<alone<f683::Read_CFG>, PIC12F683, &StepResults::CFG_Step_Result>,
        .Read_EE = keptOnSheet<alone<f683::Read_EE>, PIC12F683, &StepResults::EE_Step_Result>,
        .Device_Init = onSheet<f683::Device_Init, PIC12F683>,
        .deviceIdShift = PIC12F683.identity.fieldShift,
        .calibrationWords = PIC12F683.layout.calibrationWords,
    };
}

// A module whose devices are set up by another module's Device_Init.
constexpr FamilyModule withoutSetUp(FamilyModule module) {
    module.Device_Init = nullptr;
    return module;
}

} // namespace

const FamilyModule kModulePIC16F6XX = moduleOf<PIC16F6XX>();
const FamilyModule kModulePIC1XF63X = moduleOf<PIC1XF63X>();
const FamilyModule kModulePIC12F609 = moduleOf<PIC12F609>();
const FamilyModule kModulePIC12F683 = module683();
const FamilyModule kModulePIC16F88X = moduleOf<PIC16F88X>();
// "QX-BRD887" is set up as a PIC16F88x (its device group names PIC16F88X).
const FamilyModule kModuleQXBRD887 = withoutSetUp(moduleOf<QXBRD887>());
const FamilyModule kModulePIC16F91X = moduleOf<PIC16F91X>();
const FamilyModule kModulePIC16F19xx = moduleOf<PIC16F19xx>();
// The enhanced midrange devices are all set up by PIC16F19xx.
const FamilyModule kModulePIC1XF18XX = withoutSetUp(moduleOf<PIC1XF18XX>());
const FamilyModule kModulePIC16F1939 = withoutSetUp(moduleOf<PIC16F1939>());
const FamilyModule kModulePIC16F877 = withoutSetUp(moduleOf<PIC16F877>());
const FamilyModule kModulePIC16F877A = withoutSetUp(moduleOf<PIC16F877A>());
const FamilyModule kModuleQXBRD877 = withoutSetUp(moduleOf<QXBRD877>());
const FamilyModule kModuleQXBRD877A = withoutSetUp(moduleOf<QXBRD877A>());
const FamilyModule kModulePIC16F785 = moduleOf<PIC16F785>();
const FamilyModule kModulePIC16F716 = moduleOf<PIC16F716>();
const FamilyModule kModulePIC16F7X7 = moduleOf<PIC16F7X7>();

} // namespace corvex::families::midrange14
