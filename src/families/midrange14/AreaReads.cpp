#include "families/midrange14/AreaReads.h"

#include "app/App.h"
#include "core/ops/BufferViews.h"
#include "core/ops/ControlLock.h"
#include "core/ops/SelectedDeviceChecksum.h"
#include "core/ops/StatusLine.h"
#include "families/midrange14/AreaReply.h"
#include "families/midrange14/ConfigSpace.h"
#include "link/ops/ReadTexts.h"
#include "run/OperationLog.h"
#include "run/ReadVerdict.h"

#include <algorithm>

namespace corvex::families::midrange14 {

namespace {

constexpr std::string_view kPgmReading = "Ｆｌａｓｈプログラムメモリ読み出し中.....";

// The end texts of a program-memory read in each read frame.
struct ProgramReadTexts {
    std::string_view done;
    std::string_view failed;
};

constexpr ProgramReadTexts programReadTexts(ReadFrame frame) {
    switch (frame) {
    case ReadFrame::WholeReply:
        break;
    case ReadFrame::Chunks:
        return {"プログラムメモリ読み出し完了。", "プログラムメモリ リードエラー。"};
    }
    return {"Ｆｌａｓｈプログラムメモリ読み出し終了", link::kProgramReadNoEndMark};
}
constexpr std::string_view kNoEeprom = "ＯＴＰ版は、ＥＥＰＲＯＭデータメモリを内蔵していません。";
constexpr std::string_view kEeReading = "ＥＥＰＲＯＭデータメモリ読み出し中.....";
constexpr std::string_view kEeDone = "ＥＥＰＲＯＭデータメモリ読み出し終了";

constexpr std::string_view kPgmStep = "プログラムメモリ読み出し中..........";
constexpr std::string_view kEeStep = "ＥＥＰＲＯＭデータメモリ読み出し中..........";
constexpr std::string_view kCfgStep = "コンフィギュレーションワード読み出し中..........";

// The areas one after another; false at the first that fails.
bool readAreas(App& app, const Profile& profile) {
    RunState& run = app.run;
    run.steps.CFG_Step_Result = Device_ID_Check(app, profile);
    if (run.steps.CFG_Step_Result == "NG")
        return false;
    announceStep(app, kPgmStep);
    run.steps.PGM_Step_Result = Read_PGM(app, profile);
    if (run.steps.PGM_Step_Result == "NG")
        return false;
    // A module without EEPROM steps goes on to the configuration space.
    if (profile.eeprom != EepromReach::None) {
        announceStep(app, kEeStep);
        run.steps.EE_Step_Result = Read_EE(app, profile);
        if (run.steps.EE_Step_Result == "NG")
            return false;
    }
    announceStep(app, kCfgStep);
    run.steps.CFG_Step_Result = Read_CFG(app, profile);
    return run.steps.CFG_Step_Result != "NG";
}

// Erased when every word read has its low 14 bits set; else protected, or plainly read.
void showReadResult(App& app) {
    RunState& run = app.run;
    run.boardAnds.PGM_And_Hi &= run.boardAnds.CFG_And_Hi;
    run.boardAnds.PGM_And_Lo &= run.boardAnds.CFG_And_Lo;
    // Only the data byte of an EEPROM location counts, as in the blank check: the board sends
    // a zero byte before it.
    if (app.device.values.EEPROM_BYTE != 0)
        run.boardAnds.PGM_And_Lo &= run.boardAnds.EE_And_Lo;
    run::showReadVerdict(app, (run.boardAnds.PGM_And_Hi << 8 | run.boardAnds.PGM_And_Lo) == 0x3FFF,
                         run.protect.CP_Status == "CP");
    app.frmMain().LblCheckSUM.Caption = Mod_MCU::CheckSUM_Calc(app);
    run::writeEndLine(app, run::kReadEndText);
}

} // namespace

std::string Read_PGM(App& app, const Profile& profile) {
    announceStep(app, kPgmReading);
    auto& buffer = app.buffers.PGM_Buffer;
    const std::size_t words = programWords(app);
    const link::Outcome reply = programReply(app, profile, words);
    const ProgramReadTexts texts = programReadTexts(profile.readFrame);
    if (!reply.ok()) {
        // The chunks that came before the failure stay in the buffer, and show.
        if (profile.readFrame == ReadFrame::Chunks) {
            std::copy_n(reply.bytes.begin(), std::min(reply.bytes.size(), 2 * words),
                        buffer.begin());
            Module1::PGM_Display(app);
        }
        Module1::msgCmt(app, texts.failed, "");
        return "NG";
    }
    app.run.boardAnds.PGM_And_Hi = 0xFF;
    app.run.boardAnds.PGM_And_Lo = 0xFF;
    takeWords(buffer, reply.bytes, words, app.run.boardAnds.PGM_And_Hi,
              app.run.boardAnds.PGM_And_Lo);
    Module1::PGM_Display(app);
    Module1::msgCmt(app, texts.done, "");
    return "OK";
}

std::string Read_EE(App& app, const Profile& profile) {
    auto& buffer = app.buffers.EE_Buffer;
    const std::size_t locations = eepromLocations(app);
    if (locations == 0) {
        Module1::msgCmt(app, kNoEeprom, "");
        return "--";
    }
    announceStep(app, kEeReading);
    RunState& run = app.run;
    run.boardAnds.EE_And_Hi = 0x3F;
    run.boardAnds.EE_And_Lo = 0xFF;
    const link::Outcome reply = eepromReply(app, profile, locations);
    if (!reply.ok()) {
        Module1::msgCmt(app,
                        reply.why == link::Why::NoEndMark ? link::kEepromReadNoEndMark
                                                          : link::kEepromReadShort,
                        "");
        return "NG";
    }
    takeWords(buffer, reply.bytes, locations, run.boardAnds.EE_And_Hi, run.boardAnds.EE_And_Lo);
    Module1::EEPROM_Display(app);
    Module1::msgCmt(app, kEeDone, "");
    return "OK";
}

void Read_All(App& app, const Profile& profile) {
    Module1::Control_Disable(app);
    auto& main = app.frmMain();
    main.MousePointer = forms::vbHourglass;
    main.Lbl_ID_Rev.Caption = "";
    main.Lbl_ID_Dev.Caption = "";
    if (readAreas(app, profile))
        showReadResult(app);
    app.device.values.config.CFG_Read_Flag = false;
}

} // namespace corvex::families::midrange14
