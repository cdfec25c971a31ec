#include "families/baseline12/otp/Program.h"

#include "app/App.h"
#include "core/model/HexDigits.h"
#include "core/ops/BufferViews.h"
#include "core/ops/ControlLock.h"
#include "core/ops/StatusLine.h"
#include "families/baseline12/BlankChecks.h"
#include "families/baseline12/ChipStreams.h"
#include "families/baseline12/Exchanges.h"
#include "families/baseline12/ReadVerify.h"
#include "families/baseline12/otp/Blank.h"
#include "run/OverwriteQuestion.h"
#include "run/ProgrammingSummary.h"

#include <array>
#include <optional>
#include <vector>

namespace corvex::families::baseline12::otp {

namespace {

constexpr std::string_view kStreamFailed = "プログラムメモリのプログラミングに失敗しました。  ";
constexpr std::string_view kOscillatorHint =
    "\r\n念のためデバイスと書き込みのオシレータ設定を確認してください。";

std::string h4(std::uint16_t word) {
    return fourDigits(word);
}

std::uint16_t calibrationWord(const RunState& run) {
    return static_cast<std::uint16_t>(run.kept.Calib_Word_Hi << 8 | run.kept.Calib_Word_Lo);
}

// The user's calibration value: exactly two hex digits.
bool calibrationTextUsable(std::string_view text) {
    return text.size() == 2 && hexDigitValue(text[0], true) && hexDigitValue(text[1], true);
}

bool keepsChipCalibration(App& app) {
    return app.frmMain().Chk_12F_CalibData_Select.Value() == forms::vbChecked;
}

// The blank check and, for a written chip, the question: what the check found, or nullopt when
// the run stops here.
std::optional<OtpBlankFindings> blankOrConsented(App& app, const Profile& profile) {
    RunState& run = app.run;
    const OtpBlankFindings found = Blank_Sequence(app, profile);
    if (!found.cp.empty())
        run.protect.CP_Status = found.cp;
    if (found.pgm == "ER" || found.cfg == "ER")
        return std::nullopt;
    if (found.pgm == "OK" && found.cfg == "OK") {
        Module1::msgCmt(app, "ブランクチェック終了。　デバイスは消去されています。", "");
        return found;
    }
    Module1::msgCmt(app, "デバイスにコードが書き込まれています。", "");
    if (run::askOverwrite(app,
                          run.protect.CP_Status == "CP"
                              ? "書込み済みです。(コードプロテクトされています｡)"
                              : "書込み済みです。",
                          "上書きしますか？"))
        return found;
    Module1::msgCmt(app, "上書き操作をキャンセルしました。", "");
    return std::nullopt;
}

// The stream's words: the configuration word with its code-protect bits set, program words 0
// to P - 2, the calibration word and the ID words cut to their low 4 bits (also in CFG_Image).
std::vector<std::uint8_t> streamUnits(App& app) {
    const std::size_t p = programSize(app);
    auto& image = app.buffers.CFG_Image;
    auto& pgm = app.buffers.PGM_Buffer;
    const RunState& run = app.run;
    const auto head = static_cast<std::uint16_t>((image[14] << 8 | image[15]) |
                                                 static_cast<std::uint16_t>(app.device.values.CP));
    for (std::size_t k = 0; k < 4; ++k) {
        image[2 * k] = 0;
        image[2 * k + 1] &= 0x0F;
    }
    pgm[2 * p - 2] = run.kept.Calib_Word_Hi;
    pgm[2 * p - 1] = run.kept.Calib_Word_Lo;
    std::copy_n(image.begin(), 8, pgm.begin() + static_cast<std::ptrdiff_t>(2 * p));
    std::vector<std::uint8_t> units{static_cast<std::uint8_t>(head >> 8),
                                    static_cast<std::uint8_t>(head)};
    units.insert(units.end(), pgm.begin(), pgm.begin() + static_cast<std::ptrdiff_t>(2 * p + 8));
    return units;
}

// The program stream; false, with its failure text, when it stopped.
bool programStream(App& app, const Profile& profile) {
    const std::uint32_t count = programSize(app) + profile.writeCountExtra;
    const std::vector<std::uint8_t> units = streamUnits(app);
    traceIdWords(app, "PGM :");
    const link::Outcome outcome = writeChip(app, profile, units);
    if (outcome.ok()) {
        Module1::msgCmt(app, "プログラムメモリのプログラミングに成功しました。", "");
        return true;
    }
    const std::string failed(kStreamFailed);
    switch (outcome.why) {
    case link::Why::Aborted:
    case link::Why::Failed:
    case link::Why::Unexpected:
        Module1::msgCmt(app, failed + "(ABT)", "");
        break;
    case link::Why::NoEndMark:
        Module1::msgCmt(app, failed + "(EOF)", "");
        break;
    default:
        Module1::msgCmt(app, failed + (outcome.awaited >= count ? "(RXO)" : "(TMO)"),
                        kOscillatorHint);
        break;
    }
    return false;
}

// The configuration word as the user set it, code protection included; false, with the word
// the chip holds and the stop box, when the board does not close the write with "@".
bool configurationWrite(App& app, const Profile& profile) {
    announceStep(app, "コンフィギュレーションワードのプログラム中..........", 100);
    const auto& image = app.buffers.CFG_Image;
    const std::array<std::uint8_t, 2> word{image[14], image[15]};
    // The chip's word, two bytes, may come in place of the end mark: read it whole.
    link::Exchange row =
        wordStreamWrite(profile.configWriteLetters, profile.configRequestRule, kRequestBound);
    row.endPauseMs = 10;
    const link::Outcome outcome = run12(app, row, {.args = {1}, .units = word});
    if (outcome.ok()) {
        Module1::msgCmt(app, "コンフィギュレーションワードのプログラミングに成功しました。", "");
        return true;
    }
    const std::string read =
        outcome.bytes.size() >= 2
            ? h4(static_cast<std::uint16_t>(outcome.bytes[0] << 8 | outcome.bytes[1]))
            : std::string("----");
    Module1::msgCmt(app, "コンフィギュレーションワードのプログラミングに失敗しました。　　\r\n",
                    "( Read = " + read + "  Write = " +
                        h4(static_cast<std::uint16_t>(image[14] << 8 | image[15])) + " )");
    app.host().MsgBox("コンフィグレーションのプログラミングに失敗しました。", forms::vbCritical);
    return false;
}

void report(App& app, const Profile& profile) {
    // A one-time-programmable chip has no EEPROM: its result stays "--".
    static constexpr std::string_view kPassing[] = {"OK--OK"};
    const StepResults& steps = app.run.steps;
    const run::AreaLine lines[] = {
        {"プログラムメモリ　　　　", "=　 ", steps.PGM_Result},
        {"ＣＯＮＦＩＧ. ワード　　　", "= 　", steps.CFG_Result},
    };
    const std::string extra =
        "\r\n" + lastWordText(profile, programSize(app)) + app.run.report.Verify_Calib_Text;
    run::summariseProgramming(app, {.passing = kPassing, .lines = lines, .extra = extra});
    app.frmMain().LOG_data_write();
}

void programRun(App& app, const Profile& profile) {
    RunState& run = app.run;
    auto& main = app.frmMain();
    if (!keepsChipCalibration(app) && !calibrationTextUsable(main.Text_Calib_Data.Text())) {
        Module1::msgCmt(app, "redキャリブレーションデータは１６進数２桁で入力してください。", "");
        return;
    }
    announceStep(app, "ブランクチェック中..........");
    const std::optional<OtpBlankFindings> found = blankOrConsented(app, profile);
    if (!found)
        return;
    ++run.counters.Pgm_Count;
    announceStep(app, "プログラムメモリのプログラム中..........", 100);
    // Never a word held from an earlier chip: this chip's own word, as its blank check read it,
    // or from its read stream when the check of a written chip stopped before it.
    if (!found->calibrationRead && !readChipCalibration(app, profile)) {
        Module1::msgCmt(
            app, "redキャリブレーションデータを読み出せませんでした。　書込みを中止しました。", "");
        return;
    }
    main.Lbl_Calib_ReadWrite_Data.Text = "R:" + h4(calibrationWord(run)) + ",";
    if (keepsChipCalibration(app)) {
        std::string digits;
        appendHexByte(digits, run.kept.Calib_Word_Lo);
        main.Text_Calib_Data.Text = digits;
    } else {
        run.kept.Calib_Word_Hi = 0x0C;
        run.kept.Calib_Word_Lo =
            static_cast<std::uint8_t>(Vb_common::HexStr_To_Val(main.Text_Calib_Data.Text()) & 0xFF);
    }
    CFG_Word_From_Grid(app);
    if (!programStream(app, profile))
        return;
    announceStep(app, "プログラムメモリのベリファイ中..........", 100);
    run.steps.PGM_Result = Verify_PGM(app, profile);
    if (!run.report.Verify_Calib_Text.empty())
        main.Lbl_Calib_ReadWrite_Data.Text =
            main.Lbl_Calib_ReadWrite_Data.Text() + "W:" + run.report.Verify_Calib_Text.substr(2);
    if (!configurationWrite(app, profile))
        return;
    announceStep(app, "コンフィギュレーションワードのベリファイ中..........");
    run.steps.CFG_Result = Verify_CFG(app, profile).result;
    report(app, profile);
}

} // namespace

void Program_All(App& app, const Profile& profile) {
    RunState& run = app.run;
    run.counters.Time_Op_Start = app.clock().seconds();
    Module1::Control_Disable(app);
    auto& main = app.frmMain();
    main.MousePointer = forms::vbHourglass;
    Module1::PGM_Display(app);
    Module1::EEPROM_Display(app);
    main.Lbl_Calib_ReadWrite_Data.Text = "--";
    // Nothing counts as verified until a verification says so.
    run.steps.PGM_Result = "NG";
    run.steps.EE_Result = "--";
    run.steps.CFG_Result = "NG";
    run.report.Verify_Calib_Text.clear();
    programRun(app, profile);
}

void CFG_Word_From_Grid(App& app) {
    auto& grids = app.frmMain().HFGrid;
    const std::string text = grids.contains(1) ? std::string(grids[1].TextMatrix(0, 1)) : "";
    // A grid without its word shows none: the word it would show.
    const auto value = static_cast<std::uint16_t>((text.size() == 6 && text.starts_with("0x")
                                                       ? Vb_common::HexStr_To_Val(text.substr(2))
                                                       : app.device.values.config.CFG_Value[1]) &
                                                  0x0FFF);
    app.buffers.CFG_Image[14] = static_cast<std::uint8_t>(value >> 8);
    app.buffers.CFG_Image[15] = static_cast<std::uint8_t>(value);
}

} // namespace corvex::families::baseline12::otp
