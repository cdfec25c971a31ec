#include "app/App.h"
#include "core/ops/BufferViews.h"
#include "core/ops/ControlLock.h"
#include "core/ops/StatusLine.h"
#include "families/midrange14/ConfigSpace.h"
#include "families/midrange14/ConfigSpaceReply.h"
#include "families/midrange14/RunResults.h"
#include "families/midrange14/Verification.h"
#include "run/OperationLog.h"
#include "run/VerifyBoxes.h"

namespace corvex::families::midrange14 {

namespace {

constexpr std::string_view kVerifyingConfig = "ベリファイ中..........コンフィギュレーションワード";
constexpr std::string_view kVerifyingPgm = "ベリファイ中..........プログラムメモリー";
constexpr std::string_view kVerifyingEe = "ベリファイ中..........ＥＥＰＲＯＭデータメモリ";
constexpr std::string_view kEepromProtected =
    "このデバイスのＥＥＰＲＯＭデータメモリはコードプロテクトされています。\r"
    "ＥＥＰＲＯＭデータメモリのベリファイををスキップしました。             ";

// The EEPROM is compared unless the image's configuration word 1 protects it (its data
// protection bit clear; a sheet without one never skips it): then the verification is skipped, "--"
// as for a device without EEPROM, which gives "--" itself.
std::string verifyEeprom(App& app, const Profile& profile) {
    const auto& image = app.buffers.CFG_Image;
    const auto config1 =
        static_cast<unsigned>(image[2 * kConfigWord] << 8 | image[2 * kConfigWord + 1]);
    if (app.device.values.EEPROM_BYTE > 0 && profile.layout.dataProtect != 0 &&
        (config1 & profile.layout.dataProtect) == 0) {
        app.host().MsgBox(std::string(kEepromProtected), forms::vbOKOnly);
        return "--";
    }
    return Verify_EE(app, profile, app.run.steps.EE_Result);
}

// The areas after the device check; false when the chip is code-protected and nothing more
// was compared.
bool verifyAreas(App& app, const Profile& profile) {
    RunState& run = app.run;
    // A state left by an earlier operation says nothing about this chip.
    run.protect.CP_Status = "--";
    run.steps.CFG_Result = Verify_CFG(app, profile);
    if (run.protect.CP_Status == "CP") {
        run::verifySkippedAsProtected(app);
        return false;
    }
    announceStep(app, kVerifyingPgm);
    run.steps.PGM_Result = Verify_PGM(app, profile);
    // The verify run of a module with its full EEPROM steps takes the EEPROM; the others leave
    // it out of the run and of the report.
    if (profile.eeprom != EepromReach::Full) {
        run.steps.EE_Result = "--";
        return true;
    }
    announceStep(app, kVerifyingEe);
    run.steps.EE_Result = verifyEeprom(app, profile);
    return true;
}

bool passed(const Profile& profile, std::string_view joined) {
    if (profile.eeprom == EepromReach::None)
        return joined == "OKOK";
    return joined == "OKOKOK" || joined == "OK--OK";
}

void report(App& app, const Profile& profile) {
    RunState& run = app.run;
    run.steps.Result_List =
        joinedResults(profile, run.steps.PGM_Result, run.steps.EE_Result, run.steps.CFG_Result);
    if (passed(profile, run.steps.Result_List)) {
        Module1::msgCmt(app, "ベリファイは正常終了しました。", "");
    } else {
        Module1::msgCmt(app, "redベリファイエラーを検出しました。", "");
        run::verifyDifferencesBox(app, run::verifyAreasText(run));
    }
    run::verifyClosingPauses(app);
    run::writeEndLine(app, run::kVerifyEndText);
}

} // namespace

void Verify_All(App& app, const Profile& profile) {
    RunState& run = app.run;
    Module1::Control_Disable(app);
    app.frmMain().MousePointer = forms::vbHourglass;
    announceStep(app, kVerifyingConfig);
    Module1::EEPROM_Display(app);
    Module1::PGM_Display(app);
    run.steps.PGM_Result = run.steps.EE_Result = run.steps.CFG_Result = "OK";
    // A module whose verify run checks no chip goes straight to the comparison.
    if (profile.identity.runs.verifyChecks)
        run.steps.CFG_Step_Result = Device_ID_Check(app, profile);
    const bool goOn = !profile.identity.runs.verifyChecks || run.steps.CFG_Step_Result != "NG";
    if (goOn && verifyAreas(app, profile))
        report(app, profile);
}

} // namespace corvex::families::midrange14
