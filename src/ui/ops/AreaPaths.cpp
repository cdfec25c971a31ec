#include "ui/ops/AreaPaths.h"

#include "app/App.h"
#include "core/model/HexDigits.h"
#include "core/ops/BufferViews.h"
#include "core/ops/StatusLine.h"
#include "device/model/PgmTypeTraits.h"
#include "device/ops/ConfigGrid.h"
#include "link/ops/CalibrationKeeping.h"
#include "link/ops/Erase.h"
#include "link/ops/MainPort.h"
#include "link/ops/MemoryRead.h"
#include "link/ops/MemoryVerify.h"
#include "link/ops/Mod_MCU.h"
#include "link/ops/SmallAreaWrites.h"
#include "run/KeptCalibrationFile.h"
#include "ui/ops/CalibrationPanel.h"
#include "ui/ops/OwnCalibrationBeforeErase.h"

#include <algorithm>
#include <optional>

namespace corvex::ui {

namespace {

using pgmtype::Key;

Key keyOf(App& app) {
    return pgmtype::keyOf(app.device.values.PGM_TYPE);
}

void status(App& app, std::string_view text) {
    Module1::msgCmt(app, text, "");
}

bool failed(const std::string& result) {
    return result == "ER" || result == "NG";
}

// One board step after a pause; false when it failed.
template <typename Procedure> bool step(App& app, int pauseMs, Procedure procedure) {
    app.clock().sleep(pauseMs);
    return !failed(link::StepResult(procedure(app)).value_or("OK"));
}

enum class EraseForm { Chip, ProgramMemory };

bool ticked(App& app) {
    return app.frmMain().Chk_12F_CalibData_Select.Value() == forms::vbChecked;
}

void showCalibration(App& app) {
    std::string digits;
    appendHexByte(digits, app.run.kept.Calib_Word_Lo);
    app.frmMain().Text_Calib_Data.Text = digits;
}

void copyImageToWork(App& app) {
    const auto& image = app.buffers.CFG_Image;
    app.run.kept.CFG_Work.assign(image.begin(), image.begin() + 16);
}

// Before the erase of a "12F6" device: the chip's calibration word and configuration block
// when the box is ticked, else the panel's values (checked first). nullopt: the erase must not
// run, the values to write back could not be had.
std::optional<CalibrationEntry> keepBeforeErase(App& app, EraseForm form) {
    const std::optional<CalibrationEntry> panel = calibrationEntry(app, true);
    if (!panel)
        return std::nullopt;
    if (!ticked(app)) {
        copyImageToWork(app);
        return panel;
    }
    if (!step(app, 100, Mod_MCU::Word_Read) || !step(app, 100, Mod_MCU::CFG_Word_Read)) {
        status(app, "redキャリブレーションデータを読み出せませんでした。　消去を中止しました。");
        return std::nullopt;
    }
    if (!ownCalibrationBeforeErase(app, "消去"))
        return std::nullopt;
    if (form == EraseForm::Chip) {
        showCalibration(app);
        app.frmMain().Text_BG.Text = std::to_string(app.run.kept.BG_Bits);
    } else {
        copyImageToWork(app);
    }
    return panel;
}

// After the erase: the calibration word and the configuration block with the band-gap bits
// written back; false when a write failed.
bool writeBackAfterErase(App& app, const CalibrationEntry& panel) {
    RunState& run = app.run;
    auto& image = app.buffers.CFG_Image;
    if (ticked(app)) {
        showCalibration(app);
    } else {
        run.kept.Calib_Word_Hi = 0x34;
        run.kept.Calib_Word_Lo = panel.calibration;
        run.kept.BG_Bits = panel.bandGap;
    }
    image[14] = static_cast<std::uint8_t>(run.kept.BG_Bits << 4u | (image[14] & 0x0F));
    app.device.values.config.CFG_Value[1] = image[14] * 256 + image[15];
    if (ticked(app))
        app.frmMain().Text_BG.Text = std::to_string(run.kept.BG_Bits);
    const bool word = step(app, 100, Mod_MCU::Word_Write);
    auto& work = run.kept.CFG_Work;
    work.resize(std::max<std::size_t>(work.size(), 16));
    for (std::size_t i = 0; i < 8; i += 2) {
        work[i] = 0x3F;
        work[i + 1] = 0xFF;
    }
    work[14] = static_cast<std::uint8_t>(run.kept.BG_Bits * 16 + 0x0F);
    work[15] = 0xFF;
    const bool block = step(app, 100, Mod_MCU::CFG_Word_Write);
    return word && block;
}

// After the chip's own values went back: the calibration word and the configuration block
// read again. The chip's kept entry goes once they are its values; false when they cannot be
// read or are not (the entry stays). What the reads put in the run's kept values is dropped.
bool heldAgain(App& app) {
    return !ticked(app) ||
           run::forgetKeptCalibrationIfHeld(app, [&]() -> std::optional<CalibrationValues> {
               RunState& run = app.run;
               const KeptAcrossErase written = run.kept;
               const bool read =
                   step(app, 100, Mod_MCU::Word_Read) && step(app, 100, Mod_MCU::CFG_Word_Read);
               const CalibrationValues readBack = ownCalibrationValues(run.kept);
               run.kept = written;
               return read ? std::optional(readBack) : std::nullopt;
           });
}

// How an erase framed by the calibration keeping ended.
enum class Erasure {
    Stopped, // before the erase: the values to write back could not be had, nothing was sent
    Failed,
    Done,
};

// An erase of a "12F6" device framed by the calibration keeping; other keys erase only.
Erasure eraseKeepingCalibration(App& app, EraseForm form, bool (*erase)(App&)) {
    if (keyOf(app) != Key::k12F6)
        return erase(app) ? Erasure::Done : Erasure::Failed;
    const std::optional<CalibrationEntry> panel = keepBeforeErase(app, form);
    if (!panel)
        return Erasure::Stopped;
    const bool erased = erase(app);
    return writeBackAfterErase(app, *panel) && erased && heldAgain(app) ? Erasure::Done
                                                                        : Erasure::Failed;
}

bool chipErase(App& app) {
    return step(app, 100, Mod_MCU::Chip_Erase);
}

bool programMemoryErase(App& app) {
    switch (keyOf(app)) {
    case Key::FLASH1:
    case Key::k12F6:
    case Key::FLASH4:
    case Key::FLASH4_9:
    case Key::FLASH8:
        return step(app, 100, Mod_MCU::Erase_PGM);
    default:
        return chipErase(app);
    }
}

void showEeprom(App& app) {
    if (pgmtype::isPic18F(app.device.values.PGM_TYPE))
        Module1::EEPROM_Display_Adr(app);
    else
        Module1::EEPROM_Display(app);
}

bool dataProgramSteps(App& app) {
    status(app, "ＥＥＰＲＯＭデータメモリの消去..........");
    const auto box = [&](const char* text, const char* title) {
        app.host().MsgBox(text, forms::vbCritical | forms::vbOKOnly, title);
        return false;
    };
    if (failed(Mod_MCU::Erase_EE(app).value_or("OK")))
        return box("ＥＥＰＲＯＭデータメモリの消去に失敗しました。",
                   "ＥＥＰＲＯＭデータメモリ消去");
    status(app, "ＥＥＰＲＯＭデータメモリのプログラミング..........");
    if (failed(Mod_MCU::Write_EE(app).value_or("OK")))
        return box("ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。",
                   "ＥＥＰＲＯＭデータメモリプログラミング");
    status(app, "ＥＥＰＲＯＭデータメモリのベリファイ中..........");
    app.clock().sleep(500);
    app.run.steps.EE_Result = Mod_MCU::Verify_EE(app);
    if (app.run.steps.EE_Result != "OK")
        return box("ＥＥＰＲＯＭデータメモリのベリファイに失敗しました。",
                   "ＥＥＰＲＯＭデータメモリベリファイ");
    return true;
}

void released(App& app) {
    Mod_MCU::Com_Release(app);
    app.frmExtend_Program().MousePointer = forms::vbDefault;
}

} // namespace

void chipErasePath(App& app) {
    status(app, "チップイレース.....");
    link::DoEvents(app);
    const Erasure chip = eraseKeepingCalibration(app, EraseForm::Chip, chipErase);
    // A stop before the erase leaves the chip whole, its data EEPROM too: nothing more goes
    // out, and the status line keeps why it stopped.
    if (chip == Erasure::Stopped)
        return;
    bool erased = chip == Erasure::Done;
    switch (keyOf(app)) {
    case Key::FLASH4_9:
    case Key::FLASH4:
    case Key::FLASH8:
        erased = step(app, 100, Mod_MCU::Erase_PGM) && erased;
        erased = step(app, 100, Mod_MCU::Erase_EE) && erased;
        break;
    case Key::FLASH2:
        break;
    default:
        erased = step(app, 100, Mod_MCU::Erase_EE) && erased;
        break;
    }
    status(app, erased ? "チップイレースしました。" : "チップイレースに失敗しました。");
}

void programMemoryErasePath(App& app) {
    const Erasure erasure =
        eraseKeepingCalibration(app, EraseForm::ProgramMemory, programMemoryErase);
    if (erasure == Erasure::Stopped)
        return;
    status(app, erasure == Erasure::Done
                    ? "プログラムメモリ、コンフィグ、ＩＤの消去しました。"
                    : "プログラムメモリ、コンフィグ、ＩＤの消去に失敗しました。");
}

void dataErasePath(App& app) {
    const link::StepResult result = Mod_MCU::Erase_EE(app);
    status(app,
           result == "OK" ? "データメモリの消去しました。" : "データメモリの消去に失敗しました。");
}

void dataProgramPath(App& app) {
    showEeprom(app);
    const bool programmed = dataProgramSteps(app);
    released(app);
    status(app, programmed ? "ＥＥＰＲＯＭデータメモリのプログラミング成功。"
                           : "ＥＥＰＲＯＭデータメモリのプログラミング失敗。");
}

void programMemoryReadPath(App& app) {
    status(app, "プログラムメモリ読み出し中..........");
    link::DoEvents(app);
    const link::StepResult program = Mod_MCU::Read_PGM(app);
    const link::StepResult configuration = Mod_MCU::Read_CFG(app);
    if (!pgmtype::isPic18F(app.device.values.PGM_TYPE)) {
        const auto& image = app.buffers.CFG_Image;
        for (std::size_t n = 1; n <= 7; ++n)
            app.device.values.config.CFG_Value[n] =
                (image[12 + 2 * n] & 0x3F) * 256 + image[13 + 2 * n];
    }
    Mod_HFGrid::HFGrid_Refresh(app);
    released(app);
    app.device.values.config.CFG_Read_Flag = false;
    status(app, program == "NG" || configuration == "NG" ? "プログラムメモリの読み出し失敗。"
                                                         : "プログラムメモリ読み出し成功。");
}

void dataReadPath(App& app) {
    status(app, "ＥＥＰＲＯＭデータメモリ読み出し中..........");
    link::DoEvents(app);
    const link::StepResult result = Mod_MCU::Read_EE(app);
    released(app);
    status(app, result == "NG" ? "ＥＥＰＲＯＭデータメモリの読み出し失敗。"
                               : "ＥＥＰＲＯＭデータメモリ読み出し成功。");
}

} // namespace corvex::ui
