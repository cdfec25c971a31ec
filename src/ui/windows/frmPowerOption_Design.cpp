// The power-up option window's design and the wiring of its events.
#include "ui/windows/frmPowerOption.h"

#include "forms/DesignRow.h"
#include "forms/EventRow.h"

namespace corvex::ui {

using namespace forms;

void frmPowerOption::connectEvents() {
    const EventRow<frmPowerOption> events[] = {
        CORVEX_EVENT(frmPowerOption, Form, Load),
        CORVEX_EVENT(frmPowerOption, Cmd_Power_up_toggle, Click),
        CORVEX_EVENT(frmPowerOption, cmdApply, Click),
        CORVEX_EVENT(frmPowerOption, cmdOK, Click),
        CORVEX_EVENT(frmPowerOption, cmdCancel, Click),
    };
    forms::connectEvents(*this, events);
}

void frmPowerOption::design() {
    // clang-format off
    const DesignRow rows[] = {
        {.name = "frmPowerOption", .place = {0, 0, 8235, 7560}, .caption = "パワーアップシーケンスオプション", .flags = NoMaxButton | NoMinButton, .borderStyle = 3, .startUpPosition = 2},
        {.name = "Label1", .place = {240, 180, 7635, 5040}, .flags = WordWrap},
        {.name = "Label2", .place = {240, 5475, 5160, 255}, .caption = "パワーアップシーケンス ： ＶＤＤ　⇒　ＶＰＰ", .font = {"", 9, true}},
        {.name = "Cmd_Power_up_toggle", .place = {5640, 5400, 1215, 375}, .caption = "逆順"},
        {.name = "Label3", .place = {240, 6000, 3000, 255}, .caption = "遅延時間 （0 ～ 100）ms ： "},
        {.name = "Text1", .place = {3300, 5955, 960, 315}, .alignment = vbCenter},
        {.name = "cmdOK", .place = {3720, 6570, 1215, 375}, .caption = "OK", .flags = Default},
        {.name = "cmdCancel", .place = {5040, 6570, 1215, 375}, .caption = "ｷｬﾝｾﾙ", .flags = Cancel},
        {.name = "cmdApply", .place = {6360, 6570, 1215, 375}, .caption = "更新"},
    };
    // clang-format on
    applyDesign(*this, rows);
}

} // namespace corvex::ui
