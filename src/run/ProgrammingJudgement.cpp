#include "run/ProgrammingJudgement.h"

#include "app/App.h"
#include "core/model/GeneralDate.h"
#include "core/ops/StatusLine.h"
#include "run/KeptCalibrationFile.h"
#include "run/OperationLog.h"

#include <cmath>

namespace corvex::run {

void judgeProgramming(App& app) {
    RunState& run = app.run;
    const auto elapsed =
        static_cast<std::int64_t>(std::floor(app.clock().seconds() - run.counters.Time_Op_Start));
    const std::string time = timeOfDay(app.clock().localNow());
    if (run.control.Ext_PGM_Flag) {
        run.steps.EE_Result = "--";
        if (!run.control.Ext_CFG_Flag)
            run.steps.CFG_Result = "--";
    }
    const std::string all = run.steps.PGM_Result + run.steps.EE_Result + run.steps.CFG_Result;
    auto& main = app.frmMain();
    if (all == "OK--OK" || all == "OKOKOK" || all == "OK----") {
        ++run.counters.Pass_Count;
        run.counters.Pgm_Result_Msg =
            successResultMessage(elapsed, time, run.counters.Pass_Count, run.counters.Pgm_Count);
        Module1::msgCmt(app, run.counters.Pgm_Result_Msg, "");
        main.LOG_data_write();
        // The chip's calibration is written and verified with the configuration: what was
        // kept of it in case the run was cut off is no longer needed.
        if (run.steps.CFG_Result == "OK")
            forgetKeptCalibration(app);
        return;
    }
    ++run.counters.Error_Count;
    run.counters.Pgm_Result_Msg =
        failureResultMessage(time, run.counters.Pass_Count, run.counters.Pgm_Count);
    Module1::msgCmt(app, "red" + run.counters.Pgm_Result_Msg, "");
    main.LOG_data_write();
    std::string box = programmingAreaLine("プログラムメモリ　　　　", "=　 ", run.steps.PGM_Result);
    if (run.steps.EE_Result != "--")
        box += programmingAreaLine("ＥＥＰＲＯＭデータメモリ", "=　 ", run.steps.EE_Result);
    if (run.steps.CFG_Result != "--")
        box += programmingAreaLine("ＣＯＮＦＩＧ. ワード　　　", "= 　", run.steps.CFG_Result);
    app.host().MsgBox(box, forms::vbInformation | forms::vbOKOnly, "ベリファイ");
}

} // namespace corvex::run
