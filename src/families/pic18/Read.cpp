#include "families/pic18/Read.h"

#include "core/model/HexDigits.h"
#include "core/ops/BufferViews.h"
#include "core/ops/PIC18_MODULE_ControlLock.h"
#include "core/ops/PIC18_MODULE_Progress.h"
#include "core/ops/PIC18_MODULE_Views.h"
#include "core/ops/SelectedDevice.h"
#include "core/ops/SelectedDeviceChecksum.h"
#include "core/ops/StatusLine.h"
#include "device/ops/ConfigGrid.h"
#include "families/pic18/AreaStep.h"
#include "families/pic18/CodeProtect.h"
#include "families/pic18/ConfigSideViews.h"
#include "families/pic18/DeviceCheck.h"
#include "families/pic18/EepromSize.h"
#include "families/pic18/ProgramReadDone.h"
#include "families/pic18/Replies.h"
#include "link/ops/DeviceExchange.h"
#include "link/ops/Mod_MCU.h"
#include "link/ops/ReadTexts.h"
#include "run/OperationLog.h"

#include <algorithm>

namespace corvex::families::pic18 {

namespace {

constexpr std::string_view kReadingProgram =
    "リード..........ＦＬＡＳＨコードメモリーのリード中..........";

// One 16-byte area of the configuration side with its end mark.
link::Outcome readSide(App& app, const link::Exchange& row, bool coreProgress) {
    const link::Outcome reply = link::runDeviceExchange(
        app, row, {.progress = [&app, coreProgress](std::size_t n) {
            if (coreProgress)
                Module1::msgProgressBar(app, "ON", 0, 16, static_cast<double>(n));
            else
                PIC18_MODULE::msgProgressBar(app, "ON", 0, 16, static_cast<double>(n));
        }});
    PIC18_MODULE::msgProgressBar_Off(app);
    return reply;
}

bool readAreas(App& app, const Profile& profile) {
    static constexpr AreaStep kReads[] = {
        {Area::Program, kReadingProgram, Read_PGM, &StepResults::PGM_Step_Result},
        {Area::Eeprom, link::kEepromReadingStep, Read_EE, &StepResults::EE_Step_Result},
        {Area::Config, link::kConfigReadingStep, Read_CFG, &StepResults::CFG_Step_Result},
    };
    app.run.steps.CFG_Step_Result = Device_ID_Check(app, profile);
    if (app.run.steps.CFG_Step_Result == "NG")
        return false;
    for (const AreaStep& step : kReads) {
        if (!profile.has(step.area))
            continue;
        announceStep(app, step.text);
        app.run.steps.*step.result = step.run(app, profile);
        if (app.run.steps.*step.result == "NG")
            return false;
    }
    return true;
}

} // namespace

std::string Read_PGM(App& app, const Profile& profile) {
    announceStep(app, kReadingProgram);
    const std::size_t words = programWords(bufferDevice(app));
    const auto bytes = static_cast<std::uint32_t>(2 * words);
    const link::Outcome reply =
        programReply(app, profile, bytes, bytes, 2.0 * (static_cast<double>(words) + 1));
    storePic18Program(app.buffers.PGM_Buffer, 0, reply.bytes);
    if (reply.ok())
        programReadDone(app, words);
    else
        Module1::msgCmt(app, "プログラムメモリ リードエラー。");
    PIC18_MODULE::msgProgressBar_Off(app);
    Module1::PGM_Display(app);
    return reply.ok() ? "OK" : "NG";
}

std::string Read_EE(App& app, const Profile& profile) {
    auto& ands = app.run.boardAnds;
    if (profile.eepromStartTexts)
        announceStep(app, link::kEepromReadingStep);
    else
        app.host().DoEvents();
    ands.EE_And_Hi = ands.EE_And_Lo = 0xFF;
    const std::size_t count = wholeEeprom(app);
    const link::Outcome reply = eepromReply(app, profile, count);
    if (!reply.ok()) {
        Module1::msgCmt(
            app,
            reply.why == link::Why::NoEndMark
                ? "ＥＥＰＲＯＭデータメモリ読み出し失敗。　　終了コードを受信できませんでした。"
                : "ＥＥＰＲＯＭデータメモリ読み出し失敗。　　読み出しデータ不足。");
        app.host().DoEvents();
        return "NG";
    }
    for (std::size_t i = 0; i < count; ++i) {
        app.buffers.EE_Buffer[i] = reply.bytes[i];
        ands.EE_And_Lo &= reply.bytes[i];
    }
    PIC18_MODULE::EEPROM_Display(app);
    Module1::msgCmt(app, "ＥＥＰＲＯＭデータメモリ読み出し完了。");
    app.host().DoEvents();
    return "OK";
}

std::string Read_CFG(App& app, const Profile& profile) {
    const ExchangeSet& rows = profile.exchanges;
    announceStep(app, link::kConfigReadingStep);
    app.device.values.config.CFG_Read_Flag = true;
    const link::Outcome id = readSide(app, rows.idRead, true);
    if (id.ok())
        showId(app, id.bytes);
    const link::Outcome config = id.ok() ? readSide(app, rows.configReadGoOn, false) : id;
    if (config.ok())
        takeConfiguration(app, config.bytes, profile.configMarks);
    const link::Outcome devid = config.ok() ? readSide(app, rows.deviceIdReadGoOn, false) : config;
    if (!devid.ok()) {
        Module1::msgCmt(app, devid.why == link::Why::NoEndMark
                                 ? "redコンフィギュレーションワード読み出し失敗。　　"
                                   "終了コードを受信できませんでした。"
                                 : "redコンフィギュレーションワード読み出し失敗。　　"
                                   "読み出しデータ不足。");
        return "NG";
    }
    endConfigRead(app, devid.bytes, profile.configReadSaysState);
    return "OK";
}

std::optional<ReadSummary> readSummary(std::int32_t pgmAnd, std::int32_t eeAnd,
                                       std::string_view marks, const Profile& profile,
                                       std::string_view cpStatus) {
    std::string list;
    if (pgmAnd != 0xFFFF)
        list += "コードメモリ、";
    if (eeAnd != 0xFFFF)
        list += "EEPROMデータメモリ、";
    if (configWritten(marks, profile.configMarks))
        list += "ｺﾝﾌｨｸﾞﾜｰﾄﾞ[" + std::string(marks) + "] ";
    if (list.empty())
        return ReadSummary{"リード..........リード終了。　デバイスは消去されています。", ""};
    if (cpStatus == "-D" && !profile.readSaysDataProtected)
        return std::nullopt;
    if (const std::string_view text = protectedReadText(cpStatus); !text.empty())
        return ReadSummary{std::string(text), ""};
    return ReadSummary{"リード..........リード終了。　", list + "にデーターが書かれています。"};
}

void Read_All(App& app, const Profile& profile) {
    auto& run = app.run;
    auto& main = app.frmMain();
    PIC18_MODULE::Control_Disable(app);
    main.MousePointer = 11;
    if (readAreas(app, profile)) {
        run.boardAnds.PGM_And_Hi = run.boardAnds.PGM_And_Hi * 256 + run.boardAnds.PGM_And_Lo;
        std::int32_t eeAnd = 0xFFFF;
        std::string cpStatus = run.protect.CP_Status;
        if (profile.has(Area::Eeprom)) {
            run.boardAnds.EE_And_Hi = run.boardAnds.EE_And_Hi * 256 + run.boardAnds.EE_And_Lo;
            eeAnd = run.boardAnds.EE_And_Hi;
        } else if (cpStatus == "-D") {
            // A chip without data EEPROM has nothing that mark could protect.
            cpStatus = "--";
        }
        if (const std::optional<ReadSummary> summary = readSummary(
                run.boardAnds.PGM_And_Hi, eeAnd, run.report.CFG_Verify_Marks, profile, cpStatus))
            Module1::msgCmt(app, summary->message, summary->extra);
        main.LblCheckSUM.Caption = Mod_MCU::CheckSUM_Calc(app);
        run::writeEndLine(app, run::kReadEndText);
    }
}

} // namespace corvex::families::pic18
