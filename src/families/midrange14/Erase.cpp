#include "families/midrange14/Erase.h"

#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "families/midrange14/Exchanges.h"

namespace corvex::families::midrange14 {

namespace {

constexpr std::string_view kChipText = "チップイレース(コードプロテクト解除)中.....";
constexpr std::string_view kProgramText = "Ｆｌａｓｈプログラムメモリ消去中.....";
constexpr std::string_view kEepromText = "ＥＥＰＲＯＭデータメモリ消去中.........";

// One erase step: "OK" when the first byte of the answer is "@", "ER" for any other or none
// within the bound. The window events run after the text where the step says so.
std::string eraseStep(App& app, const Profile& sheet, std::string_view text, std::uint8_t code,
                      bool events = false) {
    Module1::msgCmt(app, text, "");
    if (events)
        app.host().DoEvents();
    const std::string result =
        runExchange(app, sheet, eraseRow(sheet), {.args = {code}}).ok() ? "OK" : "ER";
    Module1::msgCmt(app, result == "OK" ? "成功。" : "失敗。", "");
    return result;
}

// The pause after the status text of a step of the chip erase.
constexpr int kStepPauseMs = 100;

// Whether a step of the chip erase went through; the status names the step that did not.
bool succeeded(App& app, const std::string& result, std::string_view step) {
    if (result == "OK")
        return true;
    Module1::msgCmt(app, "イレース........." + std::string(step) + "に失敗しました。", "");
    return false;
}

// A step of the chip erase by its role; the area steps leave their results in the run state.
std::string chipEraseStep(App& app, const Profile& profile, EraseStepRole role) {
    RunState& run = app.run;
    switch (role) {
    case EraseStepRole::Protection:
        return app.frmMain().Chk_12F_CalibData_Select.Value() == forms::vbChecked
                   ? Erase_Step1(app, profile)
                   : Erase_Step2(app, profile);
    case EraseStepRole::Program:
        return run.steps.PGM_Step_Result = Erase_PGM(app, profile);
    case EraseStepRole::Eeprom:
        return run.steps.EE_Step_Result = Erase_EE(app, profile);
    }
    return "ER";
}

} // namespace

std::string Erase_Step1(App& app, const Profile& profile) {
    return eraseStep(app, profile, kChipText, profile.erase.keepCalibration);
}

std::string Erase_Step2(App& app, const Profile& profile) {
    return eraseStep(app, profile, kChipText, profile.erase.releaseCalibration);
}

std::string Erase_PGM(App& app, const Profile& profile) {
    return eraseStep(app, profile, kProgramText, profile.erase.program);
}

std::string Erase_EE(App& app, const Profile& profile) {
    return eraseStep(app, profile, kEepromText, profile.erase.eeprom, true);
}

std::string Chip_Erase(App& app, const Profile& profile) {
    Module1::msgCmt(app, kChipText, "");
    for (const ChipEraseStep& step : profile.erase.chipErase) {
        announceStep(app, step.announce, kStepPauseMs);
        if (!succeeded(app, chipEraseStep(app, profile, step.role), step.failed))
            return "NG";
    }
    Module1::msgCmt(app, "イレース.........イレースしました。", "");
    return "OK";
}

} // namespace corvex::families::midrange14
