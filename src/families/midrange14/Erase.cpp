#include "families/midrange14/Erase.h"

#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "families/midrange14/Exchange14.h"
#include "link/ops/DeviceExchange.h"

namespace corvex::families::midrange14 {

namespace {

// The program-memory code, also the first step that keeps the calibration words, and the
// data-EEPROM code.
constexpr std::uint8_t kProgramCode = 14;
constexpr std::uint8_t kEepromCode = 15;

constexpr std::string_view kChipText = "チップイレース(コードプロテクト解除)中.....";
constexpr std::string_view kProgramText = "Ｆｌａｓｈプログラムメモリ消去中.....";
constexpr std::string_view kEepromText = "ＥＥＰＲＯＭデータメモリ消去中.........";

// "b", "d", the code (argument 0) right after the letter's pause; 3 s for the board's "@".
constexpr link::Exchange kErase{
    .opening = kFrame,
    .letters = "bd",
    .fields = {link::Field::arg(0).pause(0)},
    .reply = link::ReplyForm::Bytes,
    .length = link::Count::fixed(1),
    .bound = link::Bound::total(std::chrono::seconds(3)),
    .endMark = true,
};

// One erase step: "OK" when the first byte of the answer is "@", "ER" for any other or none
// within the bound. The window events run after the text where the step says so.
std::string eraseStep(App& app, std::string_view text, std::uint8_t code, bool events = false) {
    Module1::msgCmt(app, text, "");
    if (events)
        app.host().DoEvents();
    const std::string result =
        link::runDeviceExchange(app, kErase, {.args = {code}}).ok() ? "OK" : "ER";
    Module1::msgCmt(app, result == "OK" ? "成功。" : "失敗。", "");
    return result;
}

// A status text, the window events, then the pause before a step of the chip erase.
void announce(App& app, std::string_view text) {
    Module1::msgCmt(app, text, "");
    app.host().DoEvents();
    app.clock().sleep(100);
}

// Whether a step of the chip erase went through; the status names the step that did not.
bool succeeded(App& app, const std::string& result, std::string_view step) {
    if (result == "OK")
        return true;
    Module1::msgCmt(app, "イレース........." + std::string(step) + "に失敗しました。", "");
    return false;
}

} // namespace

std::string Erase_Step1(App& app) {
    return eraseStep(app, kChipText, kProgramCode);
}

std::string Erase_Step2(App& app, const Profile& profile) {
    return eraseStep(app, kChipText, profile.calibrationEraseCode);
}

std::string Erase_PGM(App& app) {
    return eraseStep(app, kProgramText, kProgramCode);
}

std::string Erase_EE(App& app) {
    return eraseStep(app, kEepromText, kEepromCode, true);
}

std::string Chip_Erase(App& app, const Profile& profile) {
    RunState& run = app.run;
    Module1::msgCmt(app, kChipText, "");
    announce(app, "イレース..........プロテクト解除中（コンフィグワードイレース）..........");
    const bool keepCalibration = app.frmMain().Chk_12F_CalibData_Select.Value() == forms::vbChecked;
    const std::string first = keepCalibration ? Erase_Step1(app) : Erase_Step2(app, profile);
    if (!succeeded(app, first, "プロテクト解除（コンフィグワードイレース）"))
        return "NG";
    announce(app, "イレース..........ＦＬＡＳＨプログラムメモリーのイレース中..........");
    run.PGM_Step_Result = Erase_PGM(app);
    if (!succeeded(app, run.PGM_Step_Result, "ＦＬＡＳＨプログラムメモリーのイレース"))
        return "NG";
    announce(app, "イレース..........ＥＥＰＲＯＭデータメモリーのイレース中..........");
    run.EE_Step_Result = Erase_EE(app);
    if (!succeeded(app, run.EE_Step_Result, "ＥＥＰＲＯＭデータメモリーのイレース"))
        return "NG";
    Module1::msgCmt(app, "イレース.........イレースしました。", "");
    return "OK";
}

} // namespace corvex::families::midrange14
