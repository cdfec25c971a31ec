#include "run/ProgrammingJudgement.h"

#include "app/App.h"
#include "run/KeptCalibrationFile.h"
#include "run/ProgrammingSummary.h"

#include <vector>

namespace corvex::run {

void judgeProgramming(App& app) {
    RunState& run = app.run;
    if (run.control.Ext_PGM_Flag) {
        run.steps.EE_Result = "--";
        if (!run.control.Ext_CFG_Flag)
            run.steps.CFG_Result = "--";
    }
    static constexpr std::string_view kPassing[] = {"OK--OK", "OKOKOK", "OK----"};
    std::vector<AreaLine> lines{{"プログラムメモリ　　　　", "=　 ", run.steps.PGM_Result}};
    if (run.steps.EE_Result != "--")
        lines.push_back({"ＥＥＰＲＯＭデータメモリ", "=　 ", run.steps.EE_Result});
    if (run.steps.CFG_Result != "--")
        lines.push_back({"ＣＯＮＦＩＧ. ワード　　　", "= 　", run.steps.CFG_Result});
    // The chip's calibration is written and verified with the configuration: what was kept of
    // it in case the run was cut off is no longer needed.
    if (summariseProgramming(app, {.passing = kPassing, .lines = lines, .logged = true}) &&
        run.steps.CFG_Result == "OK")
        forgetKeptCalibration(app);
}

} // namespace corvex::run
