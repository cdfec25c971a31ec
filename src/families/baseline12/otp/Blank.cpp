#include "families/baseline12/otp/Blank.h"

#include "app/App.h"
#include "core/ops/BufferViews.h"
#include "core/ops/StatusLine.h"
#include "families/baseline12/BlankChecks.h"
#include "families/baseline12/ChipStreams.h"
#include "families/baseline12/Exchanges.h"
#include "families/baseline12/RunFrame.h"
#include "run/OperationLog.h"

#include <optional>

namespace corvex::families::baseline12::otp {

namespace {

std::optional<Word12> programCheck(App& app, const Profile& profile, std::uint32_t count) {
    return readWord(app, singleWord(profile.blankLetters, kCheckBound), count);
}

// The program-memory part of the check: "OK", "NG" or "ER", and whether it read the chip's
// calibration word.
struct ProgramMemoryCheck {
    std::string result;
    bool calibrationRead = false;
};

ProgramMemoryCheck programMemory(App& app, const Profile& profile) {
    const std::uint32_t p = programSize(app);
    RunState& run = app.run;
    const std::optional<Word12> first = programCheck(app, profile, p);
    if (!first)
        return {"ER"};
    run.boardAnds.PGM_And_Hi = first->hi;
    run.boardAnds.PGM_And_Lo = first->lo;
    if (first->value() != kErasedWord)
        return {"NG"};
    // Up to the calibration word, then also the ID words: a blank chip answers its
    // calibration word twice.
    const std::optional<Word12> calibration = programCheck(app, profile, p + 1);
    if (!calibration)
        return {"ER"};
    run.kept.Calib_Word_Hi = calibration->hi;
    run.kept.Calib_Word_Lo = calibration->lo;
    const std::optional<Word12> withIds = programCheck(app, profile, p + 5);
    if (!withIds)
        return {"ER", true};
    return {withIds->value() == calibration->value() ? "OK" : "NG", true};
}

// One line of the report's message box.
std::string reportLine(std::string_view area, const std::string& result) {
    return std::string(area) + "\t" +
           (result == "OK" ? "：　ブランク。　　　　　　　　　　　　　"
                           : "：　消去されていません。　　　　　　　　") +
           "\r\n";
}

} // namespace

bool readChipCalibration(App& app, const Profile& profile) {
    const std::uint32_t p = programSize(app);
    // The read stream: the configuration word, program words 0 to P - 1 and the ID words, so
    // that stream word P is the last program word, the calibration word.
    const auto words = streamWords(app, profile.readLetters, p + 5);
    const std::optional<Word12> word = words ? wordAt(*words, p) : std::nullopt;
    if (!word)
        return false;
    app.run.kept.Calib_Word_Hi = word->hi;
    app.run.kept.Calib_Word_Lo = word->lo;
    return true;
}

OtpBlankFindings Blank_Sequence(App& app, const Profile& profile) {
    Module1::msgCmt(app, "ブランクチェック中..........", "");
    OtpBlankFindings found;
    Module1::PGM_Display(app);
    Module1::msgCmt(app, "ブランクチェック中..........プログラムメモリー", "");
    const ProgramMemoryCheck program = programMemory(app, profile);
    found.pgm = program.result;
    found.calibrationRead = program.calibrationRead;
    if (found.pgm == "ER")
        Module1::msgCmt(
            app, "プログラムメモリブランクチェック失敗。　　終了コードを受信できませんでした。",
            "");
    Module1::msgCmt(app, "ブランクチェック中..........コンフィグ・ＩＤワード", "");
    const std::optional<Word12> word =
        readWord(app, configurationWord(profile.configVerifyLetters), 0);
    if (!word) {
        found.cfg = "ER";
        Module1::msgCmt(app,
                        "コンフィギュレーションワードブランクチェック失敗。　　終了コードを受信で"
                        "きませんでした。",
                        "");
        return found;
    }
    const auto mask = static_cast<std::uint32_t>(app.device.values.CP);
    found.cp = "--";
    if ((word->value() & mask) != mask) {
        found.cp = "CP";
        Module1::msgCmt(app, "このデバイスはコードプロテクトされています。", "");
    }
    app.run.boardAnds.CFG_And_Hi = word->hi;
    app.run.boardAnds.CFG_And_Lo = word->lo;
    found.cfg = word->value() == kErasedWord ? "OK" : "NG";
    return found;
}

void Blank_All(App& app, const Profile& profile) {
    beginRun(app);
    app.frmMain().Lbl_Calib_ReadWrite_Data.Text = "--";
    const OtpBlankFindings found = Blank_Sequence(app, profile);
    // A written chip's check stops before the calibration word: it is taken from the chip's read
    // stream, so that the report never shows the word an earlier chip or operation left. A word
    // that cannot be read is not shown.
    const bool calibrationRead = found.calibrationRead || readChipCalibration(app, profile);
    const RunState& run = app.run;
    const std::string calibration =
        calibrationRead
            ? "\r\nキャリブレーションデータ格納アドレス(0x" +
                  fourDigits(static_cast<std::uint16_t>(programSize(app) - 1)) + ")のデータは0x" +
                  fourDigits(static_cast<std::uint16_t>(run.kept.Calib_Word_Hi << 8 |
                                                        run.kept.Calib_Word_Lo)) +
                  " です。"
            : "";
    if (found.pgm == "OK" && found.cfg == "OK") {
        Module1::msgCmt(app, "デバイスは消去されています。" + calibration, "");
    } else {
        Module1::msgCmt(app, "redデバイスは消去されてません。" + calibration, "");
        app.host().MsgBox(
            reportLine("プログラムメモリ　ｏｒ　ＩＤ", found.pgm) +
                reportLine("ＣＯＮＦＩＧ.ワード　　　　", found.cfg) +
                (found.cp == "CP" ? "このデバイスはコードプロテクトされています。" : ""),
            forms::vbExclamation, "ブランクチェック");
    }
    run::writeEndLine(app, run::kBlankEndText);
}

} // namespace corvex::families::baseline12::otp
