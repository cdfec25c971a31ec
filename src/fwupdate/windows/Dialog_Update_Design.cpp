// Design values of the firmware update window and the wiring of its events.
#include "forms/DesignRow.h"
#include "forms/EventRow.h"
#include "fwupdate/windows/Dialog_Update.h"

namespace corvex::fwupdate {

using namespace forms;

// Maps each control's event to the member function of the same name; forms::connectEvents applies
// the table.
void Dialog_Update::connectEvents() {
    const EventRow<Dialog_Update> events[] = {
        CORVEX_EVENT(Dialog_Update, Form, Load),
        CORVEX_EVENT(Dialog_Update, Form, QueryUnload),
        CORVEX_EVENT(Dialog_Update, Form, Unload),
        CORVEX_EVENT(Dialog_Update, Combo_ComPort, Click),
        CORVEX_EVENT(Dialog_Update, Combo_speed, Click),
        CORVEX_EVENT(Dialog_Update, CmdVersion, Click),
        CORVEX_EVENT(Dialog_Update, CmdOpen, Click),
        CORVEX_EVENT(Dialog_Update, CmdUpdate, Click),
        CORVEX_EVENT(Dialog_Update, OKButton, Click),
    };
    forms::connectEvents(*this, events);
}

// Each row gives a control's place as four numbers, plus its caption, style and flags.
void Dialog_Update::design() {
    const DesignRow rows[] = {
        {.name = "Dialog_Update",
         .place = {0, 0, 6825, 6795},
         .caption = "tvln ファームウェアアップデート",
         .flags = NoMaxButton | NoMinButton,
         .borderStyle = 3,
         .startUpPosition = 1},
        {.name = "Label1", .place = {240, 240, 1740, 255}, .caption = "通信ポート Com　："},
        {.name = "Combo_ComPort", .place = {1980, 180, 855, 300}, .style = vbComboDropdown},
        {.name = "Label2", .place = {3120, 240, 1860, 255}, .caption = "通信スピード bps　："},
        {.name = "Combo_speed", .place = {4980, 180, 1515, 300}, .style = vbComboDropdown},
        {.name = "Label4", .place = {240, 660, 1740, 255}, .caption = "ACK_WAIT(mS) ："},
        {.name = "Combo_ACK_WAIT", .place = {1980, 600, 855, 300}, .style = vbComboDropdownList},
        {.name = "CmdVersion",
         .place = {240, 1260, 2655, 375},
         .caption = "Read (現在使用中のバージョン)"},
        {.name = "Text_FirmwareVersion", .place = {3000, 1290, 3495, 315}},
        {.name = "CmdOpen",
         .place = {240, 1770, 1095, 375},
         .caption = "OPEN",
         .toolTip = "新しいファームウエアファイル(*.hex)を設定します。"},
        {.name = "Text_File", .place = {1440, 1800, 5055, 315}},
        {.name = "CmdUpdate",
         .place = {240, 2280, 1095, 375},
         .caption = "UPDATE",
         .toolTip = "ファームウエアの更新を実行します。",
         .flags = Disabled},
        {.name = "ProgressBar1", .place = {1440, 2310, 5055, 315}},
        {.name = "Label3", .place = {240, 2820, 6255, 2700}, .flags = WordWrap},
        {.name = "OKButton", .place = {5400, 5640, 1095, 375}, .caption = "閉じる"},
        {.name = "StatusBar1", .place = {0, 6120, 6735, 300}},
    };
    // The rows are applied first, and the two rule lines are set after them.
    applyDesign(*this, rows);
    // An etched rule under the port settings: a grey line with a white one just below it.
    Line1.BorderColor = RGB(128, 128, 128);
    // Line1 runs level at 1095, between the ACK_WAIT row and the Read button.
    Line1.X1 = 120;
    Line1.Y1 = 1095;
    Line1.X2 = 6615;
    Line1.Y2 = 1095;
    // Only Line2's colour is set here.
    Line2.BorderColor = vbWhite;
}

} // namespace corvex::fwupdate
