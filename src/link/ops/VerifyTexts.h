#pragma once
// Status texts of the verifications that the board's own algorithms and the family modules
// share: the same failure reads the same whichever code compared the chip.

#include <string_view>

namespace corvex::link {

// A board that stops sending program memory before every word came.
inline constexpr std::string_view kProgramVerifyShort =
    "プログラムメモリ ベリファイ失敗。　　読み出しデータ不足。";
inline constexpr std::string_view kEepromVerifyNoEndMark =
    "ＥＥＰＲＯＭデータメモリの ベリファイエラー。  終了コードを受信できませんでした。";
inline constexpr std::string_view kEepromVerifyShort =
    "ＥＥＰＲＯＭデータメモリの ベリファイエラー。  読み出しデータ不足。";
inline constexpr std::string_view kNoEepromOnChip =
    "このデバイスは、ＥＥＰＲＯＭデータメモリを内蔵していません。";

} // namespace corvex::link
