#include "run/ProgrammingSummary.h"

#include "app/App.h"
#include "core/model/GeneralDate.h"
#include "core/ops/StatusLine.h"
#include "run/OperationLog.h"

#include <algorithm>
#include <cmath>

namespace corvex::run {

namespace {

// The label, a Tab, the separator, the result, five ideographic spaces and CR LF.
std::string boxLine(const AreaLine& line) {
    return std::string(line.label) + "\t" + std::string(line.separator) + std::string(line.result) +
           "　　　　　\r\n";
}

} // namespace

bool summariseProgramming(App& app, const ProgrammingSummary& summary) {
    RunState& run = app.run;
    const auto elapsed =
        static_cast<std::int64_t>(std::floor(app.clock().seconds() - run.counters.Time_Op_Start));
    const std::string time = timeOfDay(app.clock().localNow());
    const std::string joined = run.steps.PGM_Result + run.steps.EE_Result + run.steps.CFG_Result;
    const bool passed = std::ranges::find(summary.passing, joined) != summary.passing.end();
    if (passed) {
        ++run.counters.Pass_Count;
        run.counters.Pgm_Result_Msg =
            successResultMessage(elapsed, time, run.counters.Pass_Count, run.counters.Pgm_Count);
        Module1::msgCmt(app, run.counters.Pgm_Result_Msg, summary.extra);
    } else {
        ++run.counters.Error_Count;
        run.counters.Pgm_Result_Msg =
            failureResultMessage(time, run.counters.Pass_Count, run.counters.Pgm_Count);
        Module1::msgCmt(app, "red" + run.counters.Pgm_Result_Msg, summary.extra);
    }
    if (summary.logged)
        app.frmMain().LOG_data_write();
    if (!passed) {
        std::string box;
        for (const AreaLine& line : summary.lines)
            box += boxLine(line);
        app.host().MsgBox(box, forms::vbInformation | forms::vbOKOnly, "ベリファイ");
    }
    return passed;
}

} // namespace corvex::run
