// The verify of a device without a family module: configuration first (a protected chip stops
// there), then program memory and EEPROM, the report of the key's group and the end line of the
// log.
#include "app/App.h"
#include "core/ops/BufferViews.h"
#include "core/ops/ControlLock.h"
#include "core/ops/StatusLine.h"
#include "device/model/PgmTypeTraits.h"
#include "link/ops/ConfigVerify.h"
#include "link/ops/MainPort.h"
#include "link/ops/MemoryVerify.h"
#include "link/ops/SocketCheck.h"
#include "run/OperationKeyGroups.h"
#include "run/OperationLog.h"
#include "run/VerifyBoxes.h"
#include "ui/ops/OwnPaths.h"

namespace corvex::ui {

namespace {

constexpr std::string_view kVerified = "ベリファイは正常終了しました。";
constexpr std::string_view kDifferent = "redベリファイエラーを検出しました。";

void step(App& app, std::string_view text) {
    Module1::msgCmt(app, text, "");
    link::DoEvents(app);
}

void report(App& app) {
    const RunState& run = app.run;
    const std::string all = run.steps.PGM_Result + run.steps.EE_Result + run.steps.CFG_Result;
    const bool verified = all == "OK--OK" || all == "OKOKOK";
    switch (run::operationTraitsOf(app.device.values.PGM_TYPE).verify) {
    case run::VerifyReport::Words12:
        if (run.steps.PGM_Result + run.steps.CFG_Result == "OKOK") {
            Module1::msgCmt(app, kVerified, "");
            return;
        }
        Module1::msgCmt(app, kDifferent, "");
        run::verifyDifferencesBox(app, "プログラムメモリ　ｏｒ　ＩＤ\t：　" + run.steps.PGM_Result +
                                           "　　　　　\r" + "Ｃｏｎｆｉｇ.ワード \t：　" +
                                           run.steps.CFG_Result +
                                           (run.steps.CFG_Result == "NG"
                                                ? "　　（0x" + run.report.Verify_CFG_Text + "）　　"
                                                : std::string()));
        return;
    case run::VerifyReport::Calibrated: {
        const std::string calibration = "\r\nマイコン内部のＢＧ(コンフィグ内)データ:0x" +
                                        run.report.CFG_Read_Text.substr(0, 1) +
                                        " ,キャリブレーションデータ:0x" +
                                        run.report.Calib_Read_Text;
        Module1::msgCmt(app, verified ? kVerified : kDifferent, calibration);
        if (!verified)
            run::verifyDifferencesBox(app, run::verifyAreasText(run));
        return;
    }
    case run::VerifyReport::Areas:
        Module1::msgCmt(app, verified ? kVerified : kDifferent, "");
        if (!verified)
            run::verifyDifferencesBox(app, run::verifyAreasText(run));
        return;
    case run::VerifyReport::None:
        return;
    }
}

} // namespace

void verifyPath(App& app) {
    RunState& run = app.run;
    Module1::Control_Disable(app);
    app.frmMain().MousePointer = forms::vbHourglass;
    showPcBuffers(app);
    run.steps.CFG_Step_Result = Mod_MCU::Socket_Check(app);
    if (run.steps.CFG_Step_Result == "NG")
        return;
    run.steps.PGM_Result = run.steps.EE_Result = run.steps.CFG_Result = "OK";
    step(app, "ベリファイ中..........コンフィギュレーションワード");
    Module1::PGM_Display(app);
    const link::ConfigCheck configuration = Mod_MCU::Verify_CFG(app);
    run.steps.CFG_Result = configuration.result.value_or(run.steps.CFG_Result);
    if (configuration.protection == "CP") {
        run::verifySkippedAsProtected(app);
        return;
    }
    step(app, "ベリファイ中..........プログラムメモリー");
    run.steps.PGM_Result = Mod_MCU::Verify_PGM(app).value_or(run.steps.PGM_Result);
    step(app, "ベリファイ中..........ＥＥＰＲＯＭデータメモリ");
    run.steps.EE_Result = Mod_MCU::Verify_EE(app);
    report(app);
    run::verifyClosingPauses(app);
    run::writeEndLine(app, run::kVerifyEndText);
}

} // namespace corvex::ui
