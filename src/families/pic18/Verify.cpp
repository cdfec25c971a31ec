#include "families/pic18/Verify.h"

#include "core/model/HexDigits.h"
#include "core/ops/BufferViews.h"
#include "core/ops/PIC18_MODULE_ControlLock.h"
#include "core/ops/PIC18_MODULE_Progress.h"
#include "core/ops/PIC18_MODULE_Views.h"
#include "core/ops/SelectedDevice.h"
#include "core/ops/StatusLine.h"
#include "families/pic18/AreaStep.h"
#include "families/pic18/CodeProtect.h"
#include "families/pic18/DeviceCheck.h"
#include "families/pic18/EepromSize.h"
#include "families/pic18/Replies.h"
#include "link/ops/DeviceExchange.h"
#include "link/ops/VerifyDifferences.h"
#include "run/OperationLog.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace corvex::families::pic18 {

namespace {

// The pause before each step of the verification.
constexpr int kStepPauseMs = 100;

// A 16-byte area of the configuration side whose reply came whole with its end mark.
std::optional<std::vector<std::uint8_t>> verifySide(App& app, const link::Exchange& row) {
    const link::Outcome reply = link::runDeviceExchange(
        app, row, {.progress = [&app](std::size_t n) {
            PIC18_MODULE::msgProgressBar(app, "ON", 0, 16, static_cast<double>(n));
        }});
    PIC18_MODULE::msgProgressBar_Off(app);
    if (!reply.ok() || !link::endsWithMark(reply.bytes, 17))
        return std::nullopt;
    return reply.bytes;
}

std::string lowDigits(const std::vector<std::uint8_t>& bytes) {
    std::string digits = "0x";
    for (std::size_t k = 0; k < 8; ++k)
        digits.push_back(hexDigitChar(bytes[k]));
    return digits;
}

struct Protected {
    std::string_view status;
    std::string_view box;
};

Protected protectedTexts(std::string_view state, std::string_view programProtected) {
    if (state == "P-")
        return {programProtected, "プログラムメモリがコードプロテクトされています。"};
    if (state == "-D")
        return {"redベリファイ..........ＥＥＰＲＯＭデータメモリがコードプロテクトされています。",
                "ＥＥＰＲＯＭデータメモリがコードプロテクトされています。"};
    return {"redベリファイ..........プログラム＆ＥＥＰＲＯＭデータ "
            "メモリがコードプロテクトされています。",
            "プログラム＆ＥＥＰＲＯＭデータ メモリがコードプロテクトされています。"};
}

// The verification proper, after the device check; nullopt when it stopped at a protected
// chip.
std::optional<ConfigVerify> verifyAreas(App& app, const Profile& profile) {
    auto& run = app.run;
    const std::optional<ConfigVerify> config = verifyConfigFirst(
        app, profile,
        "redベリファイ..........ＦＬＡＳＨコードメモリーがコードプロテクトされています。");
    if (!config)
        return std::nullopt;
    static constexpr AreaStep kVerifies[] = {
        {Area::Program, "ベリファイ..........ＦＬＡＳＨコードメモリーのベリファイ中..........",
         Verify_PGM, &StepResults::PGM_Result},
        {Area::Eeprom, "ベリファイ..........ＥＥＰＲＯＭデータメモリーのベリファイ中..........",
         Verify_EE, &StepResults::EE_Result},
    };
    // A data EEPROM that is code-protected reads as zeros: not a difference.
    const bool eepromProtected = run.protect.CP_Status == "-D";
    for (const AreaStep& step : kVerifies) {
        const bool lacked = !profile.has(step.area);
        if (lacked)
            pausedInPlaceOfStep(app, profile, kStepPauseMs);
        if (lacked || (step.area == Area::Eeprom && eepromProtected)) {
            run.steps.*step.result = "OK";
            continue;
        }
        announceStep(app, step.text, kStepPauseMs);
        run.steps.*step.result = step.run(app, profile);
    }
    return config;
}

} // namespace

