// The menu tree of the main window, in display order: the items of the menu bar, each
// followed by the entries of its menu.
#include "ui/windows/frmMain.h"

#include "forms/DesignRow.h"

namespace corvex::ui {

using namespace forms;

namespace {

// clang-format off
constexpr DesignRow menuRows[] = {
    {.name = "file", .caption = "ﾌｧｲﾙ(&F)"},
    {.name = "mnuFileOpen", .container = "file", .caption = "HEXファイルをロード(&O)"},
    {.name = "mnuFileSave", .container = "file", .caption = "名前を付けてHEXファイルを保存(&S)"},
    {.name = "nmuB0", .container = "file", .caption = "-"},
    {.name = "nmuFile1", .container = "file"},
    {.name = "nmuFile2", .container = "file"},
    {.name = "nmuFile3", .container = "file"},
    {.name = "nmuFile4", .container = "file"},
    {.name = "nmuFile5", .container = "file"},
    {.name = "nmuDevice1", .container = "file", .flags = Hidden},
    {.name = "nmuDevice2", .container = "file", .flags = Hidden},
    {.name = "nmuDevice3", .container = "file", .flags = Hidden},
    {.name = "nmuDevice4", .container = "file", .flags = Hidden},
    {.name = "nmuDevice5", .container = "file", .flags = Hidden},
    {.name = "nmuHistryClear", .container = "file", .caption = "履歴のクリア(&C)"},
    {.name = "nmuB3", .container = "file", .caption = "-"},
    {.name = "mnuEditer", .container = "file", .caption = "テキストエディタを起動(&E)"},
    {.name = "nmuB4", .container = "file", .caption = "-"},
    {.name = "mnuLogFileOpen", .container = "file", .caption = "ログファイルを開く(&L)"},
    {.name = "nmuB5", .container = "file", .caption = "-"},
    {.name = "exit", .container = "file", .caption = "終了(&X)"},

    {.name = "option", .caption = "ｵﾌﾟｼｮﾝ(&O)"},
    {.name = "mnuLock", .container = "option", .caption = "連続プログラムモード（ﾌﾟﾛｸﾞﾗﾑに不必要なﾎﾞﾀﾝを無効化）"},
    {.name = "mnuBlankSkip", .container = "option", .caption = "プログラム時のブランクチェックをスキップ(Flashマイコンのみ)"},
    {.name = "nmuC", .container = "option", .caption = "-"},
    {.name = "mnuPcBufferMemoryClear", .container = "option", .caption = "ＰＣバッファメモリ - ALL\"1\"(クリア)(&P)"},
    {.name = "mnuPcBufferMemory_0", .container = "option", .caption = "ＰＣバッファメモリ - ALL\"0\""},
    {.name = "nmuDD", .container = "option", .caption = "-"},
    {.name = "mnuSerch", .container = "option", .caption = "置き換え可能アドレスの検索(ディスアセンブル(１４ＢＩＴコア マイコンのみ))"},
    {.name = "nmuMemStatus", .container = "option", .caption = "プログラムメモリ使用状況表示(１４ＢＩＴコア マイコンのみ)"},
    {.name = "nmuF", .container = "option", .caption = "-"},
    {.name = "mnuSerialPgmSetting", .container = "option", .caption = "シリアルデータプログラミング", .flags = Hidden},
    {.name = "nmuI", .container = "option", .caption = "-", .flags = Hidden},
    {.name = "confirm", .container = "option", .caption = "COMポート設定(&C)"},
    {.name = "mnuComMode1", .container = "option", .caption = "通信モードその１"},
    {.name = "mnuIII", .container = "option", .caption = "-"},
    {.name = "mnuBoardInfomation", .container = "option", .caption = "ボード情報ウインドウの表示", .flags = Checked},
    {.name = "mnuIIII", .container = "option", .caption = "-"},
    {.name = "mnuPowerOptuion", .container = "option", .caption = "パワーアップシーケンスオプション"},
    {.name = "mnuII", .container = "option", .caption = "-"},
    {.name = "mnuVppCheck", .container = "option", .caption = "VPP/VDD/PGC/PGDチェック"},

    {.name = "mnuAsmC", .caption = "ｱｾﾝﾌﾞﾗ・ｺﾝﾊﾟｲﾗ(&C)"},
    {.name = "mnuSourceOpen", .container = "mnuAsmC", .caption = "ｱｾﾝﾌﾞﾙ・ｺﾝﾊﾟｲﾙするﾌｧｲﾙを指定(&A)"},
    {.name = "nmuC1", .container = "mnuAsmC", .caption = "-"},
    {.name = "mnuMPASMsetting", .container = "mnuAsmC", .caption = "ｱｾﾝﾌﾞﾗ・ｺﾝﾊﾟｲﾗ設定(&S)"},

    {.name = "nmuInfo", .caption = "ｲﾝﾌｫﾒｰｼｮﾝ(&I)", .flags = Hidden},
    // Commands on the menu bar itself.
    {.name = "mnuRELOAD", .caption = "【ReLoad】(&L)"},
    {.name = "mnuASMwithRELOAD", .caption = "【生成 ReLoad】(&A)"},
    {.name = "mnuAsmReloadProgram", .caption = "【生成 ReLoad 書込】(&S)"},

    {.name = "nmuHelp", .caption = "ﾍﾙﾌﾟ(&H)"},
    {.name = "info", .container = "nmuHelp", .caption = "インフォメーション(&P)", .flags = Hidden | Disabled},
    {.name = "nmuindex", .container = "nmuHelp", .caption = "デバイス インデックス(&I)"},
    {.name = "mnuBoardAmend", .container = "nmuHelp", .caption = "製作確認資料.pdf(&A)"},
    {.name = "mnuH2bar", .container = "nmuHelp", .caption = "-"},
    {.name = "mnuFirmwareUpdate", .container = "nmuHelp", .caption = "ファームウエアアップデート", .flags = Disabled},
    {.name = "mnuH1bar", .container = "nmuHelp", .caption = "-"},
    {.name = "mnuHelp", .container = "nmuHelp", .caption = "ヘルプ(&H)"},
    {.name = "version", .container = "nmuHelp", .caption = "バージョン情報(&V)"},
    {.name = "mnuBar09", .container = "nmuHelp", .caption = "-", .flags = Hidden},
    {.name = "mnuFrmmainHight", .container = "nmuHelp", .caption = "ウインドウの高さを少し伸ばす", .flags = Hidden},
};
// clang-format on

} // namespace

// Applies the menu tree; it is called by design() as its final step. Top-level rows have no
// container. Each entry names its menu by that menu's .name, and a caption of "-" marks a
// separator. mnuRELOAD, mnuASMwithRELOAD and mnuAsmReloadProgram sit on the bar itself as
// commands. The entry named "info" under nmuHelp is a menu name, unrelated to the tab-container
// string of the same name in the design file. mnuBoardInfomation starts checked, and
// mnuFirmwareUpdate starts disabled. Several rows start hidden: the five nmuDevice entries,
// mnuSerialPgmSetting, nmuI, the top-level nmuInfo (which has no entries), info, mnuBar09 and
// mnuFrmmainHight.
void frmMain::designMenus() {
    // Each menu's top-level row, file, option, mnuAsmC and nmuHelp, precedes its entries in
    // menuRows. The entries follow in the order they are shown, so inserting a row between two
    // others places it there in the menu. nmuFile1 to nmuFile5 carry no caption here.
    applyDesign(*this, menuRows);
}

} // namespace corvex::ui
