#pragma once
// The texts of the source tools as the program shows them.

#include <string>
#include <string_view>

namespace corvex::tools::texts {

inline constexpr std::string_view CRLF = "\r\n";

inline constexpr std::string_view ChooseToolTitle =
    "アセンブラ・コンパイラの場所を指定してください。";
// Any file may be chosen; only a program is accepted (a file with an execute bit).
inline constexpr std::string_view ToolFilter = "全てのファイル|*.*|";
inline constexpr std::string_view NotATool = "アセンブラ、または、コンパイラを指定してください。";
inline constexpr std::string_view EditerCaption =
    "関連付けされたアプリケーションで開く\r\n("
    "指定した拡張子が、関連付けられている必要があります。)";

inline constexpr std::string_view ChooseSourceTitle =
    "アセンブル・コンパイルするソースファイルの場所を指定してください。";
inline constexpr std::string_view AsmSourceFilter = "ASMファイル|*.ASM|全てのファイル|*.*|";
inline constexpr std::string_view CSourceFilter = "Cファイル|*.C|全てのファイル|*.*|";
inline constexpr std::string_view AskAsmSourceTitle =
    "HEXファイルが未指定なので、アセンブルを行うソースファイルを指定してください。";
inline constexpr std::string_view AskCSourceTitle =
    "HEXファイルが未指定なので、コンパイラを行うソースファイルを指定してください。";
inline constexpr std::string_view AskAsmSourceFilter = "asmファイル|*.asm|全てのファイル|*.*|";
inline constexpr std::string_view AskCSourceFilter = "Cファイル|*.c|全てのファイル|*.*|";
inline constexpr std::string_view EditTitle = "ソースファイルを開く";
inline constexpr std::string_view EditFilter = "ソースファイル|*.ASM;*.C|全てのファイル|*.*|";

inline constexpr std::string_view Building = "ＨＥＸファイル生成中.....";
inline constexpr std::string_view SourceNotOpened = "ソースファイルをオープンできませんでした。";
inline constexpr std::string_view NoTool =
    "アセンブラ、または、コンパイラが指定されていません。\r\n\r\n"
    "メニューバの 【オプション】‥【MPASM.EXEの設定】から、MPASM.EXEの場所を指定してください。";
inline constexpr std::string_view ToolNotStarted =
    "REDアセンブラ・コンパイラを起動できませんでした。";
inline constexpr std::string_view ToolTimedOut =
    "REDアセンブル・コンパイルが時間内に終わりませんでした。　中止しました。";
inline constexpr std::string_view AssemblyError = "アセンブルエラーを検出しました。";
inline constexpr std::string_view CompileError = "コンパイルエラーを検出しました。";
inline constexpr std::string_view FileNotOpened = "ファイルを開けませんでした。";

// The question after a picc build.
inline const std::string PiccQuestion =
    std::string("コンパイルは正常に終了しましたか？") +
    "　　　　　　　　　　　　　　　　　\r\n\r\n" +
    "[ はい ]\tＨＥＸファイルを再ロードします。　　　　　　　　　　\r\n" +
    "[いいえ]\tＨＥＸファイルを再ロードしません。　　　　　　　　　　\r\n";

// The settings window's note on how the build finds its source.
std::string settingsNote();

// The information window's text for a build.
std::string buildInformation(const std::string& commandLine, const std::string& errorFile,
                             const std::string& folder);

} // namespace corvex::tools::texts