std::optional<ConfigVerify> verifyConfigFirst(App& app, const Profile& profile,
                                              std::string_view programProtected) {
    auto& run = app.run;
    run.steps.PGM_Result = run.steps.EE_Result = run.steps.CFG_Result = "";
    announceStep(app, "ベリファイ..........コンフィギュレーションワードのベリファイ中..........",
                 kStepPauseMs);
    // A state left by an earlier operation says nothing about this chip.
    run.protect.CP_Status = "--";
    const ConfigVerify config = Verify_CFG(app, profile);
    run.steps.CFG_Result = config.result;
    if (run.protect.CP_Status == "--" ||
        (run.protect.CP_Status == "-D" && !profile.protectedEepromStopsVerify))
        return config;
    const Protected texts = protectedTexts(run.protect.CP_Status, programProtected);
    Module1::msgCmt(app, texts.status);
    app.host().MsgBox(std::string(texts.box) + "\rベリファイををスキップしました。             ",
                      forms::vbOKOnly | forms::vbCritical, "ベリファイ");
    return std::nullopt;
}

void verifyEnds(App& app, const std::string& report) {
    auto& steps = app.run.steps;
    steps.Result_List = steps.PGM_Result + steps.EE_Result + steps.CFG_Result;
    if (steps.Result_List == "OKOKOK") {
        Module1::msgCmt(app, "ベリファイは正常終了しました。");
    } else {
        Module1::msgCmt(app, "redベリファイエラーを検出しました。");
        app.host().MsgBox(report, forms::vbOKOnly | forms::vbCritical, "ベリファイエラー");
    }
    app.host().DoEvents();
    app.clock().sleep(200);
    app.host().DoEvents();
    run::writeEndLine(app, run::kVerifyEndText);
}

bool configWordMatches(std::int32_t expected, std::int32_t read, std::int32_t mask) {
    return (expected & mask) == (read & mask);
}

std::string Verify_PGM(App& app, const Profile& profile) {
    Module1::msgCmt(app, "ベリファイ..........ＦＬＡＳＨコードメモリーのベリファイ中..........");
    app.host().DoEvents();
    const std::size_t words = std::clamp<std::size_t>(
        static_cast<std::size_t>(std::max(app.buffers.LastAddressOfUserCodeForPIC18_Word, 0)), 0,
        programWords(bufferDevice(app)));
    // One word more is asked for than is compared.
    const link::Outcome reply =
        programReply(app, profile, static_cast<std::uint32_t>(2 * (words + 1)),
                     static_cast<std::uint32_t>(2 * words), 2.0 * (static_cast<double>(words) + 1));
    bool differs = !reply.ok();
    if (reply.ok()) {
        const auto& image = app.buffers.PGM_Buffer;
        link::ProgramDifferences differences(app, link::NoteBreaks::TwoAfter);
        // Every word is compared, the last included; the note follows the 101st line also
        // when that line is the last word's.
        for (std::size_t w = 0; w < words; ++w) {
            const auto expected = static_cast<std::uint32_t>(image[2 * w] << 8 | image[2 * w + 1]);
            const auto read =
                static_cast<std::uint32_t>(reply.bytes[2 * w + 1] << 8 | reply.bytes[2 * w]);
            if (expected != read)
                differences.add(static_cast<std::uint32_t>(w), expected, read);
            if (differences.full())
                break;
        }
        differs = differences.any();
    }
    PIC18_MODULE::msgProgressBar_Off(app);
    if (differs) {
        Module1::msgCmt(app, "プログラムメモリ ベリファイエラー。");
        return "NG";
    }
    Module1::msgCmt(app, "プログラムメモリ ベリファイ完了。");
    Module1::PGM_Display(app);
    return "OK";
}

std::string Verify_EE(App& app, const Profile& profile) {
    const std::size_t count = static_cast<std::size_t>(
        std::clamp<std::int32_t>(app.buffers.LastAddressOfUserDataForPIC18_Byte, 0,
                                 static_cast<std::int32_t>(wholeEeprom(app))));
    return verifyEeprom(app, profile, count);
}

std::string verifyEeprom(App& app, const Profile& profile, std::size_t count) {
    const link::Outcome reply = eepromReply(app, profile, count);
    if (!reply.ok()) {
        Module1::msgCmt(
            app, reply.why == link::Why::NoEndMark
                     ? "ＥＥＰＲＯＭデータメモリの ベリファイエラー。  "
                       "終了コードを受信できませんでした。"
                     : "ＥＥＰＲＯＭデータメモリの ベリファイエラー。  読み出しデータ不足。");
        return "NG";
    }
    std::string result = "OK";
    auto& view = app.frmMain().rText_EepromMem;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t expected = app.buffers.EE_Buffer[i];
        if (reply.bytes[i] == expected)
            continue;
        view.SelText =
            link::differenceLine(static_cast<std::uint32_t>(i), expected, reply.bytes[i], 2);
        result = "NG";
    }
    Module1::msgCmt(app, result == "OK" ? "ＥＥＰＲＯＭデータメモリの ベリファイ成功。"
                                        : "ＥＥＰＲＯＭデータメモリの ベリファイエラー。");
    return result;
}

