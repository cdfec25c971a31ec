// The socket picture's design and the wiring of its events.
#include "ui/windows/frmBoard.h"

#include "forms/DesignRow.h"
#include "forms/EventRow.h"

namespace corvex::ui {

using namespace forms;

namespace {

// Grey fills the sockets, red draws the package outlines, and blue draws the jumper marks and
// Label_sel's text.
constexpr Color socketGrey = RGB(192, 192, 192);
constexpr Color outlineRed = RGB(255, 0, 0);
constexpr Color jumperBlue = RGB(0, 0, 255);

} // namespace

// LostFocus and Unload are wired with Load; Unload's handler takes the cancel flag by reference.
void frmBoard::connectEvents() {
    const EventRow<frmBoard> events[] = {
        CORVEX_EVENT(frmBoard, Form, Load),
        CORVEX_EVENT(frmBoard, Form, LostFocus),
        CORVEX_EVENT(frmBoard, Form, Unload),
    };
    forms::connectEvents(*this, events);
}

// The outer size is the client area plus 45 twips a side, with 300 more in height: 2820 x 2745
// twips.
void frmBoard::design() {
    // clang-format off
    const DesignRow rows[] = {
        {.name = "frmBoard", .place = {0, 0, 2730 + 2 * 45, 2355 + 2 * 45 + 300}, .caption = "ＰＩＣマイコン情報", .flags = NoMaxButton | NoMinButton, .borderStyle = 4},
        {.name = "Shape_SocketL", .place = {405, 630, 600, 1410}, .backColor = socketGrey},
        {.name = "Shape_SocketR", .place = {1755, 90, 510, 1950}, .backColor = socketGrey},
        {.name = "Shape_Pin", .index = 0, .place = {405, 180, 150, 150}},
        {.name = "Shape_Pin", .index = 1, .place = {675, 180, 150, 150}},
        {.name = "Shape_Pin", .index = 2, .place = {945, 180, 150, 150}},
        {.name = "Shape_28P", .place = {450, 675, 510, 1320}, .flags = Hidden},
        {.name = "Shape_18P", .place = {540, 1170, 330, 825}, .flags = Hidden},
        {.name = "Shape_40P", .place = {1800, 135, 420, 1860}, .flags = Hidden},
        {.name = "Shape_28AP", .place = {1845, 135, 330, 1320}, .flags = Hidden},
        {.name = "Shape_8P", .place = {1845, 1575, 330, 420}, .flags = Hidden},
        {.name = "Shape_12", .place = {360, 135, 510, 240}, .flags = Hidden},
        {.name = "Shape_23", .place = {630, 135, 510, 240}, .flags = Hidden},
        {.name = "Label_sel", .place = {1155, 135, 600, 495}, .caption = "どちらでも可", .foreColor = jumperBlue, .flags = Hidden | WordWrap | Transparent},
        {.name = "Label1", .index = 0, .place = {390, 390, 780, 195}, .caption = "1  2  3", .flags = Transparent},
        {.name = "Label1", .index = 1, .place = {30, 180, 345, 195}, .caption = "JP2", .flags = Transparent},
        {.name = "Label2", .place = {60, 2085, 2610, 240}, .caption = "Ｉｎｄｅｘ は上向き", .flags = Transparent, .alignment = vbCenter},
    };
    // clang-format on
    applyDesign(*this, rows);
    // BackStyle 1 lets the grey backColor from the rows show through the socket shapes.
    for (Shape* socket : {&Shape_SocketL, &Shape_SocketR}) {
        socket->BackStyle = 1;
        socket->BorderColor = RGB(128, 128, 128);
    }
    // Each of the three JP2 pins is filled solid black.
    Shape_Pin.each([](int, Shape& pin) {
        pin.FillStyle = vbFSSolid;
        pin.FillColor = vbBlack;
    });
    // The five outlines all start hidden with a thick red border; the rows give each its place
    // over the left or right socket.
    for (Shape* outline : {&Shape_28P, &Shape_18P, &Shape_40P, &Shape_28AP, &Shape_8P}) {
        outline->BorderColor = outlineRed;
        outline->BorderWidth = 3;
    }
    // Shape_12 spans x 360..870 over pins 1 and 2, at 405 and 675. Shape_23 spans 630..1140 over
    // pins 2 and 3, at 675 and 945.
    for (Shape* mark : {&Shape_12, &Shape_23}) {
        mark->ShapeKind = vbShapeRoundedRectangle;
        mark->BorderColor = jumperBlue;
        mark->BorderWidth = 3;
    }
}

} // namespace corvex::ui
