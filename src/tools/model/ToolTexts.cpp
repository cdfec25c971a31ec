/*
 * Builds the two longer texts of the source tools from fixed phrases, joined by CRLF so that each
 * shows as a multi-line label.
 */
#include "tools/model/ToolTexts.h"

namespace corvex::tools::texts {

std::string settingsNote() {
    const std::string crlf(CRLF);
    return "メニューバー【HEXファイルの再生成とロード】をクリックしたとき・・・・・" + crlf +
           "HEXファイルが、すでにロードされているときは、HEXファイルと同じファイル名で拡張子がASM/"
           "Cのファイルをアセンブル・コンパイルします。" +
           "HEXファイルがロードされていないときは、ダイアログが現れるのでソースファイルを指定します"
           "。" +
           crlf + crlf + "サポートプログラム" + crlf + "アセンブラ　：　mpasmwin.exe , その他" +
           crlf + "コンパイラ　：　picc.exe , ccsc.exe" + crlf + crlf + crlf +
           "MPLAB V5.xxとMPLAB V6.xxの両方をインストールしているときは、" +
           "MPLAB V6.xxフォルダー内のアセンブラを指定して下さい。";
}

std::string buildInformation(const std::string& commandLine, const std::string& errorFile,
                             const std::string& folder) {
    const std::string crlf(CRLF);
    // The command line, error file and folder each go on their own line under their heading,
    // indented by two blanks; an empty errorFile leaves an indented empty line.
    return "アセンブル・コンパイル情報" + crlf + crlf + "シェル起動コマンド　　" + crlf + "  " +
           commandLine + crlf + "エラー時に開くファイル" + crlf + "  " + errorFile + crlf +
           "カレントディレクトリ　" + crlf + "  " + folder;
}

} // namespace corvex::tools::texts
