// The power-up question's design and the wiring of its events.
#include "ui/windows/Frm_VPP_DECIDE.h"

#include "forms/DesignRow.h"
#include "forms/EventRow.h"

namespace corvex::ui {

using namespace forms;

// The table binds the form's Load and the two buttons' Click events to their handlers;
// forms::connectEvents wires them.
void Frm_VPP_DECIDE::connectEvents() {
    const EventRow<Frm_VPP_DECIDE> events[] = {
        CORVEX_EVENT(Frm_VPP_DECIDE, Form, Load),
        CORVEX_EVENT(Frm_VPP_DECIDE, Command1, Click),
        CORVEX_EVENT(Frm_VPP_DECIDE, Command2, Click),
    };
    forms::connectEvents(*this, events);
}

// The window is 7020 x 4155 twips with no minimize or maximize box. Label1 word-wraps the
// question. Command1 is bold and carries the Default flag; Command2 has neither.
void Frm_VPP_DECIDE::design() {
    // clang-format off
    const DesignRow rows[] = {
        {.name = "Frm_VPP_DECIDE", .place = {0, 0, 7020, 4155}, .caption = "ＣＯＲＶＥＸライター", .flags = NoMaxButton | NoMinButton, .borderStyle = 3},
        {.name = "Label1", .place = {240, 240, 6435, 2880}, .flags = WordWrap},
        {.name = "Command1", .place = {1080, 3300, 2175, 420}, .font = {"", 9, true}, .flags = Default},
        {.name = "Command2", .place = {3765, 3300, 2175, 420}},
    };
    // clang-format on
    applyDesign(*this, rows);
}

} // namespace corvex::ui
