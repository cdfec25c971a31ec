#include "ui/ops/ProgrammingJudgement.h"

#include "app/App.h"
#include "core/model/GeneralDate.h"
#include "core/ops/StatusLine.h"
#include "ui/ops/KeptCalibrationFile.h"
#include "ui/ops/OperationLog.h"

#include <cmath>

namespace corvex::ui {

void judgeProgramming(App& app) {
    RunState& run = app.run;
    const auto elapsed =
        static_cast<std::int64_t>(std::floor(app.clock().seconds() - run.Time_Op_Start));
    const std::string time = timeOfDay(app.clock().localNow());
    if (run.Ext_PGM_Flag) {
        run.EE_Result = "--";
        if (!run.Ext_CFG_Flag)
            run.CFG_Result = "--";
    }
    const std::string all = run.PGM_Result + run.EE_Result + run.CFG_Result;
    auto& main = app.frmMain();
    if (all == "OK--OK" || all == "OKOKOK" || all == "OK----") {
        ++run.Pass_Count;
        run.Pgm_Result_Msg = successResultMessage(elapsed, time, run.Pass_Count, run.Pgm_Count);
        Module1::msgCmt(app, run.Pgm_Result_Msg, "");
        main.LOG_data_write();
        // The chip's calibration is written and verified with the configuration: what was
        // kept of it in case the run was cut off is no longer needed.
        if (run.CFG_Result == "OK")
            forgetKeptCalibration(app);
        return;
    }
    ++run.Error_Count;
    run.Pgm_Result_Msg = failureResultMessage(time, run.Pass_Count, run.Pgm_Count);
    Module1::msgCmt(app, "red" + run.Pgm_Result_Msg, "");
    main.LOG_data_write();
    std::string box = programmingAreaLine("プログラムメモリ　　　　", "=　 ", run.PGM_Result);
    if (run.EE_Result != "--")
        box += programmingAreaLine("ＥＥＰＲＯＭデータメモリ", "=　 ", run.EE_Result);
    if (run.CFG_Result != "--")
        box += programmingAreaLine("ＣＯＮＦＩＧ. ワード　　　", "= 　", run.CFG_Result);
    app.host().MsgBox(box, forms::vbInformation | forms::vbOKOnly, "ベリファイ");
}

} // namespace corvex::ui
