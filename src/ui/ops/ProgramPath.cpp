// The programming run of a device without a family module: socket check, the calibration
// words kept from the chip, blank check with the overwrite question, erase, program memory,
// EEPROM, their verification, the configuration words, the counted result and its log line.
#include "app/App.h"
#include "core/model/HexDigits.h"
#include "core/ops/ControlLock.h"
#include "core/ops/StatusLine.h"
#include "device/model/PgmTypeTraits.h"
#include "link/ops/BlankChecks.h"
#include "link/ops/CalibrationKeeping.h"
#include "link/ops/ConfigVerify.h"
#include "link/ops/Erase.h"
#include "link/ops/MainPort.h"
#include "link/ops/MemoryVerify.h"
#include "link/ops/Mod_MCU.h"
#include "link/ops/ProgramWrite.h"
#include "link/ops/SmallAreaWrites.h"
#include "link/ops/SocketCheck.h"
#include "run/OperationKeyGroups.h"
#include "run/OverwriteQuestion.h"
#include "run/ProgrammingJudgement.h"
#include "ui/ops/CalibrationPanel.h"
#include "ui/ops/OwnCalibrationBeforeErase.h"
#include "ui/ops/OwnPaths.h"

namespace corvex::ui {

namespace {

using pgmtype::Key;

void status(App& app, std::string_view text) {
    Module1::msgCmt(app, text, "");
}

void statusAndYield(App& app, std::string_view text) {
    status(app, text);
    link::DoEvents(app);
}

void stopBox(App& app, std::string_view text, std::string_view title) {
    app.host().MsgBox(std::string(text), forms::vbCritical | forms::vbOKOnly, std::string(title));
}

// The chip's calibration word and band-gap bits, read before the erase loses them. False when
// a read failed: nothing may be erased or written then.
bool readCalibration(App& app, Key key) {
    if (key != Key::k12F6 && key != Key::k12C6)
        return true;
    const link::StepResult word = Mod_MCU::Word_Read(app);
    const std::string configuration = key == Key::k12F6 ? Mod_MCU::CFG_Word_Read(app) : "OK";
    if (word == "OK" && configuration == "OK")
        return true;
    status(app,
           "redキャリブレーションデータを読み出せませんでした。　プログラミングを中止しました。");
    return false;
}

// Blank check with the overwrite question; false when the run stops.
bool blankOrConfirmed(App& app) {
    status(app, "ブランクチェック中..........");
    const std::string program = Mod_MCU::Blank_PGM(app).value_or("--");
    if (program == "ER")
        return false;
    const std::string eeprom = Mod_MCU::Blank_EE(app).value_or("--");
    if (eeprom == "ER")
        return false;
    const link::ConfigCheck configuration = Mod_MCU::Blank_CFG(app);
    if (configuration.result == "ER")
        return false;
    const std::string summary = program + eeprom + configuration.result.value_or("--");
    if (summary == "OK--OK" || summary == "OKOKOK") {
        status(app, "ブランクチェック終了。　デバイスは消去されています。");
        return true;
    }
    return run::overwriteConfirmed(app, configuration.protection == "CP");
}

// The last program word and, for "12F6", the band-gap bits of configuration word 1: the
// chip's own values (or those that replace erased ones) or the panel's. Returns the chip's
// word as read, four hex digits.
std::string placeCalibration(App& app, Key key, const CalibrationEntry& panel,
                             const std::string& read) {
    auto& main = app.frmMain();
    RunState& run = app.run;
    main.Lbl_Calib_ReadWrite_Data.Text = "R:" + read + ",";
    const bool chipValues = main.Chk_12F_CalibData_Select.Value() == forms::vbChecked;
    if (chipValues) {
        std::string digits;
        appendHexByte(digits, run.kept.Calib_Word_Lo);
        main.Text_Calib_Data.Text = digits;
    } else {
        run.kept.Calib_Word_Hi = key == Key::k12C5 || key == Key::k10F2 ? 0x0C : 0x34;
        run.kept.Calib_Word_Lo = panel.calibration;
    }
    auto& pgm = app.buffers.PGM_Buffer;
    const auto last = static_cast<std::size_t>(app.device.values.PGM_SIZE_WORD) * 2;
    if (last >= 2 && last <= pgm.size()) {
        pgm[last - 2] = run.kept.Calib_Word_Hi;
        pgm[last - 1] = run.kept.Calib_Word_Lo;
    }
    if (key != Key::k12F6)
        return read;
    if (!chipValues)
        run.kept.BG_Bits = panel.bandGap;
    auto& image = app.buffers.CFG_Image;
    image[14] = static_cast<std::uint8_t>(run.kept.BG_Bits << 4u | (image[14] & 0x0F));
    app.device.values.config.CFG_Value[1] = image[14] * 256 + image[15];
    if (chipValues)
        main.Text_BG.Text = std::to_string(run.kept.BG_Bits);
    return read;
}

// The calibration word as the program-memory verify read it back; empty when the reply does
// not hold it.
std::string calibrationReadBack(App& app, Key key) {
    const auto& reply = app.link.Rx_Buffer;
    const std::int64_t at = app.run.stream.Rx_Position;
    std::int64_t high = 0;
    switch (key) {
    case Key::k12C5:
        high = at - 8;
        break;
    case Key::k12C6:
        high = at;
        break;
    case Key::k12F6:
        high = at + 2;
        break;
    default:
        return {};
    }
    if (high < 0 || high + 1 >= static_cast<std::int64_t>(reply.size()))
        return {};
    const auto h = static_cast<std::size_t>(high);
    return hex4Digits(reply[h] * 256u + reply[h + 1]);
}

// Configuration correction, write and verify; false when the run stops.
bool programConfiguration(App& app, const run::OperationKeyTraits& traits) {
    RunState& run = app.run;
    if (traits.correctsConfiguration) {
        statusAndYield(app, "コンフィグレーションの修正データ修得中..........");
        run.steps.Op_Result = Mod_MCU::CFG_Modify(app);
        if (run.steps.Op_Result != "OK") {
            stopBox(app, "コンフィグレーションの修正データ修得に失敗しました。", "");
            return false;
        }
    }
    statusAndYield(app, "コンフィギュレーションワード プログラミング中..........");
    app.clock().sleep(200);
    run.steps.Op_Result = Mod_MCU::Write_CFG(app).value_or(run.steps.Op_Result);
    if (run.steps.Op_Result != "OK") {
        stopBox(app, "コンフィグレーションのプログラミングに失敗しました。", "");
        return false;
    }
    status(app, "コンフィギュレーションワードのベリファイ中..........");
    run.steps.CFG_Result = Mod_MCU::Verify_CFG_Word(app).result.value_or(run.steps.CFG_Result);
    return true;
}

} // namespace

void programPath(App& app) {
    auto& main = app.frmMain();
    RunState& run = app.run;
    const Key key = pgmtype::keyOf(app.device.values.PGM_TYPE);
    const run::OperationKeyTraits& traits = run::operationTraitsOf(app.device.values.PGM_TYPE);
    const bool calibrated = traits.keepsCalibration;
    // The panel's values are checked before anything reaches the chip.
    const std::optional<CalibrationEntry> panel =
        calibrated ? calibrationEntry(app, key == Key::k12F6) : CalibrationEntry{};
    if (!panel)
        return;
    Module1::Control_Disable(app);
    main.MousePointer = forms::vbHourglass;
    showPcBuffers(app);
    run.steps.PGM_Result = run.steps.EE_Result = run.steps.CFG_Result = "OK";
    run.steps.Op_Result = Mod_MCU::Socket_Check(app);
    if (run.steps.Op_Result == "NG")
        return;
    app.clock().sleep(300);
    if (!readCalibration(app, key))
        return;
    if (!(main.mnuBlankSkip.Enabled() && main.mnuBlankSkip.Checked()) && !blankOrConfirmed(app))
        return;
    const std::string read = hex4Digits(run.kept.Calib_Word_Hi * 256u + run.kept.Calib_Word_Lo);
    if (calibrated && traits.erasedFirst && !ownCalibrationBeforeErase(app, "プログラミング"))
        return;
    app.clock().sleep(200);
    if (traits.erasedFirst) {
        status(app, "チップイレース中..........");
        run.steps.Op_Result = Mod_MCU::Chip_Erase(app);
        if (run.steps.Op_Result != "OK") {
            status(app, "チップイレース失敗。");
            Mod_MCU::Com_Release(app);
            return;
        }
    }
    ++run.counters.Pgm_Count;
    statusAndYield(app, "プログラムメモリのプログラミング中..........");
    app.clock().sleep(100);
    main.Lbl_Calib_ReadWrite_Data.Text = "";
    std::string calibration = calibrated ? placeCalibration(app, key, *panel, read) : std::string();
    statusAndYield(app, "プログラムメモリのプログラミング中..........");
    app.clock().sleep(200);
    run.steps.Op_Result = Mod_MCU::Write_PGM(app).value_or(run.steps.Op_Result);
    if (run.steps.Op_Result == "NG" || run.steps.Op_Result == "ER") {
        Mod_MCU::Com_Release(app);
        stopBox(app, "プログラムメモリのプログラミングに失敗しました。",
                "プログラムメモリプログラミング");
        return;
    }
    if (!run.control.Ext_PGM_Flag) {
        statusAndYield(app, "ＥＥＰＲＯＭデータメモリのプログラミング..........");
        run.steps.Op_Result = Mod_MCU::Write_EE(app).value_or(run.steps.Op_Result);
        if (run.steps.Op_Result == "NG" || run.steps.Op_Result == "ER") {
            stopBox(app, "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。",
                    "ＥＥＰＲＯＭデータメモリプログラミング");
            return;
        }
    }
    statusAndYield(app, "プログラムメモリのベリファイ中..........");
    app.clock().sleep(200);
    run.steps.PGM_Result = Mod_MCU::Verify_PGM(app).value_or(run.steps.PGM_Result);
    if (const std::string written = calibrationReadBack(app, key); !written.empty())
        calibration = written;
    main.Lbl_Calib_ReadWrite_Data.Text = main.Lbl_Calib_ReadWrite_Data.Text() + "W:" + calibration;
    if (!run.control.Ext_PGM_Flag) {
        statusAndYield(app, "ＥＥＰＲＯＭデータメモリのベリファイ中..........");
        run.steps.EE_Result = Mod_MCU::Verify_EE(app);
    }
    if (!(run.control.Ext_PGM_Flag && !run.control.Ext_CFG_Flag) &&
        !programConfiguration(app, traits))
        return;
    run::judgeProgramming(app);
}

} // namespace corvex::ui
