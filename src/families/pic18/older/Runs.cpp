#include "families/pic18/older/Runs.h"

#include "core/ops/BufferViews.h"
#include "core/ops/PIC18_MODULE_ControlLock.h"
#include "core/ops/PIC18_MODULE_Views.h"
#include "core/ops/SelectedDeviceChecksum.h"
#include "core/ops/StatusLine.h"
#include "families/pic18/Blank.h"
#include "families/pic18/CodeProtect.h"
#include "families/pic18/DeviceCheck.h"
#include "families/pic18/Erase.h"
#include "families/pic18/Verify.h"
#include "families/pic18/older/ConfigSpace.h"
#include "families/pic18/older/ProgramMemory.h"
#include "link/ops/Mod_MCU.h"
#include "link/ops/ReadTexts.h"
#include "run/OperationLog.h"

#include <algorithm>
#include <optional>

namespace corvex::families::pic18::older {

namespace {

// The device check and the three reads; false when one of them failed.
bool readAreas(App& app, const Profile& profile) {
    auto& steps = app.run.steps;
    steps.CFG_Step_Result = Device_ID_Check(app, profile.engine);
    if (steps.CFG_Step_Result == "NG")
        return false;
    announceStep(app, "リード..........ＦＬＡＳＨプログラムメモリーのリード中..........");
    steps.PGM_Step_Result = Read_PGM(app, profile);
    if (steps.PGM_Step_Result == "NG")
        return false;
    announceStep(app, link::kEepromReadingStep);
    steps.EE_Step_Result = Read_EE(app, profile.engine);
    if (steps.EE_Step_Result == "NG")
        return false;
    announceStep(app, link::kConfigReadingStep);
    steps.CFG_Step_Result = Read_CFG(app, profile);
    return steps.CFG_Step_Result != "NG";
}

// The verification after the device check: the ID and configuration bytes, then program
// memory and the data EEPROM; the ID's result for the report, or nullopt when the chip is
// code-protected and the rest was skipped.
std::optional<std::string> verifyAreas(App& app, const Profile& profile) {
    auto& steps = app.run.steps;
    const std::optional<ConfigVerify> config = verifyConfigFirst(
        app, profile.engine,
        "redベリファイ..........プログラムメモリーがコードプロテクトされています。");
    if (!config)
        return std::nullopt;
    announceStep(app, "ベリファイ..........ＦＬＡＳＨプログラムメモリーのベリファイ中..........",
                 100);
    steps.PGM_Result = Verify_PGM(app, profile);
    announceStep(app, "ベリファイ..........ＥＥＰＲＯＭデータメモリーのベリファイ中..........",
                 100);
    steps.EE_Result = verifyEeprom(app, profile.engine, wholeEeprom(app));
    return config->ID_Verify_Result;
}

} // namespace

std::string Chip_Erase(App& app, const Profile& profile) {
    return chipErase(app, profile.engine, profile.chipErased);
}

ReadSummary writtenSummary(const Profile& profile, std::int32_t pgmAnd, std::int32_t eeAnd,
                           std::int32_t cfgAnd, std::string_view cpStatus) {
    std::string list;
    if (pgmAnd != 0xFFFF)
        list += "FLASH-Program ";
    if (eeAnd != 0xFFFF)
        list += "Data-EEPROM ";
    if (cfgAnd != 0xFFFF)
        list += "Config-bit ";
    if (list.empty())
        return {"リード..........リード終了。　デバイスは消去されています。", ""};
    if (const std::string_view text = protectedReadText(cpStatus); !text.empty())
        return {std::string(text), ""};
    if (profile.summaryNamesAreas)
        return {"リード..........リード終了。　", list + "にコードが書き込まれています。"};
    return {"リード..........リード終了。　デバイスにコードが書き込まれています。", ""};
}

void Read_All(App& app, const Profile& profile) {
    auto& ands = app.run.boardAnds;
    auto& main = app.frmMain();
    PIC18_MODULE::Control_Disable(app);
    main.MousePointer = forms::vbHourglass;
    if (readAreas(app, profile)) {
        ands.PGM_And_Hi = ands.PGM_And_Hi * 256 + ands.PGM_And_Lo;
        ands.EE_And_Hi = ands.EE_And_Hi * 256 + ands.EE_And_Lo;
        ands.CFG_And_Hi = ands.CFG_And_Hi * 256 + ands.CFG_And_Lo;
        const ReadSummary summary = writtenSummary(profile, ands.PGM_And_Hi, ands.EE_And_Hi,
                                                   ands.CFG_And_Hi, app.run.protect.CP_Status);
        Module1::msgCmt(app, summary.message, summary.extra);
        main.LblCheckSUM.Caption = Mod_MCU::CheckSUM_Calc(app);
        run::writeEndLine(app, run::kReadEndText);
    }
}

std::string blankReport(std::string_view pgm, std::string_view ee, std::string_view cfg,
                        std::string_view cpStatus) {
    return blankReportLine("プログラムメモリ", pgm) +
           blankReportLine("ＥＥＰＲＯＭデータメモリ", ee) +
           blankReportLine("ＣＯＮＦＩＧ　，　ＩＤ", cfg) + std::string(protectionText(cpStatus));
}

void Blank_All(App& app, const Profile& profile) {
    auto& steps = app.run.steps;
    auto& cp = app.run.protect.CP_Status;
    auto& main = app.frmMain();
    PIC18_MODULE::Control_Disable(app);
    main.MousePointer = forms::vbHourglass;
    Module1::msgCmt(app, "ブランクチェック中..........");
    steps.PGM_Step_Result = steps.EE_Step_Result = steps.CFG_Step_Result = cp = "--";
    Module1::PGM_Display(app);
    steps.PGM_Step_Result = Blank_PGM(app, profile);
    steps.EE_Step_Result = Blank_EE(app, profile.engine);
    steps.CFG_Step_Result = Blank_CFG(app, profile);
    steps.Result_List = steps.PGM_Step_Result + steps.EE_Step_Result + steps.CFG_Step_Result;
    if (steps.Result_List == "OKOKOK") {
        Module1::msgCmt(app, "デバイスは消去されています。\r\n");
    } else {
        Module1::msgCmt(app, "redデバイスは消去されてません。\r\n");
        app.host().MsgBox(
            blankReport(steps.PGM_Step_Result, steps.EE_Step_Result, steps.CFG_Step_Result, cp),
            forms::vbOKOnly | forms::vbExclamation, "ブランクチェック");
    }
    run::writeEndLine(app, run::kBlankEndText);
}

std::string verifyReport(std::string_view pgm, std::string_view ee, std::string_view cfg,
                         std::string_view marks, std::string_view id) {
    const auto line = [](std::string_view label, std::string_view result) {
        return std::string(label) + "\t：　" + std::string(result) + "　　　　　　　　\r";
    };
    return "\r\n" + line("ＦＬＡＳＨプログラムメモリー", pgm) +
           line("ＥＥＰＲＯＭデータメモリー　", ee) + line("コンフィグレーション･ＩＤ 　", cfg) +
           "（Ｃｏｎｆｉｇ　： [" + std::string(marks) + "]　，　ＩＤ　： " + std::string(id) +
           "）　　";
}

void Verify_All(App& app, const Profile& profile) {
    auto& steps = app.run.steps;
    auto& main = app.frmMain();
    PIC18_MODULE::Control_Disable(app);
    main.MousePointer = forms::vbHourglass;
    Module1::PGM_Display(app);
    PIC18_MODULE::EEPROM_Display(app);
    steps.CFG_Step_Result = Device_ID_Check(app, profile.engine);
    const std::optional<std::string> id =
        steps.CFG_Step_Result != "NG" ? verifyAreas(app, profile) : std::nullopt;
    if (id)
        verifyEnds(app, verifyReport(steps.PGM_Result, steps.EE_Result, steps.CFG_Result,
                                     app.run.report.CFG_Verify_Marks, *id));
}

} // namespace corvex::families::pic18::older
