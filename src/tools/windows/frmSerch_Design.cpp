// Design values of the overwrite search window and the wiring of its events.
#include "forms/DesignRow.h"
#include "forms/EventRow.h"
#include "tools/windows/frmSerch.h"

namespace corvex::tools {

using namespace forms;

void frmSerch::connectEvents() {
    const EventRow<frmSerch> events[] = {
        CORVEX_EVENT(frmSerch, Form, Load),        CORVEX_EVENT(frmSerch, Form, Unload),
        CORVEX_EVENT(frmSerch, Form, Resize),      CORVEX_EVENT(frmSerch, CmdSerch, Click),
        CORVEX_EVENT(frmSerch, CmdSaveAsm, Click), CORVEX_EVENT(frmSerch, CmdEnd, Click),
    };
    forms::connectEvents(*this, events);
}

void frmSerch::design() {
    constexpr std::string_view gothic = "ＭＳ ゴシック";
    const DesignRow rows[] = {
        {.name = "frmSerch", .place = {0, 0, 9720, 8910}, .caption = "検索", .borderStyle = 2},
        {.name = "Label1",
         .place = {120, 120, 9345, 735},
         .caption = "指定されたコードに上書き可能なアドレスを検索します。下部のテキストボックスに"
                    "書き換え後のコードを１６進数で４桁で入力してください。一度に４つまで検索でき"
                    "ます。(14bitコア製品のみ対応。)",
         .flags = WordWrap},
        {.name = "SerchCode1", .place = {120, 960, 1095, 315}, .font = {gothic, 9}},
        {.name = "SerchCode2", .place = {1320, 960, 1095, 315}, .font = {gothic, 9}},
        {.name = "SerchCode3", .place = {2520, 960, 1095, 315}, .font = {gothic, 9}},
        {.name = "SerchCode4", .place = {3720, 960, 1095, 315}, .font = {gothic, 9}},
        {.name = "CmdSerch", .place = {5160, 930, 1455, 375}, .caption = "検索＆表示"},
        {.name = "CmdSaveAsm", .place = {6720, 930, 1215, 375}, .caption = "保存"},
        {.name = "CmdEnd", .place = {8040, 930, 1215, 375}, .caption = "閉じる"},
        {.name = "Lbl_flag_cnt", .place = {120, 1440, 9345, 255}},
        {.name = "RichResult", .place = {120, 1800, 9360, 6420}, .font = {gothic, 9}},
        {.name = "CommonDialog2"},
    };
    applyDesign(*this, rows);
}

} // namespace corvex::tools
