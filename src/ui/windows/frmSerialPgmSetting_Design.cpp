// Design values of the serial-number settings and the wiring of their events.
#include "ui/windows/frmSerialPgmSetting.h"

#include "forms/DesignRow.h"
#include "forms/EventRow.h"

namespace corvex::ui {

using namespace forms;

void frmSerialPgmSetting::connectEvents() {
    const EventRow<frmSerialPgmSetting> events[] = {
        CORVEX_EVENT(frmSerialPgmSetting, Form, Load),
        CORVEX_EVENT(frmSerialPgmSetting, Form, Unload),
        CORVEX_EVENT(frmSerialPgmSetting, OKButton, Click),
        CORVEX_EVENT(frmSerialPgmSetting, ChkSettingEnable, Click),
        CORVEX_EVENT(frmSerialPgmSetting, Command1, Click),
        CORVEX_EVENT(frmSerialPgmSetting, Option_Dec, Click),
        CORVEX_EVENT(frmSerialPgmSetting, Option_Hex, Click),
        CORVEX_EVENT(frmSerialPgmSetting, TxtDataStart, Change),
        CORVEX_EVENT(frmSerialPgmSetting, TxtStartAddress, Change),
        CORVEX_EVENT(frmSerialPgmSetting, TxtWriteByteNumber, Click),
        CORVEX_EVENT(frmSerialPgmSetting, TxtDataStart, KeyPress),
        CORVEX_EVENT(frmSerialPgmSetting, TxtDataIncrement, KeyPress),
        CORVEX_EVENT(frmSerialPgmSetting, TxtStartAddress, KeyPress),
        CORVEX_EVENT(frmSerialPgmSetting, TxtWriteByteNumber, KeyPress),
    };
    forms::connectEvents(*this, events);
}

void frmSerialPgmSetting::design() {
    constexpr DesignFont gothic{"ＭＳ ゴシック", 10};
    constexpr Color grey = RGB(224, 224, 224);
    // clang-format off
    const DesignRow rows[] = {
        {.name = "frmSerialPgmSetting", .place = {0, 0, 6360, 6255}, .caption = "シリアルデータプログラミング", .flags = NoMaxButton | NoMinButton, .borderStyle = 3},
        {.name = "Label2", .place = {120, 90, 6000, 540}, .foreColor = RGB(0, 0, 192), .flags = WordWrap},
        {.name = "Frame1", .place = {120, 660, 6000, 1035}, .caption = "書込みアドレス設定"},
        {.name = "Label3", .container = "Frame1", .place = {120, 270, 2400, 225}, .caption = "書込みアドレス (16進数)"},
        {.name = "Label4", .container = "Frame1", .place = {120, 600, 600, 225}, .caption = "開始："},
        {.name = "TxtStartAddress", .container = "Frame1", .place = {720, 555, 780, 315}, .caption = "0", .font = gothic, .flags = ImeOff, .alignment = vbRightJustify, .maxLength = 4},
        {.name = "Label5", .container = "Frame1", .place = {1560, 600, 255, 225}, .caption = "～"},
        {.name = "Label6", .container = "Frame1", .place = {1860, 600, 600, 225}, .caption = "終了："},
        {.name = "TxtEndAddress", .container = "Frame1", .place = {2460, 555, 780, 315}, .caption = "0", .font = gothic, .backColor = vbWhite, .alignment = vbRightJustify, .borderStyle = 1},
        {.name = "Label7", .container = "Frame1", .place = {3720, 270, 1800, 225}, .caption = "書込みバイト数 "},
        {.name = "TxtWriteByteNumber", .container = "Frame1", .place = {3720, 555, 900, 315}, .font = gothic, .flags = ImeOff},
        {.name = "Frame2", .place = {120, 1815, 6000, 1470}, .caption = "書込みデータ設定"},
        {.name = "Option_Dec", .container = "Frame2", .place = {120, 270, 1800, 255}, .caption = "(10進数)表示", .flags = Checked},
        {.name = "Option_Hex", .container = "Frame2", .place = {2040, 270, 1800, 255}, .caption = "(16進数)表示"},
        {.name = "Label8", .container = "Frame2", .place = {120, 690, 1320, 225}, .caption = "開始データ値"},
        {.name = "TxtDataStart", .container = "Frame2", .place = {1440, 645, 2160, 315}, .caption = "0", .font = gothic, .flags = ImeOff, .alignment = vbRightJustify},
        {.name = "Label9", .container = "Frame2", .place = {120, 1080, 1320, 225}, .caption = "増分データ値"},
        {.name = "TxtDataIncrement", .container = "Frame2", .place = {1440, 1035, 2160, 315}, .caption = "1", .font = gothic, .flags = ImeOff, .alignment = vbRightJustify},
        {.name = "Label10", .container = "Frame2", .place = {3840, 690, 600, 225}, .caption = "数量"},
        {.name = "TxtDataFinsh", .container = "Frame2", .place = {4440, 645, 1080, 315}, .caption = "0", .font = gothic, .flags = ImeOff, .alignment = vbRightJustify, .maxLength = 4},
        {.name = "ChkSettingEnable", .place = {240, 3405, 2700, 285}, .caption = "設定を有効にする。"},
        {.name = "Command1", .place = {3240, 3375, 615, 345}, .caption = "chk"},
        {.name = "Frame3", .place = {120, 3840, 6000, 1425}, .caption = "ステータス"},
        {.name = "Label11", .container = "Frame3", .place = {120, 315, 1800, 225}, .caption = "書込み済 ＩＣ数量"},
        {.name = "TxtFinshCount", .container = "Frame3", .place = {1980, 270, 900, 315}, .caption = "0", .font = gothic, .backColor = grey, .flags = Locked, .alignment = vbRightJustify},
        {.name = "Label12", .container = "Frame3", .place = {2940, 315, 420, 225}, .caption = "(個)"},
        {.name = "Label13", .container = "Frame3", .place = {120, 690, 1800, 225}, .caption = "書込み済の"},
        {.name = "Label14", .container = "Frame3", .place = {120, 960, 1800, 225}, .caption = "シリアルデータ"},
        {.name = "TxtWrotDataHex", .container = "Frame3", .place = {1980, 645, 2160, 315}, .caption = "00:00:00:00", .font = gothic, .backColor = vbWhite, .alignment = vbRightJustify, .borderStyle = 1},
        {.name = "Label15", .container = "Frame3", .place = {4200, 690, 900, 225}, .caption = "(16進数)"},
        {.name = "TxtWrotDataDec", .container = "Frame3", .place = {1980, 1005, 2160, 315}, .caption = "0", .font = gothic, .backColor = vbWhite, .alignment = vbRightJustify, .borderStyle = 1},
        {.name = "Label16", .container = "Frame3", .place = {4200, 1050, 900, 225}, .caption = "(10進数)"},
        {.name = "LBL_LAOUCFPIC18", .place = {120, 5415, 4680, 225}},
        {.name = "OKButton", .place = {4920, 5355, 1200, 375}, .caption = "終了"},
    };
    // clang-format on
    applyDesign(*this, rows);
    TxtWriteByteNumber.Clear();
    for (const char* count : {"1", "2", "3", "4"})
        TxtWriteByteNumber.AddItem(count);
}

} // namespace corvex::ui
