#pragma once
// The texts of the overwrite search window as the program shows them.

#include <string_view>

namespace corvex::tools::texts {

inline constexpr std::string_view ListingFile = "dis_asm.asm";
inline constexpr std::string_view Searching = "検索中。しばらくお待ちください．．．．．";
inline constexpr std::string_view Only14Bit = "14bitコア製品のみ対応しています。";
inline constexpr std::string_view ListingFilter = "全てのファイル|*.*|";
inline constexpr std::string_view OverwriteTitle = "上書き保存";
inline constexpr std::string_view OverwriteQuestion = "ファイルが存在します。上書きしますか？";
inline constexpr std::string_view ListingNotWritten =
    "作業フォルダにdis_asm.asmを書込めませんでした。";
inline constexpr std::string_view ListingNotSaved = "ファイルを保存できませんでした。";

} // namespace corvex::tools::texts
