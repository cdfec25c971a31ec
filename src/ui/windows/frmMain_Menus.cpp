// The menu tree of the main window, in display order.
#include "ui/windows/frmMain.h"

namespace corvex::ui {

using namespace forms;

namespace {

struct Entry {
    MenuItem& item;
    const char* caption;
};

// Puts entries into the menu of parent (nullptr: the menu bar) in this order.
void fill(MenuItem* parent, std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) {
        e.item.Caption = e.caption;
        if (parent != nullptr)
            e.item.setContainer(*parent);
    }
}

} // namespace

void frmMain::designMenus() {
    fill(nullptr, {{file, "ﾌｧｲﾙ(&F)"},
                   {option, "ｵﾌﾟｼｮﾝ(&O)"},
                   {mnuAsmC, "ｱｾﾝﾌﾞﾗ・ｺﾝﾊﾟｲﾗ(&C)"},
                   {nmuInfo, "ｲﾝﾌｫﾒｰｼｮﾝ(&I)"},
                   {mnuRELOAD, "【ReLoad】(&L)"},
                   {mnuASMwithRELOAD, "【生成 ReLoad】(&A)"},
                   {mnuAsmReloadProgram, "【生成 ReLoad 書込】(&S)"},
                   {nmuHelp, "ﾍﾙﾌﾟ(&H)"}});
    nmuInfo.Visible = false;

    fill(&file, {{mnuFileOpen, "HEXファイルをロード(&O)"},
                 {mnuFileSave, "名前を付けてHEXファイルを保存(&S)"},
                 {nmuB0, "-"},
                 {nmuFile1, ""},
                 {nmuFile2, ""},
                 {nmuFile3, ""},
                 {nmuFile4, ""},
                 {nmuFile5, ""},
                 {nmuDevice1, ""},
                 {nmuDevice2, ""},
                 {nmuDevice3, ""},
                 {nmuDevice4, ""},
                 {nmuDevice5, ""},
                 {nmuHistryClear, "履歴のクリア(&C)"},
                 {nmuB3, "-"},
                 {mnuEditer, "テキストエディタを起動(&E)"},
                 {nmuB4, "-"},
                 {mnuLogFileOpen, "ログファイルを開く(&L)"},
                 {nmuB5, "-"},
                 {exit, "終了(&X)"}});
    for (MenuItem* device : {&nmuDevice1, &nmuDevice2, &nmuDevice3, &nmuDevice4, &nmuDevice5})
        device->Visible = false;

    fill(&option,
         {{mnuLock, "連続プログラムモード（ﾌﾟﾛｸﾞﾗﾑに不必要なﾎﾞﾀﾝを無効化）"},
          {mnuBlankSkip, "プログラム時のブランクチェックをスキップ(Flashマイコンのみ)"},
          {nmuC, "-"},
          {mnuPcBufferMemoryClear, "ＰＣバッファメモリ - ALL\"1\"(クリア)(&P)"},
          {mnuPcBufferMemory_0, "ＰＣバッファメモリ - ALL\"0\""},
          {nmuDD, "-"},
          {mnuSerch, "置き換え可能アドレスの検索(ディスアセンブル(１４ＢＩＴコア マイコンのみ))"},
          {nmuMemStatus, "プログラムメモリ使用状況表示(１４ＢＩＴコア マイコンのみ)"},
          {nmuF, "-"},
          {mnuSerialPgmSetting, "シリアルデータプログラミング"},
          {nmuI, "-"},
          {confirm, "COMポート設定(&C)"},
          {mnuComMode1, "通信モードその１"},
          {mnuIII, "-"},
          {mnuBoardInfomation, "ボード情報ウインドウの表示"},
          {mnuIIII, "-"},
          {mnuPowerOptuion, "パワーアップシーケンスオプション"},
          {mnuII, "-"},
          {mnuVppCheck, "VPP/VDD/PGC/PGDチェック"}});
    mnuSerialPgmSetting.Visible = false;
    nmuI.Visible = false;
    mnuBoardInfomation.Checked = true;

    fill(&mnuAsmC, {{mnuSourceOpen, "ｱｾﾝﾌﾞﾙ・ｺﾝﾊﾟｲﾙするﾌｧｲﾙを指定(&A)"},
                    {nmuC1, "-"},
                    {mnuMPASMsetting, "ｱｾﾝﾌﾞﾗ・ｺﾝﾊﾟｲﾗ設定(&S)"}});

    fill(&nmuHelp, {{info, "インフォメーション(&P)"},
                    {nmuindex, "デバイス インデックス(&I)"},
                    {mnuBoardAmend, "製作確認資料.pdf(&A)"},
                    {mnuH2bar, "-"},
                    {mnuFirmwareUpdate, "ファームウエアアップデート"},
                    {mnuH1bar, "-"},
                    {mnuHelp, "ヘルプ(&H)"},
                    {version, "バージョン情報(&V)"},
                    {mnuBar09, "-"},
                    {mnuFrmmainHight, "ウインドウの高さを少し伸ばす"}});
    info.Visible = false;
    info.Enabled = false;
    mnuBar09.Visible = false;
    mnuFrmmainHight.Visible = false;
}

} // namespace corvex::ui
