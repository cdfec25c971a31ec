// The configuration-block design's verification: program memory and data EEPROM read back and
// compared with the PC buffers, the ID digits and the configuration word with CFG_Image, and the
// verify button's run with its boxes and log line.
#include "families/midrange14/configblock/ConfigBlock.h"

#include "app/App.h"
#include "core/model/HexDigits.h"
#include "core/ops/BufferViews.h"
#include "core/ops/ControlLock.h"
#include "core/ops/StatusLine.h"
#include "families/midrange14/AreaReply.h"
#include "families/midrange14/ConfigSpace.h"
#include "families/midrange14/ConfigSpaceReply.h"
#include "families/midrange14/Exchanges.h"
#include "families/midrange14/configblock/Replies.h"
#include "link/ops/VerifyDifferences.h"
#include "run/OperationLog.h"

namespace corvex::families::midrange14::configblock {

namespace {

constexpr ReplyTexts kProgramTexts{
    "ベリファイ..........ＦＬＡＳＨプログラムメモリーのベリファイで通信エラーが起きました。",
    "ベリファイ..........ＦＬＡＳＨプログラムメモリーのベリファイでエラーが起きました。"};
constexpr std::string_view kEepromFailed =
    "ベリファイ..........ＥＥＰＲＯＭデータメモリーのベリファイでエラーが起きました。";
constexpr std::string_view kConfigFailed =
    "ベリファイ..........コンフィギュレーションワードのベリファイで通信エラーが起きました。";

// A reply that came whole apart from its end mark: every data byte is there to compare.
bool dataWhole(const link::Outcome& reply) {
    return reply.ok() || reply.why == link::Why::NoEndMark;
}

// The differences of the ID words' low four bits and of the configuration word's two bytes.
int configDifferences(std::span<const std::uint8_t> reply, std::span<const std::uint8_t> image) {
    int differences = 0;
    for (std::size_t k = 0; k < kIdWords; ++k)
        if ((reply[2 * k + 1] & 0x0F) != (image[2 * k + 1] & 0x0F))
            ++differences;
    for (const std::size_t i : {2 * kConfigWord, 2 * kConfigWord + 1})
        if (reply[i] != image[i])
            ++differences;
    return differences;
}

std::string areaLine(std::string_view label, const std::string& result) {
    return std::string(label) + "\t：　" + result + "　　　　　　　　\r";
}

void errorBox(App& app) {
    const RunState& run = app.run;
    const std::string box =
        "\r\n" + areaLine("ＦＬＡＳＨプログラムメモリー", run.steps.PGM_Result) +
        areaLine("ＥＥＰＲＯＭデータメモリー　", run.steps.EE_Result) +
        areaLine("コンフィグレーションワード　", run.steps.CFG_Result) + "（Ｃｏｎｆｉｇ　：　0x" +
        run.report.Verify_CFG_Text + "　，　ＩＤ　：　0x" + run.report.Verify_ID_Text + "）　　";
    app.host().MsgBox(box, forms::vbCritical | forms::vbOKOnly, "ベリファイエラー");
}

// The areas after the device check; false for a code-protected chip, whose program memory
// and EEPROM are not read.
bool verifyAreas(App& app, const Profile& sheet) {
    RunState& run = app.run;
    run.steps.PGM_Result = run.steps.EE_Result = run.steps.CFG_Result = "";
    announceStep(app, "ベリファイ..........コンフィギュレーションワードのベリファイ中..........");
    run.steps.CFG_Result = configblock::Verify_CFG(app, sheet);
    if (run.protect.CP_Status == "CP") {
        Module1::msgCmt(app, "redベリファイ..........このデバイスはコードプロテクトされています。",
                        "");
        app.host().MsgBox("このデバイスはコードプロテクトされています。\rベリファイををスキップしま"
                          "した。             ",
                          forms::vbCritical | forms::vbOKOnly, "ベリファイ");
        return false;
    }
    announceStep(app, "ベリファイ..........ＦＬＡＳＨプログラムメモリーのベリファイ中..........");
    run.steps.PGM_Result = configblock::Verify_PGM(app, sheet);
    announceStep(app, "ベリファイ..........ＥＥＰＲＯＭデータメモリーのベリファイ中..........");
    run.steps.EE_Result = configblock::Verify_EE(app, sheet);
    return true;
}

} // namespace

std::string Verify_PGM(App& app, const Profile& sheet) {
    announceStep(app, "ベリファイ..........ＦＬＡＳＨプログラムメモリーのベリファイ中..........");
    const std::size_t words = programWords(app);
    const link::Outcome reply = programReply(app, sheet, words);
    if (!dataWhole(reply)) {
        cameWhole(app, reply, kProgramTexts);
        return "NG";
    }
    const auto& buffer = app.buffers.PGM_Buffer;
    link::ProgramDifferences differences(
        app, link::NoteBreaks::TwoAfter,
        "ベリファイ..........ＦＬＡＳＨプログラムメモリーのベリファイででエラーが起きました。");
    for (std::size_t i = 0; i < 2 * words; i += 2) {
        const unsigned read = wordAt(reply.bytes, i / 2);
        const unsigned expected = wordAt(buffer, i / 2);
        if (read != expected)
            differences.add(static_cast<std::uint32_t>(i / 2), expected, read);
        if (differences.full())
            return "NG";
        app.run.stream.Rx_Position = static_cast<std::int32_t>(i);
    }
    if (differences.any())
        return "NG";
    // A reply that matched but lacks its end mark is no pass.
    if (!cameWhole(app, reply, kProgramTexts))
        return "NG";
    Module1::msgCmt(
        app, "ベリファイ..........ＦＬＡＳＨプログラムメモリーのベリファイに成功しました。", "");
    return "OK";
}

std::string Verify_EE(App& app, const Profile& sheet) {
    announceStep(app, "ベリファイ..........ＥＥＰＲＯＭデータメモリーのベリファイ中..........");
    const std::size_t locations = eepromLocations(app);
    const link::Outcome reply = eepromReply(app, sheet, locations);
    if (!dataWhole(reply)) {
        Module1::msgCmt(app, kEepromFailed, "");
        return "NG";
    }
    if (link::listEepromDifferences(app, reply.bytes, locations))
        return "NG";
    if (!reply.ok()) {
        Module1::msgCmt(app, kEepromFailed, "");
        return "NG";
    }
    Module1::msgCmt(
        app, "ベリファイ..........ＥＥＰＲＯＭデータメモリーのベリファイが成功しました。", "");
    return "OK";
}

std::string Verify_CFG(App& app, const Profile& sheet) {
    announceStep(app, "ベリファイ..........コンフィギュレーションワードの中..........");
    // The ID words and the configuration word: "@" after their 16 bytes, then the end mark.
    const link::Outcome reply = runExchange(
        app, sheet,
        configSpaceRead(sheet, sheet.layout.wordsCompared.keep, link::AckPolicy::onceAt(16)));
    RunState& run = app.run;
    // The state tells this chip only: a reply that did not come leaves it unprotected, never
    // what an earlier operation found.
    run.protect.CP_Status = "--";
    if (dataWhole(reply)) {
        if (codeProtected(reply.bytes, app.device.values.CP)) {
            run.protect.CP_Status = "CP";
            Module1::msgCmt(app, "ベリファイ..........このデバイスはコードプロテクトされています。",
                            "");
        }
    }
    if (!reply.ok()) {
        Module1::msgCmt(app, kConfigFailed, "");
        return "NG";
    }
    std::string id;
    for (std::size_t k = 0; k < kIdWords; ++k)
        id.push_back(hexDigitChar(reply.bytes[2 * k + 1]));
    std::string config;
    appendHexByte(config, reply.bytes[2 * kConfigWord]);
    appendHexByte(config, reply.bytes[2 * kConfigWord + 1]);
    run.report.Verify_ID_Text = id;
    run.report.Verify_CFG_Text = config;
    if (configDifferences(reply.bytes, app.buffers.CFG_Image) == 0) {
        Module1::msgCmt(
            app, "ベリファイ..........コンフィギュレーションワードのベリファイが成功しました。",
            "");
        return "OK";
    }
    Module1::msgCmt(
        app, "ベリファイ..........コンフィギュレーションワードのベリファイでエラーが起きました。",
        "");
    return "NG";
}

void Verify_All(App& app, const Profile& sheet) {
    Module1::Control_Disable(app);
    app.frmMain().MousePointer = forms::vbHourglass;
    Module1::PGM_Display(app);
    Module1::EEPROM_Display(app);
    RunState& run = app.run;
    run.steps.CFG_Step_Result = Device_ID_Check(app, sheet);
    if (run.steps.CFG_Step_Result != "NG" && verifyAreas(app, sheet)) {
        if (run.steps.PGM_Result + run.steps.EE_Result + run.steps.CFG_Result == "OKOKOK") {
            Module1::msgCmt(app, "ベリファイは正常終了しました。", "");
        } else {
            Module1::msgCmt(app, "redベリファイエラーを検出しました。", "");
            errorBox(app);
        }
        app.host().DoEvents();
        app.clock().sleep(200);
        app.host().DoEvents();
        run::writeEndLine(app, run::kVerifyEndText);
    }
}

} // namespace corvex::families::midrange14::configblock
