// Design values of the build's information window and the wiring of its events.
#include "forms/DesignRow.h"
#include "forms/EventRow.h"
#include "tools/windows/frmMsg.h"

namespace corvex::tools {

using namespace forms;

void frmMsg::connectEvents() {
    const EventRow<frmMsg> events[] = {
        CORVEX_EVENT(frmMsg, CancelButton, Click),
    };
    forms::connectEvents(*this, events);
}

void frmMsg::design() {
    const DesignRow rows[] = {
        {.name = "frmMsg",
         .place = {0, 0, 7710, 3855},
         .caption = "TAVLIN メッセージ",
         .flags = NoMaxButton | NoMinButton,
         .borderStyle = 3,
         .startUpPosition = 1},
        {.name = "Label1", .place = {240, 180, 7095, 2535}, .flags = WordWrap},
        {.name = "CancelButton", .place = {6120, 2880, 1215, 375}, .caption = "閉じる"},
    };
    applyDesign(*this, rows);
}

} // namespace corvex::tools
