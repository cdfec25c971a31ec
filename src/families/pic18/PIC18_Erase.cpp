#include "families/pic18/PIC18_Erase.h"

#include "core/ops/StatusLine.h"
#include "families/pic18/PIC18_Exchanges.h"
#include "link/ops/DeviceExchange.h"

#include <string>

namespace corvex::pic18 {

namespace {

enum class Erased { Done, Refused, NoReply };

std::uint32_t value1(const EraseCode& code) {
    return static_cast<std::uint32_t>(code._1U << 16 | code._1H << 8 | code._1L);
}

std::uint32_t value2(const EraseCode& code) {
    return static_cast<std::uint32_t>(code._2U << 16 | code._2H << 8 | code._2L);
}

Erased erase(App& app, const EraseCode& code) {
    const link::Outcome reply =
        link::runDeviceExchange(app, kErase, {.args = {value1(code), value2(code)}});
    if (!reply.ok())
        return Erased::NoReply;
    return reply.bytes[0] == link::kEndMark ? Erased::Done : Erased::Refused;
}

struct EraseTexts {
    std::string_view working, noReply, done, refused;
};

std::string eraseArea(App& app, const EraseCode& code, const EraseTexts& texts) {
    Module1::msgCmt(app, texts.working, "");
    switch (erase(app, code)) {
    case Erased::Done:
        Module1::msgCmt(app, texts.done, "");
        return "OK";
    case Erased::Refused:
        Module1::msgCmt(app, texts.refused, "");
        return "NG";
    case Erased::NoReply:
        break;
    }
    Module1::msgCmt(app, texts.noReply, "");
    return "NG";
}

} // namespace

std::string chipErase(App& app, std::string_view erasedText) {
    return eraseArea(
        app, app.device.values.ERASE3C0005_04_CHIP,
        {"チップ消去..........チップイレース中（コードプロテクト解除）..........",
         "チップ消去..........チップイレース（コードプロテクト解除）で通信エラーが起きました。",
         erasedText, "チップ消去..........チップイレース（コードプロテクト解除）に失敗しました。"});
}

void Chip_Erase(App& app) {
    app.run.steps.PGM_Step_Result = "";
    app.run.steps.PGM_Step_Result =
        chipErase(app, "チップ消去..........チップイレース（コードプロテクト解除）しました。");
}

void Erase_EE(App& app) {
    app.run.steps.EE_Step_Result = "";
    app.run.steps.EE_Step_Result =
        eraseArea(app, app.device.values.ERASE3C0005_04_EEPROM,
                  {"ＥＥＰＲＯＭデータメモリー消去..........消去中..........",
                   "ＥＥＰＲＯＭデータメモリー消去..........通信エラーが起きました。",
                   "ＥＥＰＲＯＭデータメモリー消去..........成功しました。",
                   "ＥＥＰＲＯＭデータメモリー消去..........失敗しました。"});
}

void Erase_Block(App& app) {
    auto& run = app.run;
    app.host().DoEvents();
    run.steps.PGM_Step_Result = "";
    run.steps.Result_List = "";
    const auto& blocks = app.device.values.ERASE3C0005_04_BLOCK;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (blocks[b]._2U == 0)
            continue;
        Module1::msgCmt(
            app, "ＦＬＡＳＨプログラムメモリ消去..........消去中....BLOCK" + std::to_string(b), "");
        const Erased erased = erase(app, blocks[b]);
        if (erased == Erased::NoReply) {
            Module1::msgCmt(app, "ＦＬＡＳＨプログラムメモリ消去..........通信エラーが起きました。",
                            "");
            run.steps.PGM_Step_Result = "ER";
            return;
        }
        run.steps.Result_List += erased == Erased::Done ? "OK " : "NG ";
        if (erased == Erased::Refused)
            run.steps.PGM_Step_Result = "NG";
    }
    if (run.steps.PGM_Step_Result == "NG") {
        Module1::msgCmt(app, "ＦＬＡＳＨプログラムメモリ消去.........失敗しました。",
                        "[ " + run.steps.Result_List + "]");
        return;
    }
    Module1::msgCmt(app, "ＦＬＡＳＨプログラムメモリ消去.........成功しました。", "");
    run.steps.PGM_Step_Result = "OK";
}

} // namespace corvex::pic18
