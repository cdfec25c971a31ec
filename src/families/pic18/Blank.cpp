#include "families/pic18/Blank.h"

#include "core/ops/BufferViews.h"
#include "core/ops/PIC18_MODULE_ControlLock.h"
#include "core/ops/SelectedDevice.h"
#include "core/ops/StatusLine.h"
#include "families/pic18/AreaStep.h"
#include "families/pic18/CodeProtect.h"
#include "families/pic18/EepromSize.h"
#include "families/pic18/SecondsShown.h"
#include "link/ops/DeviceExchange.h"
#include "run/OperationLog.h"

#include <algorithm>

namespace corvex::families::pic18 {

namespace {

constexpr std::string_view kCheckingProgram =
    "ブランクチェック中..........ＦＬＡＳＨコードメモリー.....３０秒ほどお待ちください。";

std::int32_t wordOf(const std::vector<std::uint8_t>& bytes, std::size_t k) {
    return bytes[2 * k - 1] << 8 | bytes[2 * k - 2];
}

// The ID and configuration check: its result, and for "ER" (a reply that did not come whole
// with its end mark) the reply that failed.
struct SideChecked {
    std::string result;
    link::Why why = link::Why::Done;
};

SideChecked blankSide(App& app, const Profile& profile) {
    auto& run = app.run;
    const link::Outcome id = link::runDeviceExchange(app, profile.exchanges.idBlank);
    if (!id.ok())
        return {"ER", id.why};
    run.boardAnds.CFG_And_Lo = 0xFF;
    for (std::size_t i = 0; i < 8; ++i)
        run.boardAnds.CFG_And_Lo &= id.bytes[i];
    std::string result = run.boardAnds.CFG_And_Lo == 0xFF ? "OK" : "NG";
    app.clock().sleep(20);
    const link::Outcome config = link::runDeviceExchange(app, profile.exchanges.configBlank);
    if (!config.ok())
        return {"ER", config.why};
    const auto& values = app.device.values;
    for (std::size_t k = 1; k <= 7; ++k)
        if (wordOf(config.bytes, k) != values.config.CFG_Default[k])
            result = "NG";
    // The rule of the read and the verification: a blank check reports the state they do.
    run.protect.CP_Status = readRuleState(wordOf(config.bytes, 5), values.CP_MASK_CF5);
    return {result};
}

} // namespace

std::string Blank_PGM(App& app, const Profile& profile) {
    Module1::msgCmt(app, kCheckingProgram, "");
    const auto words = static_cast<std::uint32_t>(programWords(bufferDevice(app)));
    const link::Outcome reply =
        link::runDeviceExchange(app, profile.exchanges.programBlank,
                                {.args = {words}, .progress = SecondsShown(app, kCheckingProgram)});
    if (!reply.ok()) {
        Module1::msgCmt(
            app, "プログラムメモリブランクチェック失敗。　　終了コードを受信できませんでした。",
            "");
        return "ER";
    }
    return reply.bytes[0] == 0xFF && reply.bytes[1] == 0xFF ? "OK" : "NG";
}

std::string Blank_EE(App& app, const Profile& profile) {
    auto& ands = app.run.boardAnds;
    Module1::msgCmt(app, "ブランクチェック中..........ＥＥＰＲＯＭメモリ.....", "");
    const std::size_t count = wholeEeprom(app);
    const link::Outcome reply = link::runDeviceExchange(
        app, profile.exchanges.eepromRead, {.args = {static_cast<std::uint32_t>(count)}});
    if (!reply.ok() && reply.why != link::Why::NoEndMark) {
        Module1::msgCmt(
            app, "ＥＥＰＲＯＭデータメモリブランクチェック失敗。　　読み出しデータ不足。", "");
        return "ER";
    }
    ands.EE_And_Lo = 0xFF;
    if (!reply.ok()) {
        Module1::msgCmt(
            app, "ＥＥＰＲＯＭデータメモリ読み出し失敗。　　終了コードを受信できませんでした。",
            "");
        return "NG";
    }
    for (std::size_t i = 0; i < count; ++i)
        ands.EE_And_Lo &= reply.bytes[i];
    return ands.EE_And_Lo == 0xFF ? "OK" : "NG";
}

std::string Blank_CFG(App& app, const Profile& profile) {
    Module1::msgCmt(app, "ブランクチェック中..........コンフィグ・ＩＤワード.....", "");
    app.run.protect.CP_Status = "--";
    const SideChecked checked = blankSide(app, profile);
    const std::string& result = checked.result;
    if (result == "ER") {
        Module1::msgCmt(
            app,
            checked.why == link::Why::NoEndMark
                ? "コンフィグ・ＩＤワードブランクチェック失敗。　　"
                  "終了コードを受信できませんでした。"
                : "コンフィグ・ＩＤワードブランクチェック失敗。　　読み出しデータ不足。",
            "");
        return result;
    }
    if (const std::string_view protection = protectionText(app.run.protect.CP_Status);
        !protection.empty() && profile.cpMessages == CpMessages::Shown)
        Module1::msgCmt(app, protection, "");
    return result;
}

void blankAreas(App& app, const Profile& profile) {
    // Each check puts up its own texts.
    static constexpr AreaStep kChecks[] = {
        {Area::Program, "", Blank_PGM, &StepResults::PGM_Step_Result},
        {Area::Eeprom, "", Blank_EE, &StepResults::EE_Step_Result},
        {Area::Config, "", Blank_CFG, &StepResults::CFG_Step_Result},
    };
    for (const AreaStep& step : kChecks)
        app.run.steps.*step.result = profile.has(step.area) ? step.run(app, profile) : "OK";
}

std::string blankReportLine(std::string_view label, std::string_view result) {
    const std::string_view state = result == "OK" ? "：　ブランク。　　　　　　　　　　　　　"
                                                  : "：　消去されていません。　　　　　　　　";
    return std::string(label) + "\t" + std::string(state) + "\r\n";
}

std::string blankReport(const Profile& profile, std::string_view pgm, std::string_view ee,
                        std::string_view cfg, std::string_view cpStatus) {
    static constexpr AreaTexts kLabels{"プログラムコードメモリ", "ＥＥＰＲＯＭデータメモリ",
                                       "ＣＯＮＦＩＧ　，　ＩＤ"};
    return areaLines(profile, kLabels, {pgm, ee, cfg},
                     [](Area, std::string_view label, std::string_view result) {
                         return blankReportLine(label, result);
                     }) +
           std::string(protectionText(cpStatus));
}

void Blank_All(App& app, const Profile& profile) {
    auto& run = app.run;
    auto& main = app.frmMain();
    PIC18_MODULE::Control_Disable(app);
    main.MousePointer = 11;
    Module1::msgCmt(app, "ブランクチェック中..........", "");
    run.steps.PGM_Step_Result = run.steps.EE_Step_Result = run.steps.CFG_Step_Result =
        run.protect.CP_Status = "--";
    Module1::PGM_Display(app);
    blankAreas(app, profile);
    run.steps.Result_List =
        run.steps.PGM_Step_Result + run.steps.EE_Step_Result + run.steps.CFG_Step_Result;
    if (run.steps.Result_List == "OKOKOK") {
        Module1::msgCmt(app, "デバイスは消去されています。\r\n", "");
    } else {
        Module1::msgCmt(app, "redデバイスは消去されてません。\r\n", "");
        app.host().MsgBox(blankReport(profile, run.steps.PGM_Step_Result, run.steps.EE_Step_Result,
                                      run.steps.CFG_Step_Result, run.protect.CP_Status),
                          forms::vbOKOnly | forms::vbExclamation, "ブランクチェック");
    }
    run::writeEndLine(app, run::kBlankEndText);
}

} // namespace corvex::families::pic18
