#include "families/pic18/older/Modules.h"

#include "families/SlotBinder.h"
#include "families/pic18/Erase.h"
#include "families/pic18/Read.h"
#include "families/pic18/Verify.h"
#include "families/pic18/Write.h"
#include "families/pic18/older/ConfigSpace.h"
#include "families/pic18/older/ProgramMemory.h"
#include "families/pic18/older/Runs.h"

namespace corvex::families::pic18::older {

namespace {

using families::keptOnSheet;
using families::onSheet;

// The extended window's EEPROM buttons: the whole data EEPROM.
std::string writeWholeEeprom(App& app, const Profile& profile) {
    return writeEeprom(app, profile.engine, wholeEeprom(app));
}
std::string verifyWholeEeprom(App& app, const Profile& profile) {
    return verifyEeprom(app, profile.engine, wholeEeprom(app));
}

template <const Profile& P> constexpr families::FamilyModule moduleOf() {
    return {
        .name = P.name,
        .Blank_All = onSheet<older::Blank_All, P>,
        .Verify_All = onSheet<older::Verify_All, P>,
        .Program_All = onSheet<older::Program_All, P>,
        .Read_All = onSheet<older::Read_All, P>,
        .Chip_Erase = keptOnSheet<older::Chip_Erase, P, &StepResults::PGM_Step_Result>,
        .Erase_EE = keptOnSheet<pic18::Erase_EE, P.engine, &StepResults::EE_Step_Result>,
        .Erase_Block = keptOnSheet<pic18::Erase_Block, P.engine, &StepResults::PGM_Step_Result>,
        .Write_EE = keptOnSheet<writeWholeEeprom, P, &StepResults::EE_Step_Result>,
        .Verify_EE = keptOnSheet<verifyWholeEeprom, P, &StepResults::EE_Result>,
        .Read_PGM = keptOnSheet<older::Read_PGM, P, &StepResults::PGM_Step_Result>,
        .Read_CFG = keptOnSheet<older::Read_CFG, P, &StepResults::CFG_Step_Result>,
        .Read_EE = keptOnSheet<pic18::Read_EE, P.engine, &StepResults::EE_Step_Result>,
        .controlsBack = run::ControlsBack::BothWindows,
    };
}

} // namespace

const families::FamilyModule kModulePIC18F452 = moduleOf<kPIC18F452>();
const families::FamilyModule kModulePIC18F252 = moduleOf<kPIC18F252>();
const families::FamilyModule kModulePIC18F8720 = moduleOf<kPIC18F8720>();

} // namespace corvex::families::pic18::older
