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

void eraseProgram(App& app) {
    app.run.PGM_Step_Result = Erase_PGM(app);
}

void eraseEeprom(App& app) {
    app.run.EE_Step_Result = Erase_EE(app);
}

void writeEeprom(App& app) {
    app.run.EE_Step_Result = Write_EE(app);
}

void readProgram(App& app) {
    app.run.PGM_Step_Result = Read_PGM(app);
}

void readEeprom(App& app) {
    app.run.EE_Step_Result = Read_EE(app);
}

template <const Profile& P> void verifyAll(App& app) {
    Verify_All(app, P);
}

void verifyProgram(App& app) {
    app.run.PGM_Result = Verify_PGM(app);
}

void verifyEeprom(App& app) {
    app.run.EE_Result = Verify_EE(app, "OK");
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
        .Erase_EE = eraseEeprom,
        .Erase_PGM = eraseProgram,
        .Write_EE_All = Write_EE_All,
        .Write_PGM_CFG = writeProgramAndConfig<P>,
        .Write_EE = writeEeprom,
        .Verify_EE = verifyEeprom,
        .Write_PGM = writeProgram<P>,
        .Verify_PGM = verifyProgram,
        .Read_PGM = readProgram,
        .Read_CFG = readConfig<P>,
        .Read_EE = readEeprom,
        .Device_Init = deviceInit<P>,
        .deviceIds = P.deviceIds,
    };
}

} // namespace

const FamilyModule kModulePIC16F6XX = moduleOf<PIC16F6XX>();
const FamilyModule kModulePIC1XF63X = moduleOf<PIC1XF63X>();
const FamilyModule kModulePIC12F609 = moduleOf<PIC12F609>();

} // namespace corvex::families::midrange14
