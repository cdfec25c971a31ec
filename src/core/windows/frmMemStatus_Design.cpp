// Design values of the program-memory usage window and the wiring of its events.
#include "core/windows/frmMemStatus.h"
#include "forms/DesignRow.h"
#include "forms/EventRow.h"

namespace corvex::core {

using namespace forms;

void frmMemStatus::connectEvents() {
    const EventRow<frmMemStatus> events[] = {
        CORVEX_EVENT(frmMemStatus, CmdDisplay, Click),
        CORVEX_EVENT(frmMemStatus, CMD_RELOAD, Click),
        CORVEX_EVENT(frmMemStatus, CMD_GEN_RELOAD, Click),
        CORVEX_EVENT(frmMemStatus, Cmd_close, Click),
    };
    forms::connectEvents(*this, events);
}

void frmMemStatus::design() {
    const DesignRow rows[] = {
        {.name = "frmMemStatus",
         .place = {0, 0, 9630, 4560},
         .caption = "プログラムメモリ使用状況",
         .flags = NoMaxButton,
         .borderStyle = 1,
         .startUpPosition = 1},
        {.name = "Label1",
         .index = 0,
         .place = {120, 120, 3000, 255},
         .caption = "PAGE0 : 0x0000-0x07FF"},
        {.name = "Picture0", .place = {120, 375, 7455, 495}},
        {.name = "Label1",
         .index = 1,
         .place = {120, 990, 3000, 255},
         .caption = "PAGE1 : 0x0800-0x0FFF"},
        {.name = "Picture1", .place = {120, 1245, 7455, 495}},
        {.name = "Label1",
         .index = 2,
         .place = {120, 1860, 3000, 255},
         .caption = "PAGE2 : 0x1000-0x17FF"},
        {.name = "Picture2", .place = {120, 2115, 7455, 495}},
        {.name = "Label1",
         .index = 3,
         .place = {120, 2730, 3000, 255},
         .caption = "PAGE3 : 0x1800-0x1FFF"},
        {.name = "Picture3", .place = {120, 2985, 7455, 495}},
        {.name = "Label3",
         .place = {7800, 375, 1575, 300},
         .caption = "使用エリア",
         .backColor = frmMemStatus::UsedColor,
         .alignment = vbCenter,
         .borderStyle = 1},
        {.name = "Label4",
         .place = {7800, 795, 1575, 300},
         .caption = "未使用エリア",
         .foreColor = vbWhite,
         .backColor = vbBlack,
         .alignment = vbCenter,
         .borderStyle = 1},
        {.name = "Label2",
         .place = {7800, 1245, 1575, 495},
         .caption = "14bitコア製品のみサポート",
         .flags = WordWrap},
        {.name = "CmdDisplay", .place = {120, 3735, 1935, 420}, .caption = "【表示】"},
        {.name = "CMD_RELOAD", .place = {2175, 3735, 2295, 420}, .caption = "【ReLoad･表示】"},
        {.name = "CMD_GEN_RELOAD",
         .place = {4590, 3735, 2985, 420},
         .caption = "【生成･ReLoad･表示】"},
        {.name = "Cmd_close",
         .place = {7800, 3735, 1575, 420},
         .caption = "閉じる",
         .flags = Cancel},
    };
    applyDesign(*this, rows);
}

} // namespace corvex::core
