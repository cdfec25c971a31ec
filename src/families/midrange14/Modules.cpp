#include "families/midrange14/Modules.h"

#include "app/App.h"
#include "families/midrange14/AreaReads.h"
#include "families/midrange14/AreaWrites.h"
#include "families/midrange14/BlankChecks.h"
#include "families/midrange14/CalibrationPanel.h"
#include "families/midrange14/ConfigSpace.h"
#include "families/midrange14/Erase.h"
#include "families/midrange14/Profiles.h"
#include "families/midrange14/Programming.h"
#include "families/midrange14/Verification.h"

namespace corvex::families::midrange14 {

namespace {

// The slots of a module: the template's procedures on the module's profile, their results
// in the run state under the step names the commands read.
template <const Profile& P> void deviceInit(App& app) {
    Device_Init(app, P);
}

template <const Profile& P> void readConfig(App& app) {
    app.run.CFG_Step_Result = Read_CFG(app, P);
}

template <const Profile& P> void readAll(App& app) {
    Read_All(app, P);
}

template <const Profile& P> void blankAll(App& app) {
    Blank_All(app, P);
}

template <const Profile& P> void chipErase(App& app) {
    app.run.Result_List = Chip_Erase(app, P);
}

template <const Profile& P> void writeProgram(App& app) {
    app.run.PGM_Step_Result = Write_PGM(app, P);
}

template <const Profile& P> void eraseProgram(App& app) {
    app.run.PGM_Step_Result = Erase_PGM(app, P);
}

template <const Profile& P> void eraseEeprom(App& app) {
    app.run.EE_Step_Result = Erase_EE(app, P);
}

template <const Profile& P> void writeEepromAll(App& app) {
    Write_EE_All(app, P);
}

template <const Profile& P> void writeEeprom(App& app) {
    app.run.EE_Step_Result = Write_EE(app, P);
}

template <const Profile& P> void readProgram(App& app) {
    app.run.PGM_Step_Result = Read_PGM(app, P);
}

template <const Profile& P> void readEeprom(App& app) {
    app.run.EE_Step_Result = Read_EE(app, P);
}

template <const Profile& P> void verifyAll(App& app) {
    Verify_All(app, P);
}

template <const Profile& P> void verifyProgram(App& app) {
    app.run.PGM_Result = Verify_PGM(app, P);
}

template <const Profile& P> void verifyEeprom(App& app) {
    app.run.EE_Result = Verify_EE(app, P, "OK");
}

template <const Profile& P> void programAll(App& app) {
    Program_All(app, P);
}

template <const Profile& P> void writeProgramAndConfig(App& app) {
    Write_PGM_CFG(app, P);
}

template <const Profile& P> constexpr FamilyModule moduleOf() {
    return {
        .name = P.name,
        .Blank_All = blankAll<P>,
        .Verify_All = verifyAll<P>,
        .Program_All = programAll<P>,
        .Read_All = readAll<P>,
        .Chip_Erase = chipErase<P>,
        .Erase_EE = eraseEeprom<P>,
        .Erase_PGM = eraseProgram<P>,
        .Write_EE_All = writeEepromAll<P>,
        .Write_PGM_CFG = writeProgramAndConfig<P>,
        .Write_EE = writeEeprom<P>,
        .Verify_EE = verifyEeprom<P>,
        .Write_PGM = writeProgram<P>,
        .Verify_PGM = verifyProgram<P>,
        .Read_PGM = readProgram<P>,
        .Read_CFG = readConfig<P>,
        .Read_EE = readEeprom<P>,
        .Device_Init = deviceInit<P>,
        .deviceIds = P.identity.devices,
    };
}

} // namespace

const FamilyModule kModulePIC16F6XX = moduleOf<PIC16F6XX>();
const FamilyModule kModulePIC1XF63X = moduleOf<PIC1XF63X>();
const FamilyModule kModulePIC12F609 = moduleOf<PIC12F609>();

} // namespace corvex::families::midrange14
