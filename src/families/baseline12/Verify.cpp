#include "app/App.h"
#include "core/ops/BufferViews.h"
#include "core/ops/StatusLine.h"
#include "families/baseline12/BlankChecks.h"
#include "families/baseline12/ChipStreams.h"
#include "families/baseline12/Differences.h"
#include "families/baseline12/Exchanges.h"
#include "families/baseline12/ReadVerify.h"
#include "families/baseline12/RunFrame.h"
#include "link/ops/VerifyDifferences.h"
#include "run/OperationLog.h"

#include <algorithm>
#include <optional>

namespace corvex::families::baseline12 {

namespace {

void verifyReport(App& app, const Profile& profile) {
    const RunState& run = app.run;
    const std::string extra =
        "\r\n" + lastWordText(profile, programSize(app)) + run.report.Verify_Calib_Text;
    if (run.steps.CFG_Step_Result == profile.matches &&
        run.steps.PGM_Step_Result == profile.matches) {
        Module1::msgCmt(app, "ベリファイは正常終了しました。", extra);
    } else {
        Module1::msgCmt(app, "redベリファイエラーを検出しました。", extra);
        std::string prompt = "\r\nプログラムメモリ　ｏｒ　ＩＤ\t：　" + run.steps.PGM_Step_Result +
                             "　　　　　\rＣｏｎｆｉｇ.ワード \t：　" + run.steps.CFG_Step_Result;
        if (run.steps.CFG_Step_Result == profile.differs)
            prompt += "　　（0x" + run.report.Verify_CFG_Text + "）　　";
        app.host().MsgBox(prompt, forms::vbCritical, "ベリファイエラー");
    }
    for (int pause = 0; pause < 2; ++pause) {
        app.host().DoEvents();
        app.clock().sleep(100);
    }
    app.host().DoEvents();
    run::writeEndLine(app, run::kVerifyEndText);
}

} // namespace

std::string lastWordText(const Profile& profile, std::uint32_t programWords) {
    if (profile.calibration)
        return "ＰＩＣ内部のキャリブレーションアドレスのデータワード = ";
    return "リセットベクタ(0x" + threeDigits(static_cast<std::uint16_t>(programWords - 1)) +
           ")のデータワード = ";
}

void Verify_All(App& app, const Profile& profile) {
    RunState& run = app.run;
    beginRun(app);
    app.frmMain().Lbl_Calib_ReadWrite_Data.Text = "--";
    Module1::PGM_Display(app);
    Module1::EEPROM_Display(app);
    app.host().DoEvents();
    run.steps.PGM_Step_Result = profile.matches;
    const ConfigVerified cfg = Verify_CFG(app, profile);
    run.steps.CFG_Step_Result = cfg.result;
    if (cfg.answered && run.protect.CP_Status == profile.isProtected) {
        Module1::msgCmt(app, "redこのデバイスはコードプロテクトされています。", "");
        app.host().MsgBox("このデバイスはコードプロテクトされています。\r"
                          "ベリファイををスキップしました。             ",
                          forms::vbCritical, "ベリファイ");
    } else {
        run.steps.PGM_Step_Result = Verify_PGM(app, profile);
        verifyReport(app, profile);
    }
}

ConfigVerified Verify_CFG(App& app, const Profile& profile) {
    announceStep(app, "ベリファイ中..........コンフィギュレーションワード");
    const std::optional<Word12> word =
        readWord(app, configurationWord(profile.configVerifyLetters), 0);
    if (!word) {
        Module1::msgCmt(app,
                        "コンフィギュレーションワードのベリファイに失敗しました。  "
                        "終了コードを受信できませんでした。",
                        "");
        return {.result = std::string(profile.differs), .answered = false};
    }
    RunState& run = app.run;
    const auto mask = static_cast<std::uint32_t>(app.device.values.CP);
    run.protect.CP_Status = std::string(profile.notProtected);
    if ((word->value() & mask) != mask) {
        run.protect.CP_Status = std::string(profile.isProtected);
        Module1::msgCmt(app, "このデバイスはコードプロテクトされています。", "");
    }
    run.report.Verify_CFG_Text = fourDigits(word->value());
    const auto& image = app.buffers.CFG_Image;
    if (word->value() == (image[14] << 8 | image[15]))
        return {.result = std::string(profile.matches), .answered = true};
    Module1::msgCmt(app,
                    "コンフィギュレーションワードのベリファイエラー\r\n"
                    "デバイスにプログラミングされているデータ。ＣＯＮＦＩＧ：0x" +
                        run.report.Verify_CFG_Text,
                    "");
    return {.result = std::string(profile.differs), .answered = true};
}

std::string Verify_PGM(App& app, const Profile& profile) {
    const std::size_t p = programSize(app);
    const auto words = readChip(app, "ベリファイ中..........プログラムメモリー",
                                profile.readLetters, static_cast<std::uint32_t>(p + 5));
    if (!words)
        return std::string(profile.differs);
    std::string result(profile.matches);
    auto& pgm = app.buffers.PGM_Buffer;
    std::copy_n(app.buffers.CFG_Image.begin(), 8, pgm.begin() + static_cast<std::ptrdiff_t>(2 * p));
    DifferenceList differences(app);
    for (std::size_t i = 2; i <= 2 * p + 9; i += 2) {
        const auto read = static_cast<std::uint16_t>((*words)[i] << 8 | (*words)[i + 1]);
        const auto expected = static_cast<std::uint16_t>(pgm[i - 2] << 8 | pgm[i - 1]);
        const bool calibrationWord = i == 2 * p;
        if (calibrationWord)
            app.run.report.Verify_Calib_Text = "0x" + fourDigits(read);
        if (read != expected && !(calibrationWord && profile.calibration)) {
            differences.add(
                link::differenceLine(static_cast<std::uint32_t>(i / 2 - 1), expected, read));
            result = std::string(profile.differs);
        }
        if (differences.full())
            return std::string(profile.differs);
        app.run.stream.Rx_Position = static_cast<std::int32_t>(i);
    }
    return result;
}

} // namespace corvex::families::baseline12
