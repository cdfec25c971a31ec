#include "families/pic18/PIC18_Modules.h"

#include "families/pic18/PIC18_Blank.h"
#include "families/pic18/PIC18_Erase.h"
#include "families/pic18/PIC18_Profile.h"
#include "families/pic18/PIC18_Program.h"
#include "families/pic18/PIC18_Read.h"
#include "families/pic18/PIC18_Verify.h"
#include "families/pic18/PIC18_Write.h"

namespace corvex::pic18 {

namespace {

// The whole-chip operations on the module's profile.
template <const Profile& P> void blankAll(App& app) {
    Blank_All(app, P);
}

template <const Profile& P> void verifyAll(App& app) {
    Verify_All(app, P);
}

template <const Profile& P> void programAll(App& app) {
    Program_All(app, P);
}

template <const Profile& P> void readAll(App& app) {
    Read_All(app, P);
}

template <const Profile& P> constexpr families::FamilyModule moduleOf() {
    families::FamilyModule module{
        .name = P.name,
        .Blank_All = blankAll<P>,
        .Verify_All = verifyAll<P>,
        .Program_All = programAll<P>,
        .Read_All = readAll<P>,
        .Chip_Erase = Chip_Erase,
        .Erase_Block = Erase_Block,
        .Write_PGM = Write_PGM,
        .Verify_PGM = Verify_PGM,
        .Read_PGM = Read_PGM,
        .Read_CFG = Read_CFG,
    };
    if (P.dataEeprom) {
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
