#pragma once
// Status texts of the reads that the board's own algorithms and the family modules share: the
// same read reads the same whichever code read the chip. Each area's failure has two texts: a
// reply that closed without the end mark, and one that stopped before all its bytes came.

#include <string_view>

namespace corvex::link {

inline constexpr std::string_view kProgramReadNoEndMark =
    "プログラムメモリ読み出し失敗。　　終了コードを受信できませんでした。";
inline constexpr std::string_view kProgramReadShort =
    "プログラムメモリ読み出し失敗。　　読み出しデータ不足。";
inline constexpr std::string_view kEepromReadNoEndMark =
    "ＥＥＰＲＯＭデータメモリ読み出し失敗。　　終了コードを受信できませんでした。";
inline constexpr std::string_view kEepromReadShort =
    "ＥＥＰＲＯＭデータメモリ読み出し失敗。　　読み出しデータ不足。";
inline constexpr std::string_view kConfigReadNoEndMark =
    "コンフィギュレーションワード読み出し失敗。　　終了コードを受信できませんでした。";
inline constexpr std::string_view kConfigReadShort =
    "コンフィギュレーションワード読み出し失敗。　　読み出しデータ不足。";

// The step texts of the PIC18 and configuration-block reads as each area starts.
inline constexpr std::string_view kEepromReadingStep =
    "リード..........ＥＥＰＲＯＭデータメモリーのリード中..........";
inline constexpr std::string_view kConfigReadingStep =
    "リード..........コンフィギュレーションワードのリード中..........";

} // namespace corvex::link
