#pragma once
// Texts of the device6.ini reader's reports. The original's own texts stand first; the
// reasons for faults of the file that the original never reported are this program's.

#include <string>
#include <string_view>

namespace corvex::devicefile {

inline constexpr std::string_view FileName = "device6.ini";
inline constexpr std::string_view ListFileName = "Support_PIC_List.txt";

// Start-up read.
inline constexpr std::string_view ListLoadTitle = "設定ファイルを開けませんでした";
inline constexpr std::string_view ListLoadMissing =
    "デバイス情報設定ファイル 'device6.ini'が、以下のフォルダーに有りませんでした。";
inline constexpr std::string_view ListLoadBroken =
    "デバイス情報設定ファイル 'device6.ini'を読めませんでした。";

// Device selection.
inline constexpr std::string_view SelectTitle = "ﾌｧｲﾙ 開く失敗";
inline constexpr std::string_view SelectFailed = "設定ファイルの読み出しに失敗しました。";
inline constexpr std::string_view NoEnd = "#End が見つかりませんでした。";
inline constexpr std::string_view EndOfFile = "EOF を検出しました。";

// Reasons of this program.
std::string tooManyWords();
std::string fileTooLarge(std::size_t limit);
std::string fileUnreadable(std::string_view path);
std::string nameMissing();
std::string tooManyDevices(std::size_t limit);
std::string listNotWritten(std::string_view path);
std::string deviceNotFound(std::string_view name);
std::string tooManyRows(std::size_t limit);
std::string tooManyComments(std::size_t limit);
std::string keyMissing(std::string_view key);
std::string valueMissing(std::string_view key);
std::string notANumber(std::string_view key, std::string_view text);
std::string outOfRange(std::string_view key, std::string_view text, std::string_view range);
std::string badEraseCode(std::string_view key, std::string_view text);
std::string noConfigWord(std::string_view tag);
std::string tooManyOptions(int word, std::size_t limit);
std::string unknownPgmType(std::string_view text);
std::string badPowerMode(std::string_view text);

// Start-up: no device to list, and the devices left out of the list with why.
std::string noDevices();
std::string devicesSkipped();
std::string moreSkipped(std::size_t count);

// "(device6.ini 12 行目)": where a fault stands.
std::string lineNote(int line);

} // namespace corvex::devicefile
