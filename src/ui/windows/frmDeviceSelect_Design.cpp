// The device chooser's design and the wiring of its events.
#include "ui/windows/frmDeviceSelect.h"

#include "forms/DesignRow.h"
#include "forms/EventRow.h"

namespace corvex::ui {

using namespace forms;

// The table wires QueryUnload next to Load and the two buttons; its handler can cancel the close.
void frmDeviceSelect::connectEvents() {
    const EventRow<frmDeviceSelect> events[] = {
        CORVEX_EVENT(frmDeviceSelect, Form, Load),
        CORVEX_EVENT(frmDeviceSelect, Form, QueryUnload),
        CORVEX_EVENT(frmDeviceSelect, OKButton, Click),
        CORVEX_EVENT(frmDeviceSelect, CancelButton, Click),
    };
    forms::connectEvents(*this, events);
}

// The window is 4815 x 1995 twips. Combo_device uses the dropdown-list style, so only listed
// entries can be picked. OKButton is Default and CancelButton is Cancel.
void frmDeviceSelect::design() {
    // clang-format off
    const DesignRow rows[] = {
        {.name = "frmDeviceSelect", .place = {0, 0, 4815, 1995}, .caption = "マイコン選択サブウインドウ", .flags = NoMaxButton | NoMinButton, .borderStyle = 3},
        {.name = "Label1", .place = {240, 240, 4215, 255}, .caption = "使用するマイコンを選んでください。"},
        {.name = "Combo_device", .place = {240, 660, 2640, 360}, .font = {"ＭＳ ゴシック", 12, true}, .backColor = RGB(255, 224, 192), .style = vbComboDropdownList},
        {.name = "OKButton", .place = {3240, 600, 1215, 375}, .caption = "OK", .flags = Default},
        {.name = "CancelButton", .place = {3240, 1080, 1215, 375}, .caption = "ｷｬﾝｾﾙ", .flags = Cancel},
    };
    // clang-format on
    applyDesign(*this, rows);
}

} // namespace corvex::ui
