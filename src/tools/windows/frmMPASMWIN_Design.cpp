// Design values of the source tools' settings window and the wiring of its events.
#include "forms/DesignRow.h"
#include "forms/EventRow.h"
#include "tools/windows/frmMPASMWIN.h"

namespace corvex::tools {

using namespace forms;

void frmMPASMWIN::connectEvents() {
    const EventRow<frmMPASMWIN> events[] = {
        CORVEX_EVENT(frmMPASMWIN, Form, Load),
        CORVEX_EVENT(frmMPASMWIN, cmdOpenAsm, Click),
        CORVEX_EVENT(frmMPASMWIN, OKButton, Click),
        CORVEX_EVENT(frmMPASMWIN, CancelButton, Click),
        CORVEX_EVENT(frmMPASMWIN, txtAsmOption, Change),
        CORVEX_EVENT(frmMPASMWIN, Text_After_File, Change),
        CORVEX_EVENT(frmMPASMWIN, Option_Notopad, Click),
        CORVEX_EVENT(frmMPASMWIN, Option_Editer, Click),
        CORVEX_EVENT(frmMPASMWIN, Check_ccsc_device_info, Click),
    };
    forms::connectEvents(*this, events);
}

void frmMPASMWIN::design() {
    const DesignRow rows[] = {
        {.name = "frmMPASMWIN",
         .place = {0, 0, 7710, 9915},
         .caption = "アセンブラ・コンパイラの設定",
         .flags = NoMaxButton | NoMinButton,
         .borderStyle = 3,
         .startUpPosition = 1},
        {.name = "Label1",
         .place = {240, 180, 7080, 255},
         .caption = "アセンブラ・コンパイラの場所を指定してください。"},
        {.name = "txtAsmPath", .place = {240, 480, 5880, 315}, .font = {"ＭＳ Ｐゴシック", 9}},
        {.name = "cmdOpenAsm", .place = {6240, 450, 1095, 375}, .caption = "開く"},
        {.name = "Label3",
         .place = {240, 960, 7080, 255},
         .caption =
             "オプションを指定してください。（mpasmwinでは\"/q\"を、ccscでは\"+p\"を推奨します。)"},
        {.name = "txtAsmOption", .place = {240, 1260, 7095, 315}},
        {.name = "Frame1",
         .place = {240, 1740, 7095, 2880},
         .caption = "アセンブル・コンパイルエラー時の処理"},
        {.name = "Label4",
         .container = "Frame1",
         .place = {120, 300, 6855, 735},
         .caption = "アセンブル・コンパイルで、エラーがあったときに開きたいファイルの "
                    "拡張子を指定してください。　ファイルを開きたくないときは空白です。　一般には”l"
                    "st”や”err”を指定します。",
         .flags = WordWrap},
        {.name = "Text_After_File", .container = "Frame1", .place = {120, 1080, 1695, 315}},
        {.name = "Option_Notopad",
         .container = "Frame1",
         .place = {120, 1500, 6855, 255},
         .caption = "メモ帳で開く"},
        {.name = "Option_Editer", .container = "Frame1", .place = {120, 1800, 6855, 495}},
        {.name = "Chk_asm_option_Display",
         .container = "Frame1",
         .place = {120, 2400, 6855, 255},
         .caption = "アセンブル・コンパイル時に情報を表示する"},
        {.name = "Frame3",
         .place = {240, 4740, 7095, 675},
         .caption = "Ccsc.exe 使用時の専用オプション"},
        {.name = "Check_ccsc_device_info",
         .container = "Frame3",
         .place = {120, 300, 6855, 255},
         .caption = "HEXファイル内のターゲットチップ名を使用してデバイス選択を行う。"},
        {.name = "Frame2", .place = {240, 5520, 7095, 3435}, .caption = "インフォメーション"},
        {.name = "Label2",
         .container = "Frame2",
         .place = {120, 300, 6855, 3030},
         .flags = WordWrap},
        {.name = "OKButton", .place = {4800, 9060, 1215, 375}, .caption = "閉じる"},
        {.name = "CancelButton", .place = {6120, 9060, 1215, 375}, .caption = "ｷｬﾝｾﾙ"},
    };
    applyDesign(*this, rows);
}

} // namespace corvex::tools
