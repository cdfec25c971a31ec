#include "families/pic18/Modules.h"

#include "families/SlotBinder.h"
#include "families/pic18/Blank.h"
#include "families/pic18/Erase.h"
#include "families/pic18/Profile.h"
#include "families/pic18/Program.h"
#include "families/pic18/Read.h"
#include "families/pic18/Verify.h"
#include "families/pic18/Write.h"

namespace corvex::families::pic18 {

namespace {

using families::keptOnSheet;
using families::onSheet;

// The slots of a module: the engine's procedures on the module's sheet, the results of the
// single steps kept in the run state under the step names the commands read.
template <const Profile& P> constexpr families::FamilyModule moduleOf() {
    families::FamilyModule module{
        .name = P.name,
        .Blank_All = onSheet<Blank_All, P>,
        .Verify_All = onSheet<Verify_All, P>,
        .Program_All = onSheet<Program_All, P>,
        .Read_All = onSheet<Read_All, P>,
        .Chip_Erase = keptOnSheet<Chip_Erase, P, &StepResults::PGM_Step_Result>,
        .Erase_Block = keptOnSheet<Erase_Block, P, &StepResults::PGM_Step_Result>,
        .Write_PGM = keptOnSheet<Write_PGM, P, &StepResults::PGM_Step_Result>,
        .Verify_PGM = keptOnSheet<Verify_PGM, P, &StepResults::PGM_Result>,
        .Read_PGM = keptOnSheet<Read_PGM, P, &StepResults::PGM_Step_Result>,
        .Read_CFG = keptOnSheet<Read_CFG, P, &StepResults::CFG_Step_Result>,
        .controlsBack = run::ControlsBack::BothWindows,
    };
    // A chip erased area by area has the configuration erase, and its chip erase is the one
    // that ends such an erase, for the ID locations.
    if (P.eraseByAreas) {
        module.Chip_Erase = keptOnSheet<eraseIdLocations, P, &StepResults::PGM_Step_Result>;
        module.Erase_CFG = keptOnSheet<Erase_CFG, P, &StepResults::PGM_Step_Result>;
    }
    if (P.has(Area::Eeprom)) {
        module.Erase_EE = keptOnSheet<Erase_EE, P, &StepResults::EE_Step_Result>;
        module.Write_EE = keptOnSheet<Write_EE, P, &StepResults::EE_Step_Result>;
        module.Verify_EE = keptOnSheet<Verify_EE, P, &StepResults::EE_Result>;
        module.Read_EE = keptOnSheet<Read_EE, P, &StepResults::EE_Step_Result>;
    }
    return module;
}

} // namespace

const families::FamilyModule kModulePIC18F1320 = moduleOf<kPIC18F1320>();
const families::FamilyModule kModulePIC18F2320 = moduleOf<kPIC18F2320>();
const families::FamilyModule kModulePIC18F2455 = moduleOf<kPIC18F2455>();
const families::FamilyModule kModulePIC18F2450 = moduleOf<kPIC18F2450>();
const families::FamilyModule kModulePIC18F2431 = moduleOf<kPIC18F2431>();
const families::FamilyModule kModulePIC18F4585 = moduleOf<kPIC18F4585>();
const families::FamilyModule kModulePIC18F2420 = moduleOf<kPIC18F2420>();
const families::FamilyModule kModulePIC18F2515 = moduleOf<kPIC18F2515>();
const families::FamilyModule kModulePIC18F14K50 = moduleOf<kPIC18F14K50>();
const families::FamilyModule kModulePIC18F2550 = moduleOf<kPIC18F2550>();
const families::FamilyModule kModulePIC18F8722 = moduleOf<kPIC18F8722>();

} // namespace corvex::families::pic18
