// The voltage check window's design and the wiring of its events.
#include "ui/windows/frmVPP_Check.h"

#include "forms/DesignRow.h"
#include "forms/EventRow.h"

namespace corvex::ui {

using namespace forms;

void frmVPP_Check::connectEvents() {
    const EventRow<frmVPP_Check> events[] = {
        CORVEX_EVENT(frmVPP_Check, Form, Load),
        CORVEX_EVENT(frmVPP_Check, Power_ON, Click),
        CORVEX_EVENT(frmVPP_Check, Power_OFF, Click),
        CORVEX_EVENT(frmVPP_Check, Form, Unload),
    };
    forms::connectEvents(*this, events);
}

void frmVPP_Check::design() {
    // clang-format off
    const DesignRow rows[] = {
        {.name = "frmVPP_Check", .place = {0, 0, 5430, 3900}, .caption = "VDD/VPP/PGC/PGD チェック", .flags = NoMaxButton | NoMinButton, .borderStyle = 3, .startUpPosition = 1},
        {.name = "Text1", .place = {120, 120, 5070, 1800}, .foreColor = RGB(255, 0, 0), .backColor = RGB(192, 192, 192), .flags = Locked | MultiLine | NoTabStop},
        {.name = "Frame1", .place = {120, 2040, 5070, 1260}},
        {.name = "Label1", .index = 0, .container = "Frame1", .place = {240, 300, 1500, 255}, .caption = "VPP/VDD"},
        {.name = "Label1", .index = 1, .container = "Frame1", .place = {240, 780, 1500, 255}, .caption = "PGC/PGD"},
        {.name = "Power_ON", .container = "Frame1", .place = {1920, 360, 1335, 615}, .caption = "ON", .font = {"", 12, true}},
        {.name = "Power_OFF", .container = "Frame1", .place = {3480, 360, 1335, 615}, .caption = "OFF", .font = {"", 12, true}},
    };
    // clang-format on
    applyDesign(*this, rows);
}

} // namespace corvex::ui
