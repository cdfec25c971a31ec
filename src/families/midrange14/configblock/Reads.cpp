// The configuration-block design's reads: program memory, data EEPROM and the configuration space
// into the PC buffers and the panel, and the read button's run with its verdict and log line.
#include "families/midrange14/configblock/ConfigBlock.h"

#include "app/App.h"
#include "core/ops/BufferViews.h"
#include "core/ops/ControlLock.h"
#include "core/ops/SelectedDeviceChecksum.h"
#include "core/ops/StatusLine.h"
#include "device/ops/ConfigGrid.h"
#include "families/midrange14/AreaReply.h"
#include "families/midrange14/ConfigSpace.h"
#include "families/midrange14/ConfigSpaceReply.h"
#include "families/midrange14/configblock/Replies.h"
#include "link/ops/ReadTexts.h"
#include "link/ops/ReplyProgress.h"
#include "run/OperationLog.h"

#include <algorithm>

namespace corvex::families::midrange14::configblock {

namespace {

constexpr std::string_view kPgmStep =
    "リード..........ＦＬＡＳＨプログラムメモリーのリード中..........";
constexpr std::string_view kPgmFailed =
    "リード..........ＦＬＡＳＨプログラムメモリーのリードで通信エラーが起きました。";
constexpr ReplyTexts kEepromTexts{
    "リード..........ＥＥＰＲＯＭデータメモリーのリードで通信タイムアウトが起きました。",
    "リード..........ＥＥＰＲＯＭデータメモリーのリードで通信エラーが起きました。"};
constexpr ReplyTexts kConfigTexts{
    "リード..........コンフィギュレーションワードのリードで通信タイムアウトが起きました。",
    "リード..........コンフィギュレーションワードのリードで通信エラーが起きました。"};

// The end of an area read that ran alone: the extended window's lock gives the controls back
// when its button ends; the main window's pointer goes back now.
void closeAlone(App& app, Alone alone) {
    link::progressOff(app);
    if (alone == Alone::Yes)
        app.frmMain().MousePointer = forms::vbDefault;
}

std::string readArea(App& app, Alone alone, bool whole) {
    closeAlone(app, alone);
    return whole ? "OK" : "NG";
}

// Configuration words 1 and 2 of the grids are device words 7 and 8, where the device file
// lists them.
void takeConfigValues(App& app) {
    auto& values = app.device.values;
    const auto& image = app.buffers.CFG_Image;
    for (std::size_t n = 1; n <= 2; ++n)
        if (values.CONFIG_Present[n] != 0)
            values.config.CFG_Value[n] = (image[2 * n + 12] & 0x3F) << 8 | image[2 * n + 13];
}

bool readAreas(App& app, const Profile& sheet) {
    if (Device_ID_Check(app, sheet) == "NG")
        return false;
    announceStep(app, kPgmStep);
    if (Read_PGM(app, sheet, Alone::No) == "NG")
        return false;
    announceStep(app, link::kEepromReadingStep);
    if (Read_EE(app, sheet, Alone::No) == "NG")
        return false;
    announceStep(app, link::kConfigReadingStep);
    return Read_CFG(app, sheet, Alone::No) != "NG";
}

void showVerdict(App& app) {
    const RunState& run = app.run;
    const bool erased = (run.boardAnds.PGM_And_Hi << 8 | run.boardAnds.PGM_And_Lo) == 0x3FFF &&
                        run.boardAnds.EE_And_Lo == 0xFF &&
                        (run.boardAnds.CFG_And_Hi << 8 | run.boardAnds.CFG_And_Lo) == 0x3FFF;
    if (erased)
        Module1::msgCmt(app, "リード..........リード終了。　デバイスは消去されています。", "");
    else if (run.protect.CP_Status == "CP")
        Module1::msgCmt(app,
                        "redコードプロテクトされています。（または不適切なデータがコードプロテク"
                        "トビットにセットされています。）",
                        "");
    else
        Module1::msgCmt(app, "リード..........リード終了。　デバイスにコードが書き込まれています。",
                        "");
    app.frmMain().LblCheckSUM.Caption = Mod_MCU::CheckSUM_Calc(app);
    run::writeEndLine(app, run::kReadEndText);
}

} // namespace

std::string Read_PGM(App& app, const Profile& sheet, Alone alone) {
    Module1::msgCmt(app, kPgmStep, "");
    const std::size_t words = programWords(app);
    const link::Outcome reply = programReply(app, sheet, words);
    if (!reply.ok()) {
        Module1::msgCmt(app, kPgmFailed, "");
        return readArea(app, alone, false);
    }
    RunState& run = app.run;
    run.boardAnds.PGM_And_Hi = 0xFF;
    run.boardAnds.PGM_And_Lo = 0xFF;
    takeWords(app.buffers.PGM_Buffer, reply.bytes, words, run.boardAnds.PGM_And_Hi,
              run.boardAnds.PGM_And_Lo);
    Module1::PGM_Display(app);
    Module1::msgCmt(app, "リード..........ＦＬＡＳＨプログラムメモリーのリードに成功しました。",
                    "");
    return readArea(app, alone, true);
}

std::string Read_EE(App& app, const Profile& sheet, Alone alone) {
    Module1::msgCmt(app, link::kEepromReadingStep, "");
    RunState& run = app.run;
    run.boardAnds.EE_And_Hi = 0x3F;
    run.boardAnds.EE_And_Lo = 0xFF;
    const std::size_t locations = eepromLocations(app);
    const link::Outcome reply = eepromReply(app, sheet, locations);
    if (!cameWhole(app, reply, kEepromTexts))
        return readArea(app, alone, false);
    takeWords(app.buffers.EE_Buffer, reply.bytes, locations, run.boardAnds.EE_And_Hi,
              run.boardAnds.EE_And_Lo);
    Module1::EEPROM_Display(app);
    Module1::msgCmt(app, "リード..........ＥＥＰＲＯＭデータメモリーのリードに成功しました。", "");
    return readArea(app, alone, true);
}

std::string Read_CFG(App& app, const Profile& sheet, Alone alone) {
    app.device.values.config.CFG_Read_Flag = true;
    Module1::msgCmt(app, link::kConfigReadingStep, "");
    const link::Outcome reply = readConfigSpace(app, sheet);
    if (!cameWhole(app, reply, kConfigTexts))
        return readArea(app, alone, false);
    showSilicon(app, sheet, reply.bytes);
    RunState& run = app.run;
    // Words 0 to 8: ID, the two words after them, device ID, configuration, calibration.
    const std::size_t bytes = 2 * (sheet.layout.firstCalibrationWord + 1);
    std::copy_n(reply.bytes.begin(), bytes, app.buffers.CFG_Image.begin());
    run.boardAnds.CFG_And_Hi = reply.bytes[2 * kConfigWord];
    run.boardAnds.CFG_And_Lo = reply.bytes[2 * kConfigWord + 1];
    run.protect.CP_Status = "";
    if (codeProtected(reply.bytes, app.device.values.CP)) {
        run.protect.CP_Status = "CP";
        Module1::msgCmt(app, "リード..........このデバイスはコードプロテクトされています。", "");
    }
    Module1::CFG_ID_Display(app);
    takeConfigValues(app);
    Mod_HFGrid::HFGrid_Refresh(app);
    Module1::msgCmt(app, "リード..........コンフィギュレーションワードのリードが成功しました。",
                    "");
    return readArea(app, alone, true);
}

void Read_All(App& app, const Profile& sheet) {
    Module1::Control_Disable(app);
    app.frmMain().MousePointer = forms::vbHourglass;
    if (readAreas(app, sheet))
        showVerdict(app);
}

} // namespace corvex::families::midrange14::configblock
