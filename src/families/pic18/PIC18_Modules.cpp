#include "families/pic18/PIC18_Modules.h"

#include "families/SlotBinder.h"
#include "families/pic18/PIC18_Blank.h"
#include "families/pic18/PIC18_Erase.h"
#include "families/pic18/PIC18_Profile.h"
#include "families/pic18/PIC18_Program.h"
#include "families/pic18/PIC18_Read.h"
#include "families/pic18/PIC18_Verify.h"
#include "families/pic18/PIC18_Write.h"

namespace corvex::pic18 {

namespace {

using families::onSheet;

template <const Profile& P> constexpr families::FamilyModule moduleOf() {
    families::FamilyModule module{
        .name = P.name,
        .Blank_All = onSheet<Blank_All, P>,
        .Verify_All = onSheet<Verify_All, P>,
        .Program_All = onSheet<Program_All, P>,
        .Read_All = onSheet<Read_All, P>,
        .Chip_Erase = Chip_Erase,
        .Erase_Block = Erase_Block,
        .Write_PGM = Write_PGM,
        .Verify_PGM = Verify_PGM,
        .Read_PGM = Read_PGM,
        .Read_CFG = Read_CFG,
    };
    if (P.has(Area::Eeprom)) {
        module.Erase_EE = Erase_EE;
        module.Write_EE = Write_EE;
        module.Verify_EE = Verify_EE;
        module.Read_EE = Read_EE;
    }
    return module;
}

} // namespace

const families::FamilyModule kModulePIC18F1320 = moduleOf<kPIC18F1320>();
const families::FamilyModule kModulePIC18F2320 = moduleOf<kPIC18F2320>();
const families::FamilyModule kModulePIC18F2455 = moduleOf<kPIC18F2455>();
const families::FamilyModule kModulePIC18F2450 = moduleOf<kPIC18F2450>();

} // namespace corvex::pic18
