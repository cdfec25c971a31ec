// The configuration-block design's erases: program memory with the configuration words (code 14,
// which keeps the calibration word), the data EEPROM (code 15), the chip erase that runs both, and
// the extended window's EEPROM programming.
#include "families/midrange14/configblock/ConfigBlock.h"

#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "families/midrange14/Exchanges.h"
#include "families/midrange14/Programming.h"

namespace corvex::families::midrange14::configblock {

namespace {

struct EraseTexts {
    std::string_view start, noReply, done, failed;
};

constexpr EraseTexts kProgramTexts{
    "イレース..........ＦＬＡＳＨプログラムメモリー＆コンフィギュレーションワードのイレース中....."
    ".....",
    "イレース..........ＦＬＡＳＨプログラムメモリー＆コンフィギュレーションワードイレースで通信エ"
    "ラーが起きました。",
    "イレース..........ＦＬＡＳＨプログラムメモリー＆コンフィギュレーションワードのイレースしまし"
    "た。",
    "イレース..........ＦＬＡＳＨプログラムメモリー＆コンフィギュレーションワードのイレースに失敗"
    "しました。",
};
constexpr EraseTexts kEepromTexts{
    "イレース..........ＥＥＰＲＯＭデータメモリーのイレース中..........",
    "イレース..........ＥＥＰＲＯＭデータメモリーイレースで通信エラーが起きました。",
    "イレース..........ＥＥＰＲＯＭデータメモリーのイレースしました。",
    "イレース..........ＥＥＰＲＯＭデータメモリーのイレースに失敗しました。",
};

// One erase: "OK" for the board's "@", "NG" for another byte, "ER" for none within 3 s.
std::string eraseStep(App& app, const Profile& sheet, std::uint8_t code, const EraseTexts& texts) {
    Module1::msgCmt(app, texts.start, "");
    const link::Outcome reply = runExchange(app, sheet, eraseRow(sheet), {.args = {code}});
    if (reply.ok()) {
        Module1::msgCmt(app, texts.done, "");
        return "OK";
    }
    if (reply.why == link::Why::NoEndMark) {
        Module1::msgCmt(app, texts.failed, "");
        return "NG";
    }
    Module1::msgCmt(app, texts.noReply, "");
    return "ER";
}

} // namespace

std::string Erase_PGM(App& app, const Profile& sheet) {
    return eraseStep(app, sheet, sheet.erase.program, kProgramTexts);
}

std::string Erase_EE(App& app, const Profile& sheet) {
    return eraseStep(app, sheet, sheet.erase.eeprom, kEepromTexts);
}

std::string Chip_Erase(App& app, const Profile& sheet) {
    RunState& run = app.run;
    announceStep(app, kProgramTexts.start, 100);
    run.steps.PGM_Step_Result = configblock::Erase_PGM(app, sheet);
    if (run.steps.PGM_Step_Result != "OK") {
        Module1::msgCmt(app,
                        "イレース........."
                        "ＦＬＡＳＨプログラムメモリー＆コンフィグワードのイレースに失敗しました。",
                        "");
        return "NG";
    }
    announceStep(app, kEepromTexts.start, 100);
    run.steps.EE_Step_Result = configblock::Erase_EE(app, sheet);
    if (run.steps.EE_Step_Result != "OK") {
        Module1::msgCmt(
            app, "イレース.........ＥＥＰＲＯＭデータメモリーのイレースに失敗しました。", "");
        return "NG";
    }
    Module1::msgCmt(app, "イレース.........イレースしました。", "");
    return "OK";
}

void Write_EE_All(App& app, const Profile& sheet) {
    programEepromAlone(
        app, sheet,
        {.erase = Erase_EE,
         .write = [](App& a, const Profile& s) { return Write_EE(a, s, Alone::Yes); },
         .verify = Verify_EE});
}

} // namespace corvex::families::midrange14::configblock
