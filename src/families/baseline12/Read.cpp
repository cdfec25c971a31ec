#include "app/App.h"
#include "core/model/HexDigits.h"
#include "core/ops/BufferClear.h"
#include "core/ops/BufferViews.h"
#include "core/ops/SelectedDeviceChecksum.h"
#include "core/ops/StatusLine.h"
#include "device/ops/ConfigGrid.h"
#include "families/baseline12/BlankChecks.h"
#include "families/baseline12/ChipStreams.h"
#include "families/baseline12/Exchanges.h"
#include "families/baseline12/ReadVerify.h"
#include "families/baseline12/RunFrame.h"
#include "link/ops/ReadTexts.h"
#include "run/OperationLog.h"
#include "run/ReadVerdict.h"

#include <optional>
#include <vector>

namespace corvex::families::baseline12 {

namespace {

// The calibration word (program word P - 1) shown and taken into CALIB.
void showCalibration(App& app, const Profile& profile, std::uint8_t hi, std::uint8_t lo) {
    app.run.kept.Calib_Word_Hi = hi;
    app.run.kept.Calib_Word_Lo = lo;
    auto& main = app.frmMain();
    if (profile.osccalBoxes)
        main.Text_OSCCAL_Data.Text = threeDigits(static_cast<std::uint16_t>((hi & 0x0F) << 8 | lo));
    std::string digits;
    appendHexByte(digits, lo);
    app.device.values.CALIB = "movlw 0x" + digits;
    main.Text_Calib_Data.Text = digits;
}

// Takes the stream of P + 5 words into the buffers and the accumulators.
void takeStream(App& app, const Profile& profile, const std::vector<std::uint8_t>& words) {
    const std::size_t p = programSize(app);
    RunState& run = app.run;
    auto& pgm = app.buffers.PGM_Buffer;
    auto& image = app.buffers.CFG_Image;
    const bool calibrated = profile.calibration && !app.device.values.CALIB.empty();
    const std::size_t lastIndex = calibrated ? 2 * p - 1 : 2 * p + 1;
    if (calibrated)
        showCalibration(app, profile, words[2 * p], words[2 * p + 1]);
    run.boardAnds.PGM_And_Hi = 255;
    run.boardAnds.PGM_And_Lo = 255;
    for (std::size_t i = 2; i <= lastIndex; i += 2) {
        pgm[i - 2] = words[i];
        pgm[i - 1] = words[i + 1];
        run.boardAnds.PGM_And_Hi &= words[i];
        run.boardAnds.PGM_And_Lo &= words[i + 1];
    }
    pgm[2 * p - 2] = words[2 * p];
    pgm[2 * p - 1] = words[2 * p + 1];
    Module1::CFG_BufferClear(app);
    run.boardAnds.ID_And_Hi = 255;
    run.boardAnds.ID_And_Lo = 255;
    for (std::size_t k = 0; k < 8; ++k)
        image[k] = words[2 * p + 2 + k];
    for (std::size_t k = 0; k < 4; ++k) {
        run.boardAnds.ID_And_Hi &= image[2 * k];
        run.boardAnds.ID_And_Lo &= image[2 * k + 1];
    }
    image[14] = words[0];
    image[15] = words[1];
    run.boardAnds.CFG_And_Hi = 255 & words[0];
    run.boardAnds.CFG_And_Lo = 255 & words[1];
    std::string id;
    for (std::size_t k = 0; k < 4; ++k)
        id += Vb_common::Val_To_HexChar(image[2 * k + 1] & 0x0F);
    app.buffers.ID_Text = id;
    app.frmMain().Text_ID.Text = id;
    traceIdWords(app, "READ:");
    Module1::PGM_Display(app);
    Module1::CFG_ID_Display(app);
}

// The reads after the stream; false when one failed (its text is on the status line).
bool readConfigurationAndBackup(App& app, const Profile& profile) {
    announceStep(app, "コンフィギュレーションワード読み出し中..........");
    app.device.values.config.CFG_Read_Flag = true;
    const std::optional<Word12> cfg = readWord(app, configurationWord(profile.readLetters), 0);
    if (!cfg) {
        Module1::msgCmt(app, link::kConfigReadNoEndMark, "");
        return false;
    }
    app.buffers.CFG_Image[14] = cfg->hi;
    app.buffers.CFG_Image[15] = cfg->lo;
    Module1::CFG_ID_Display(app);
    if (!profile.osccalBoxes)
        return true;
    const std::optional<Word12> backup =
        readWord(app, singleWord(profile.wordReadLetters), backupPosition(app));
    if (!backup) {
        Module1::msgCmt(app, link::kProgramReadNoEndMark, "");
        return false;
    }
    app.run.kept.BackupOSC_Word_Hi = backup->hi;
    app.run.kept.BackupOSC_Word_Lo = backup->lo;
    app.frmMain().Text_BackUpOSC_Data.Text = threeDigits(backup->value());
    return true;
}

void showReadResult(App& app) {
    auto& config = app.device.values.config;
    const auto& image = app.buffers.CFG_Image;
    for (std::size_t n = 1; n <= 7; ++n)
        if (app.device.values.CONFIG_Present[n] != 0)
            config.CFG_Value[n] = (image[12 + 2 * n] & 0x0F) << 8 | image[13 + 2 * n];
    Mod_HFGrid::HFGrid_Refresh(app);
    RunState& run = app.run;
    run.boardAnds.PGM_And_Hi &= run.boardAnds.CFG_And_Hi & run.boardAnds.ID_And_Hi;
    run.boardAnds.PGM_And_Lo &= run.boardAnds.CFG_And_Lo & run.boardAnds.ID_And_Lo;
    run::showReadVerdict(app, (run.boardAnds.PGM_And_Hi << 8 | run.boardAnds.PGM_And_Lo) == 0x0FFF,
                         config.CP_Set_Flag);
    app.frmMain().LblCheckSUM.Caption = Mod_MCU::CheckSUM_Calc(app);
    run::writeEndLine(app, run::kReadEndText);
}

void readAll(App& app, const Profile& profile) {
    const auto words = readChip(app, "プログラムメモリ読み出し中..........", profile.readLetters,
                                programSize(app) + 5);
    if (!words)
        return;
    takeStream(app, profile, *words);
    if (readConfigurationAndBackup(app, profile))
        showReadResult(app);
}

} // namespace

void Read_All(App& app, const Profile& profile) {
    beginRun(app);
    auto& main = app.frmMain();
    main.Lbl_ID_Rev.Caption = "";
    main.Lbl_ID_Dev.Caption = "";
    main.Lbl_Calib_ReadWrite_Data.Text = "--";
    readAll(app, profile);
}

} // namespace corvex::families::baseline12
