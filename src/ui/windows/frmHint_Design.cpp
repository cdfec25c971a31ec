// The overwrite question's design and the wiring of its events.
#include "ui/windows/frmHint.h"

#include "forms/DesignRow.h"
#include "forms/EventRow.h"

namespace corvex::ui {

using namespace forms;

void frmHint::connectEvents() {
    const EventRow<frmHint> events[] = {
        CORVEX_EVENT(frmHint, Form, Load),        CORVEX_EVENT(frmHint, cmdOK, Click),
        CORVEX_EVENT(frmHint, cmdCancel, Click),  CORVEX_EVENT(frmHint, CmdHint, Click),
        CORVEX_EVENT(frmHint, Form, QueryUnload),
    };
    forms::connectEvents(*this, events);
}

void frmHint::design() {
    // clang-format off
    const DesignRow rows[] = {
        {.name = "frmHint", .place = {0, 0, 5850, 2370}, .caption = "ＣＯＲＶＥＸライター", .flags = NoMaxButton | NoMinButton, .borderStyle = 3},
        {.name = "Label1", .index = 0, .place = {360, 300, 5130, 255}, .caption = "書込み済みです。(コードプロテクトされています｡)　　"},
        {.name = "Label1", .index = 1, .place = {360, 690, 5130, 255}, .caption = "上書きしますか？　　　　"},
        {.name = "cmdOK", .place = {360, 1290, 1455, 420}, .caption = "はい", .tabIndex = 0},
        {.name = "cmdCancel", .place = {1980, 1290, 1455, 420}, .caption = "キャンセル", .flags = Default, .tabIndex = 1},
        {.name = "CmdHint", .place = {3960, 1290, 1530, 420}, .caption = "ヒントを表示", .tabIndex = 2},
    };
    // clang-format on
    applyDesign(*this, rows);
}

} // namespace corvex::ui
