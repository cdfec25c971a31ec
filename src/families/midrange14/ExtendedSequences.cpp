#include "app/App.h"
#include "core/ops/BufferViews.h"
#include "core/ops/StatusLine.h"
#include "families/midrange14/AreaWrites.h"
#include "families/midrange14/ConfigSpace.h"
#include "families/midrange14/Erase.h"
#include "families/midrange14/Programming.h"
#include "families/midrange14/Verification.h"
#include "link/ops/Mod_MCU.h"

namespace corvex::families::midrange14 {

namespace {

// The failure text of a verify or configuration step: the step, and the sheet's ending.
void failed(App& app, const Profile& profile, std::string_view step) {
    Module1::msgCmt(app, std::string(step) + std::string(profile.sequence.failed), "");
}

// The steps of program memory with the configuration space; false at the first that fails,
// with its text on the status line.
bool writeProgramAndConfig(App& app, const Profile& profile) {
    RunState& run = app.run;
    announceStep(app, "Ｆｌａｓｈプログラムメモリのプログラミング中..........");
    run.steps.PGM_Step_Result = Write_PGM(app, profile);
    if (run.steps.PGM_Step_Result != "OK") {
        Module1::msgCmt(app, "Ｆｌａｓｈプログラムメモリのプログラミングに敗しました。", "");
        return false;
    }
    announceStep(app, "Ｆｌａｓｈプログラムメモリのベリファイ中..........");
    run.steps.PGM_Result = Verify_PGM(app, profile);
    if (run.steps.PGM_Result != "OK") {
        failed(app, profile, "Ｆｌａｓｈプログラムメモリのベリファイに");
        return false;
    }
    announceStep(app, "コンフィギュレーションワードのプログラミング中..........", 200);
    run.steps.CFG_Step_Result = Write_CFG(app, profile);
    if (run.steps.CFG_Step_Result != "OK") {
        if (profile.texts.configWriteFailed.empty())
            failed(app, profile, "コンフィギュレーションワードのプログラミングに");
        else
            Module1::msgCmt(app, profile.texts.configWriteFailed, "");
        return false;
    }
    announceStep(app, "コンフィギュレーションワードのベリファイ中..........");
    run.steps.CFG_Result = Verify_CFG(app, profile);
    if (run.steps.CFG_Result != "OK") {
        failed(app, profile, "コンフィギュレーションワードのベリファイに");
        return false;
    }
    return true;
}

constexpr std::string_view kEeSequence = "プログラムデータメモリー..........";

void eeStep(App& app, std::string_view text) {
    announceStep(app, std::string(kEeSequence) + std::string(text), 50);
}

void eeStatus(App& app, std::string_view text) {
    Module1::msgCmt(app, std::string(kEeSequence) + std::string(text), "");
}

// Erase, write and verify of the data EEPROM; the status line says how it ended.
void writeEeprom(App& app, const Profile& profile, const EepromSteps& steps) {
    RunState& run = app.run;
    eeStep(app, "ＥＥＰＲＯＭデータメモリーの消去中..........");
    run.steps.EE_Step_Result = steps.erase(app, profile);
    if (run.steps.EE_Step_Result != "OK") {
        eeStatus(app, "ＥＥＰＲＯＭデータメモリーの消去に失敗しました。");
        return;
    }
    eeStep(app, "ＥＥＰＲＯＭデータメモリーのプログラミング中..........");
    run.steps.EE_Step_Result = steps.write(app, profile);
    if (run.steps.EE_Step_Result != "OK") {
        eeStatus(app, "ＥＥＰＲＯＭデータメモリーのプログラミングに失敗しました。");
        return;
    }
    eeStep(app, "ＥＥＰＲＯＭデータメモリーのベリファイ中..........");
    run.steps.EE_Result = steps.verify(app, profile);
    eeStatus(app, run.steps.EE_Result == "OK"
                      ? "ＥＥＰＲＯＭデータメモリーのプログラミングに成功しました。"
                      : "ＥＥＰＲＯＭデータメモリーのベリファイに失敗しました。");
}

} // namespace

void Write_PGM_CFG(App& app, const Profile& profile) {
    Module1::PGM_Display(app);
    if (writeProgramAndConfig(app, profile)) {
        announceStep(app, "Ｆｌａｓｈプログラムメモリ＆コンフィグレーションワード プログラム終了");
        app.frmExtend_Program().MousePointer = forms::vbDefault;
        return;
    }
    app.frmMain().Chk_12F_CalibData_Select.Value = forms::vbChecked;
}

void programEepromAlone(App& app, const Profile& profile, const EepromSteps& steps) {
    Module1::EEPROM_Display(app);
    writeEeprom(app, profile, steps);
    Mod_MCU::Com_Release(app);
    app.frmExtend_Program().MousePointer = forms::vbDefault;
}

void Write_EE_All(App& app, const Profile& profile) {
    programEepromAlone(app, profile,
                       {.erase = Erase_EE,
                        .write = Write_EE,
                        .verify = [](App& a, const Profile& p) { return Verify_EE(a, p, "OK"); }});
}

} // namespace corvex::families::midrange14
