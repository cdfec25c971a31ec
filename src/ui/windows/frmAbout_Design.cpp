// Design values of the version window and the wiring of its events.
#include "ui/windows/frmAbout.h"

#include "forms/DesignRow.h"
#include "forms/EventRow.h"

namespace corvex::ui {

using namespace forms;

// Besides Load and the two buttons, picIcon's Click is wired here; it is the handler that reveals
// the serial-number settings.
void frmAbout::connectEvents() {
    const EventRow<frmAbout> events[] = {
        CORVEX_EVENT(frmAbout, Form, Load),
        CORVEX_EVENT(frmAbout, cmdOK, Click),
        CORVEX_EVENT(frmAbout, Command1, Click),
        CORVEX_EVENT(frmAbout, picIcon, Click),
    };
    forms::connectEvents(*this, events);
}

// A chip of eight pins on the program's orange, 540 twips square.
void frmAbout::drawIcon() {
    // Each FilledBox runs corner to corner. The background is 525 square inside the 540 box. The
    // dark body spans x 150..375, and the notch at its top is cut out in the background colour.
    picIcon.Line(0, 0, 525, 525, RGB(255, 224, 192), LineKind::FilledBox);
    picIcon.Line(150, 45, 375, 480, RGB(48, 48, 48), LineKind::FilledBox);
    picIcon.Line(225, 45, 300, 90, RGB(255, 224, 192), LineKind::FilledBox);
    // Four grey pins on each side, 30 tall, with tops at 105, 205, 305 and 405. Left pins span x
    // 60..150 and right pins 375..465, so both touch the body's edges.
    for (int pin = 0; pin < 4; ++pin) {
        const double top = 105 + 100 * pin;
        picIcon.Line(60, top, 150, top + 30, RGB(160, 160, 160), LineKind::FilledBox);
        picIcon.Line(375, top, 465, top + 30, RGB(160, 160, 160), LineKind::FilledBox);
    }
}

// The window is 7215 x 3900 twips. cmdOK carries both the Default and the Cancel flags.
void frmAbout::design() {
    const DesignRow rows[] = {
        {.name = "frmAbout",
         .place = {0, 0, 7215, 3900},
         .caption = "ﾊﾞｰｼﾞｮﾝ情報",
         .flags = NoMaxButton | NoMinButton,
         .borderStyle = 3,
         .startUpPosition = 1},
        {.name = "picIcon", .place = {240, 240, 540, 540}},
        {.name = "lblTitle",
         .place = {1050, 240, 5880, 480},
         .caption = "ｱﾌﾟﾘｹｰｼｮﾝ ﾀｲﾄﾙ",
         .font = {.size = 12, .bold = true}},
        {.name = "lblVersion", .place = {1050, 780, 5880, 225}, .caption = "ﾊﾞｰｼﾞｮﾝ"},
        {.name = "lblDescription",
         .place = {1050, 1125, 5880, 570},
         .caption = "ｱﾌﾟﾘｹｰｼｮﾝの説明",
         .flags = WordWrap},
        {.name = "Line1", .index = 0},
        {.name = "Line1", .index = 1},
        {.name = "lblDisclaimer",
         .place = {240, 1905, 6690, 495},
         .caption = "警告: ...",
         .flags = WordWrap},
        {.name = "Label_ID_Word", .place = {240, 2460, 6690, 225}},
        {.name = "Command1",
         .place = {240, 3030, 5040, 375},
         .caption = "サポートホームページへ()"},
        {.name = "cmdOK",
         .place = {5520, 3030, 1410, 375},
         .caption = "閉じる",
         .flags = Default | Cancel},
    };
    // The settings after applyDesign add to what the rows give. The border is removed before the
    // icon is drawn into picIcon.
    applyDesign(*this, rows);
    picIcon.BorderStyle = 0;
    drawIcon();
    // An etched rule between the description and the disclaimer.
    Line1[0].BorderColor = RGB(128, 128, 128);
    Line1[1].BorderColor = vbWhite;
    // A grey line at y 1785 and a white one at 1800, both from x 120 to 6960. They lie between the
    // description's bottom at 1695 and the disclaimer's top at 1905.
    for (int k = 0; k < 2; ++k) {
        Line1[k].X1 = 120;
        Line1[k].X2 = 6960;
        Line1[k].Y1 = 1785 + 15 * k;
        Line1[k].Y2 = 1785 + 15 * k;
    }
}

} // namespace corvex::ui