ConfigVerify Verify_CFG(App& app, const Profile& profile) {
    auto& run = app.run;
    ConfigVerify found{.result = "OK"};
    // Marks of an earlier check say nothing about this chip.
    run.report.CFG_Verify_Marks = "";
    const auto id = verifySide(app, profile.exchanges.idRead);
    found.ID_Verify_Result = "OK";
    if (!id) {
        Module1::msgCmt(
            app, "ＩＤワードのベリファイに失敗しました。  終了コードを受信できませんでした。");
        found.result = "NG";
        found.ID_Verify_Result = " ERROR";
        return found;
    }
    for (std::size_t k = 0; k < 8; ++k)
        if (((*id)[k] & 0x0F) != (app.buffers.ID_Buffer[k] & 0x0F)) {
            Module1::msgCmt(app, "ＩＤワードのベリファイエラー");
            found.result = "NG";
        }
    if (found.result == "NG")
        found.ID_Verify_Result = lowDigits(*id);
    const auto config = verifySide(app, profile.exchanges.configRead);
    found.CFG_Verify_Result = "OK";
    if (!config) {
        Module1::msgCmt(app, "コンフィギュレーションワードのベリファイに失敗しました。  "
                             "終了コードを受信できませんでした。");
        found.result = "NG";
        return found;
    }
    const auto& words = app.device.values.config;
    std::string marks;
    for (std::size_t n = 1; n <= 7; ++n) {
        const std::int32_t read = (*config)[2 * n - 1] << 8 | (*config)[2 * n - 2];
        // The bits the sheet leaves out take no part; CFG_Value keeps them.
        const bool matches =
            configWordMatches(words.CFG_Value[n], read,
                              words.CFG_Mask[n] & ~std::int32_t{profile.configVerifyIgnored[n]});
        marks += matches ? "o" : "x";
        if (!matches)
            found.CFG_Verify_Result = "NG";
    }
    run.report.CFG_Verify_Marks = marks;
    if (found.ID_Verify_Result != "OK" || found.CFG_Verify_Result != "OK") {
        Module1::msgCmt(app, "コンフィギュレーションワードのベリファイエラー");
        found.result = "NG";
    }
    const std::int32_t word5 = (*config)[9] << 8 | (*config)[8];
    run.protect.CP_Status = readRuleState(word5, app.device.values.CP_MASK_CF5);
    if (const std::string_view protection = protectionText(run.protect.CP_Status);
        !protection.empty() && profile.cpMessages == CpMessages::Shown)
        Module1::msgCmt(app, protection);
    return found;
}

std::string verifyReport(const Profile& profile, std::string_view pgm, std::string_view ee,
                         std::string_view cfg, std::string_view marks, std::string_view id) {
    static constexpr AreaTexts kLabels{"プログラムコードメモリー　　",
                                       "ＥＥＰＲＯＭデータメモリー　",
                                       "コンフィグレーション･ＩＤ 　"};
    const auto line = [](Area, std::string_view label, std::string_view result) {
        return std::string(label) + "\t：　" + std::string(result) + "　　　　　　　　\r";
    };
    return "\r\n" + areaLines(profile, kLabels, {pgm, ee, cfg}, line) + "（Ｃｏｎｆｉｇ　： [" +
           std::string(marks) + "]　，　ＩＤ　： " + std::string(id) + "）　　";
}

void Verify_All(App& app, const Profile& profile) {
    auto& run = app.run;
    auto& main = app.frmMain();
    PIC18_MODULE::Control_Disable(app);
    main.MousePointer = 11;
    Module1::PGM_Display(app);
    if (profile.has(Area::Eeprom) && profile.verifyRedrawsEepromView)
        PIC18_MODULE::EEPROM_Display(app);
    run.steps.CFG_Step_Result = Device_ID_Check(app, profile);
    const auto config = run.steps.CFG_Step_Result != "NG" ? verifyAreas(app, profile)
                                                          : std::optional<ConfigVerify>{};
    if (config)
        verifyEnds(app, verifyReport(profile, run.steps.PGM_Result, run.steps.EE_Result,
                                     run.steps.CFG_Result, run.report.CFG_Verify_Marks,
                                     config->ID_Verify_Result));
}

} // namespace corvex::families::pic18
