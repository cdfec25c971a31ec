// The device index's drawing and the wiring of its event. The socket stands upright with pin 1
// at the top left; the packages all start at pin 1, so each one's extent is a line down the
// right of the picture, the longest on the left, with its size at the end.
#include "ui/windows/frmIndex.h"

#include "forms/DesignRow.h"
#include "forms/EventRow.h"

#include <array>
#include <string_view>
#include <vector>

namespace corvex::ui {

using namespace forms;

namespace {

constexpr int SocketLeft = 2160;
constexpr int SocketTop = 420;
constexpr int SocketWidth = 1200;
constexpr int RowPitch = 240;
constexpr int FirstRowTop = SocketTop + 120;
constexpr int PinSize = 120;
constexpr Color PinRed = RGB(192, 0, 0);

int rowTop(int row) {
    return FirstRowTop + RowPitch * row;
}

struct PinLabel {
    int row;
    bool right;
    std::string_view caption;
};

// Label5(0) to Label5(8).
constexpr std::array<PinLabel, 9> pinLabels{{
    {0, true, "DAT 40pin"},
    {1, true, "CLK 39pin"},
    {4, true, "GND 36pin"},
    {8, true, "VDD 32pin"},
    {9, true, "GND 31pin"},
    {0, false, "1pin VPP"},
    {7, false, "8pin GND"},
    {10, false, "11pin VDD"},
    {11, false, "12pin GND"},
}};

struct Package {
    std::string_view label; // the label that names the package
    std::string_view caption;
    int pins;
    int x; // where its line runs
};

constexpr std::array<Package, 4> packages{{
    {"Label3", "40pin", 40, 5040},
    {"Label4", "28pin", 28, 5400},
    {"Label7", "18pin", 18, 5760},
    {"Label8", "8pin", 8, 6120},
}};

} // namespace

void frmIndex::connectEvents() {
    const EventRow<frmIndex> events[] = {
        CORVEX_EVENT(frmIndex, Command1, Click),
    };
    forms::connectEvents(*this, events);
}

void frmIndex::design() {
    std::vector<DesignRow> rows{
        {.name = "frmIndex",
         .place = {0, 0, 6960, 7365},
         .caption = "インデックス",
         .backColor = vbWhite,
         .flags = NoMaxButton | NoMinButton,
         .borderStyle = 3,
         .startUpPosition = 1},
        {.name = "Shape_Socket",
         .place = {SocketLeft, SocketTop, SocketWidth, RowPitch * RowsOfPins + 240}},
    };
    for (int r = 0; r < RowsOfPins; ++r) {
        const int top = rowTop(r) + (RowPitch - PinSize) / 2;
        rows.push_back(
            {.name = "Shape_Pin", .index = r, .place = {SocketLeft + 180, top, PinSize, PinSize}});
        rows.push_back(
            {.name = "Shape_Pin",
             .index = RowsOfPins + r,
             .place = {SocketLeft + SocketWidth - 180 - PinSize, top, PinSize, PinSize}});
    }
    for (int k = 0; k < 2 * static_cast<int>(packages.size()); ++k)
        rows.push_back({.name = "Line1", .index = k});
    rows.push_back({.name = "Label1",
                    .index = 0,
                    .place = {SocketLeft, 120, SocketWidth, 225},
                    .caption = "ZIP Socket",
                    .flags = Transparent,
                    .alignment = vbCenter});
    rows.push_back(
        {.name = "Label1",
         .index = 3,
         .place = {SocketLeft, SocketTop + RowPitch * RowsOfPins + 300, SocketWidth, 225},
         .caption = "ZIP Socket",
         .flags = Transparent,
         .alignment = vbCenter});
    for (const Package& p : packages) {
        const int end = rowTop(p.pins / 2);
        rows.push_back({.name = p.label,
                        .place = {p.x - 300, end + 45, 600, 225},
                        .caption = p.caption,
                        .flags = Transparent,
                        .alignment = vbCenter});
    }
    rows.push_back({.name = "Label6",
                    .place = {5100, rowTop(14) + 285, 1440, 225},
                    .caption = "PIC16C55/57",
                    .flags = Transparent});
    for (std::size_t i = 0; i < pinLabels.size(); ++i) {
        const PinLabel& pin = pinLabels[i];
        const int top = rowTop(pin.row) + (RowPitch - 225) / 2;
        rows.push_back({.name = "Label5",
                        .index = static_cast<int>(i),
                        .place = {pin.right ? SocketLeft + SocketWidth + 120 : 480, top, 1560, 225},
                        .caption = pin.caption,
                        .foreColor = PinRed,
                        .flags = Transparent,
                        .alignment = pin.right ? vbLeftJustify : vbRightJustify});
    }
    const int notesTop = SocketTop + RowPitch * RowsOfPins + 660;
    rows.push_back(
        {.name = "Label2",
         .index = 0,
         .place = {120, notesTop, 6720, 225},
         .caption = "PIC16F87Xを、旧基板で使用するときは、RB3/PGM端子をGNDに接続して下さい。",
         .flags = Transparent});
    rows.push_back({.name = "Label2",
                    .index = 1,
                    .place = {120, notesTop + 270, 6720, 225},
                    .caption = "20ピン デバイス用のソケットは用意されていません。",
                    .flags = Transparent});
    rows.push_back({.name = "Command1",
                    .place = {5520, notesTop + 600, 1215, 375},
                    .caption = "閉じる",
                    .flags = Default | Cancel});
    applyDesign(*this, rows);

    Shape_Socket.BackStyle = 1;
    Shape_Socket.BackColor = RGB(224, 224, 224);
    Shape_Pin.each([](int, Shape& pin) {
        pin.FillStyle = vbFSSolid;
        pin.FillColor = vbBlack;
    });
    for (std::size_t k = 0; k < packages.size(); ++k) {
        const Package& p = packages[k];
        const int end = rowTop(p.pins / 2);
        Line& extent = Line1[2 * static_cast<int>(k)];
        extent.X1 = p.x;
        extent.X2 = p.x;
        extent.Y1 = FirstRowTop;
        extent.Y2 = end;
        Line& tick = Line1[2 * static_cast<int>(k) + 1];
        tick.X1 = p.x - 90;
        tick.X2 = p.x + 90;
        tick.Y1 = end;
        tick.Y2 = end;
    }
}

} // namespace corvex::ui
