// Design values of the EEPROM editor and the wiring of its events.
#include "ui/windows/frmEepromDataModify.h"

#include "forms/DesignRow.h"
#include "forms/EventRow.h"

#include <array>
#include <vector>

namespace corvex::ui {

using namespace forms;

namespace {

// The bit boxes: bit 7 at the left, bit 0 at the right, in two groups of four.
constexpr int BitsLeft = 2280;
constexpr int BitPitch = 240;
constexpr int GroupGap = 120;

int bitLeft(int bit) {
    const int place = 7 - bit;
    return BitsLeft + place * BitPitch + (place >= 4 ? GroupGap : 0);
}

} // namespace

void frmEepromDataModify::connectEvents() {
    const EventRow<frmEepromDataModify> events[] = {
        CORVEX_EVENT(frmEepromDataModify, Form, Load),
        CORVEX_EVENT(frmEepromDataModify, Form, Unload),
        CORVEX_EVENT(frmEepromDataModify, OKButton, Click),
        CORVEX_EVENT(frmEepromDataModify, CancelButton, Click),
        CORVEX_EVENT(frmEepromDataModify, ChkBin, Click),
        CORVEX_EVENT(frmEepromDataModify, Text_modify_dec, Change),
        CORVEX_EVENT(frmEepromDataModify, Text_modify_hex, Change),
        CORVEX_EVENT(frmEepromDataModify, MSFGrid1, Click),
        CORVEX_EVENT(frmEepromDataModify, MSFGrid1, RowColChange),
    };
    forms::connectEvents(*this, events);
}

void frmEepromDataModify::design() {
    constexpr DesignFont gothic{"ＭＳ ゴシック", 11};
    // clang-format off
    std::vector<DesignRow> rows{
        {.name = "frmEepromDataModify", .place = {0, 0, 10740, 6705}, .caption = "EEPROM データメモリ修正", .flags = NoMaxButton | NoMinButton, .borderStyle = 3},
        {.name = "Label1", .place = {120, 120, 10380, 255}, .caption = "修正終了後は、拡張プログラミングウインドウの「EEPROM DATAメモリ」の[プログラム]ボタンを押してください。", .foreColor = RGB(0, 0, 192)},
        {.name = "Label2", .place = {120, 480, 600, 225}, .caption = "Hex", .alignment = vbCenter},
        {.name = "Label3", .place = {840, 480, 600, 225}, .caption = "Dec", .alignment = vbCenter},
        {.name = "Label4", .place = {1560, 480, 600, 225}, .caption = "Ascii", .alignment = vbCenter},
        {.name = "Label5", .place = {BitsLeft, 480, bitLeft(0) + 195 - BitsLeft, 225}, .caption = "Bin", .alignment = vbCenter},
        {.name = "Text_modify_hex", .place = {120, 720, 600, 345}, .font = gothic, .flags = ImeOff, .alignment = vbCenter, .maxLength = 2, .tabIndex = 0},
        {.name = "Text_modify_dec", .place = {840, 720, 600, 345}, .font = gothic, .flags = ImeOff, .alignment = vbCenter, .maxLength = 3, .tabIndex = 1},
        {.name = "Text_modify_asc", .place = {1560, 720, 600, 345}, .font = gothic, .alignment = vbCenter, .maxLength = 1, .tabIndex = 2},
    };
    // clang-format on
    for (int bit = 7; bit >= 0; --bit)
        rows.push_back({.name = "ChkBin", .index = bit, .place = {bitLeft(bit), 765, 195, 255}});
    // clang-format off
    const std::array tail{
        DesignRow{.name = "MSFGrid1", .place = {120, 1200, 10380, 4200}, .font = {"ＭＳ ゴシック", 9}, .rows = 2, .cols = 18, .rowHeightMin = 285},
        DesignRow{.name = "OKButton", .place = {7920, 5520, 1215, 375}, .caption = "OK"},
        DesignRow{.name = "CancelButton", .place = {9285, 5520, 1215, 375}, .caption = "キャンセル", .flags = Cancel},
        DesignRow{.name = "sbStatusBar", .place = {0, 6000, 10620, 300}},
    };
    // clang-format on
    rows.insert(rows.end(), tail.begin(), tail.end());
    applyDesign(*this, rows);
    sbStatusBar.PanelCount = 3;
    sbStatusBar.Panels(2).Width = 1200;
    sbStatusBar.Panels(3).Width = 2400;
}

} // namespace corvex::ui
