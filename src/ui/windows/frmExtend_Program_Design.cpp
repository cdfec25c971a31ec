// Design values of the extended-programming window and the wiring of its events.
#include "ui/windows/frmExtend_Program.h"

#include "forms/DesignRow.h"
#include "forms/EventRow.h"

namespace corvex::ui {

using namespace forms;

namespace {

constexpr DesignFont buttonFont{.name = "ＭＳ ゴシック", .size = 9, .bold = true};
constexpr DesignFont frameFont{.name = "ＭＳ Ｐゴシック", .size = 9, .bold = true};

} // namespace

std::array<forms::CommandButton*, 9> frmExtend_Program::areaButtons() {
    return {&Cmd_PGM_Program,       &Cmd_PGM_Erase,          &Cmd_PGM_Read,
            &Cmd_PGM_PcbufferClear, &Cmd_DATA_Program,       &Cmd_DATA_Erase,
            &Cmd_DATA_Read,         &Cmd_DATA_PcbufferClear, &Cmd_EEDATA_modify};
}

void frmExtend_Program::connectEvents() {
    const EventRow<frmExtend_Program> events[] = {
        CORVEX_EVENT(frmExtend_Program, Form, Load),
        CORVEX_EVENT(frmExtend_Program, Form, Unload),
        CORVEX_EVENT(frmExtend_Program, CancelButton, Click),
        CORVEX_EVENT(frmExtend_Program, Cmd_PGM_PcbufferClear, Click),
        CORVEX_EVENT(frmExtend_Program, Cmd_DATA_PcbufferClear, Click),
        CORVEX_EVENT(frmExtend_Program, Cmd_EEDATA_modify, Click),
        CORVEX_EVENT(frmExtend_Program, Cmd_Chip_Erace, Click),
        CORVEX_EVENT(frmExtend_Program, Cmd_PGM_Erase, Click),
        CORVEX_EVENT(frmExtend_Program, Cmd_PGM_Program, Click),
        CORVEX_EVENT(frmExtend_Program, Cmd_PGM_Read, Click),
        CORVEX_EVENT(frmExtend_Program, Cmd_DATA_Erase, Click),
        CORVEX_EVENT(frmExtend_Program, Cmd_DATA_Program, Click),
        CORVEX_EVENT(frmExtend_Program, Cmd_DATA_Read, Click),
    };
    forms::connectEvents(*this, events);
}

// clang-format off
void frmExtend_Program::design() {
    const DesignRow rows[] = {
        {.name = "frmExtend_Program", .place = {100, 100, 2880, heightWithEeprom}, .caption = "拡張プログラミング機能", .flags = NoMaxButton | NoMinButton, .borderStyle = 4},
        {.name = "Cmd_Chip_Erace", .place = {90, 45, 2625, 345}, .caption = "チップイレース(ＣＰ解除)", .font = buttonFont, .tabIndex = 1},
        {.name = "Frame1", .index = 0, .place = {90, 450, 2580, 1365}, .caption = "ＰＧＭメモリ,CFG,ID", .font = frameFont},
        {.name = "Cmd_PGM_Read", .container = "Frame1(0)", .place = {90, 405, 1170, 330}, .caption = "リード", .font = buttonFont, .tabIndex = 7},
        {.name = "Cmd_PGM_Program", .container = "Frame1(0)", .place = {1350, 240, 1170, 330}, .caption = "ﾌﾟﾛｸﾞﾗﾑ", .font = buttonFont, .tabIndex = 9},
        {.name = "Cmd_PGM_Erase", .container = "Frame1(0)", .place = {1350, 585, 1170, 330}, .caption = "消 去", .font = buttonFont, .tabIndex = 8},
        {.name = "Cmd_PGM_PcbufferClear", .container = "Frame1(0)", .place = {90, 960, 2430, 330}, .caption = "PCﾊﾞｯﾌｧﾒﾓﾘ ｸﾘｱ", .font = buttonFont, .tabIndex = 11},
        {.name = "Frame1", .index = 1, .place = {90, 1890, 2595, 2130}, .caption = "EEPROMメモリ", .font = frameFont},
        {.name = "Cmd_DATA_Read", .container = "Frame1(1)", .place = {90, 405, 1170, 330}, .caption = "リード", .font = buttonFont, .tabIndex = 4},
        {.name = "Cmd_DATA_Program", .container = "Frame1(1)", .place = {1350, 225, 1170, 330}, .caption = "ﾌﾟﾛｸﾞﾗﾑ", .font = buttonFont, .tabIndex = 6},
        {.name = "Cmd_DATA_Erase", .container = "Frame1(1)", .place = {1350, 585, 1170, 330}, .caption = "消 去", .font = buttonFont, .tabIndex = 5},
        {.name = "Cmd_DATA_PcbufferClear", .container = "Frame1(1)", .place = {90, 945, 2445, 330}, .caption = "PCﾊﾞｯﾌｧﾒﾓﾘ ｸﾘｱ", .font = buttonFont, .tabIndex = 10},
        {.name = "Cmd_EEDATA_modify", .container = "Frame1(1)", .place = {90, 1305, 2445, 330}, .caption = "PCﾊﾞｯﾌｧﾒﾓﾘ 修正", .font = frameFont, .tabIndex = 12},
        {.name = "Label1", .container = "Frame1(1)", .place = {90, 1665, 2445, 450}, .caption = "消去コマンドでは、コードプロテクトされたエリアを消去できません。", .font = {.size = 8}, .flags = WordWrap},
        {.name = "CancelButton", .place = {1680, 1320, 945, 375}, .caption = "閉じる", .flags = Hidden | Cancel, .tabIndex = 0},
    };
    applyDesign(*this, rows);
}
// clang-format on

} // namespace corvex::ui
