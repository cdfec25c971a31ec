#pragma once
// The words of the firmware update window: its help text, its messages and the texts of a
// transfer that failed. Full-width blanks and spacing are the program's own.

#include <string_view>

namespace corvex::fwupdate::texts {

// The help text of Label3 (CR LF between lines, the fifth line empty, a CR LF at the end).
inline constexpr std::string_view Help =
    "アップデートファイルを指定してください。\r\n"
    "アップデートファイルには、QX-BRD877用と、QX-BRD877A用の２種類あります。\r\n"
    "ご使用中のモジュールの型番は、[Read (現在使用中のバージョン)]テキスト\r\n"
    "ボックス内にバージョンと一緒にモジュール型番が表示されます。\r\n"
    "\r\n"
    "アップデート中は、ＰＣの他の操作を控えることをお勧めします。\r\n"
    "アップデート処理は２～５分で終了します。\r\n";

// Label3 at the UPDATE that follows a failed transfer: help lines 6 and 7.
inline constexpr std::string_view RetryHelp =
    "アップデート中は、ＰＣの他の操作を控えることをお勧めします。\r\n"
    "アップデート処理は２～５分で終了します。\r\n";
inline constexpr std::string_view Retry = "*****  アップデート　リトライ  *****";

inline constexpr std::string_view BoxTitle = "ファームウエアアップデート";

inline constexpr std::string_view SetPort = "ポート番号を設定してください。";
inline constexpr std::string_view PortNotOpened = "通信ポートをオープンできませんでした。";
inline constexpr std::string_view VersionRead = "ファームウエアバージョンをリードしました。";
inline constexpr std::string_view VersionSilent =
    "　　***　ファームウエアアップデート　コミュニケーション失敗。　***　　　　　　\r\n　";

inline constexpr std::string_view OpenTitle = "アップデータを開く";
inline constexpr std::string_view OpenFilter = "アップデータファイル|*.HEX|全てのファイル|*.*|";

inline constexpr std::string_view NoFile = "アップデートファイルがロードされていません。";
inline constexpr std::string_view Updating = "アップデート中です。電源は絶対に切らないでください。";

inline constexpr std::string_view EntryFailed = "***　アップデートエントリー失敗　***";
inline constexpr std::string_view EntryFailedBox =
    "　　　***　アップデートエントリー失敗　***　　　　　　\r\n　";
// The status line of a packet time-out, followed by the file word's address and data.
inline constexpr std::string_view PacketFailed = "***　アップデート失敗　*** ";
inline constexpr std::string_view PacketFailedBox =
    "　　　***　アップデート失敗　***　　　　　　\r\n　";
inline constexpr std::string_view ReplyError = "***　アップデート失敗　返信データエラー　***";

inline constexpr std::string_view Completed = "アップデート完了。  ";
inline constexpr std::string_view CompletedBox =
    "　　　ファームウエアアップデートが完了しました。    　　　　　　　\r\n"
    "　　　プログラマボードを再起動してください。　";

// Label3 after a failed transfer: before and after the first byte of the last reply.
inline constexpr std::string_view FailureBeforeReply =
    "途中でファームウエアアップデートが失敗しました。\r\n"
    "アップデートが正常に終了できなかったので、アップデート作業を"
    "再開できない場合があります。"
    "このような場合は、通常の書き込みを行なう必要があります。\r\n"
    "　　　　　　　error data = 0x";
inline constexpr std::string_view FailureAfterReply =
    "\r\n\r\n"
    "例外）返信データの待ち時間(ACK_WAIT)を長く取る事で書き込める場合があります\r\n"
    "デフォルトでは 2mS の「ACK_WAIT」を他の値に変更し、プログラマボードの電源を再投入した上で"
    "「UPDATE」コマンドを実行してください。\r\n"
    "最長の 20mS に変更してもエラーが出る場合は通常の書込みを行なう必要があります";

// A file refused before anything is sent: the status line and the box, each followed by why.
inline constexpr std::string_view FileRefused = "アップデートファイルを使用できません。";
inline constexpr std::string_view FileRefusedBox =
    "アップデートファイルを使用できないため、アップデートを行いませんでした。\r\n"
    "プログラマボードのファームウエアは書き換えていません。\r\n";
inline constexpr std::string_view FileUnreadable = "ファイルを読み込めませんでした。";

// The update log cannot be written: before the transfer (it does not start) or during it.
inline constexpr std::string_view LogNotOpened =
    "作業フォルダのUpdate_Log.txtに書き込めないため、アップデートを行いませんでした。";
inline constexpr std::string_view LogWriteFailed =
    "作業フォルダのUpdate_Log.txtへの書き込みに失敗しました。ログは不完全です。";

// Closing the window while a transfer runs.
inline constexpr std::string_view StopQuestion =
    "アップデート中です。\r\n"
    "中止すると、プログラマボードのファームウエアが途中まで書き換えられたままになります。\r\n"
    "アップデートを中止しますか？";

} // namespace corvex::fwupdate::texts
