#include "run/VerifyBoxes.h"

#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "link/ops/MainPort.h"

namespace corvex::run {

namespace {

std::string areaLine(std::string_view label, const std::string& result) {
    return std::string(label) + "\t：　" + result + "　　　　　\r";
}

} // namespace

void verifySkippedAsProtected(App& app) {
    Module1::msgCmt(app, "redこのデバイスはコードプロテクトされています。", "");
    app.host().MsgBox("このデバイスはコードプロテクトされています。\r"
                      "ベリファイををスキップしました。             ",
                      forms::vbCritical | forms::vbOKOnly, "ベリファイ");
}

std::string verifyAreasText(const RunState& run) {
    return areaLine("プログラムメモリ", run.steps.PGM_Result) +
           (run.steps.EE_Result == "--"
                ? std::string()
                : areaLine("ＥＥＰＲＯＭデータメモリ", run.steps.EE_Result)) +
           "Ｃｏｎｆｉｇワード \t：　" + run.steps.CFG_Result + "　（Ｃｏｎｆｉｇ：" +
           run.report.Verify_CFG_Text + "，ＩＤ：" + run.report.Verify_ID_Text + "）　　";
}

void verifyDifferencesBox(App& app, const std::string& text) {
    app.host().MsgBox("\r\n" + text, forms::vbCritical | forms::vbOKOnly, "ベリファイエラー");
}

void verifyClosingPauses(App& app) {
    for (int pause = 0; pause < 2; ++pause) {
        link::DoEvents(app);
        app.clock().sleep(200);
    }
    link::DoEvents(app);
}

} // namespace corvex::run
