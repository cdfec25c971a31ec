#pragma once
// The sheet of a module of the older PIC18 design (PIC18F452, PIC18F252, PIC18F8720): the same
// "X" exchanges as the engine's other modules, but program memory read in 8 KiB blocks and
// written in 8-byte groups across the blocks, and texts of its own. What sets one of these
// modules apart from another is a field here; the procedures (the files of this folder) read the
// sheet and never the module's name, nor a row of their own.

#include "families/pic18/Profile.h"
#include "families/pic18/older/Exchanges.h"

#include <string_view>

namespace corvex::families::pic18::older {

// How program memory comes back to a read or a verification, with the texts that belong to
// that way of reading.
struct ProgramFrame {
    // True: one command for the whole memory, taken in 16-byte chunks with no end mark;
    // false: one command per 8 KiB block, each closed by the board's end mark.
    bool chunked = false;
    std::string_view readFailed;
    // The verification's texts ("" for none): at its start, when every word matched, when
    // a word differed, and when the chip's reply did not come whole.
    std::string_view verifyStarts;
    std::string_view verifyDone;
    std::string_view verifyDiffers;
    std::string_view verifyFailed;
};

inline constexpr ProgramFrame kBlockFrame{
    .chunked = false,
    .readFailed =
        "プログラムメモリ読み出しブランクチェック失敗。　　終了コードを受信できませんでした。",
    .verifyStarts = "",
    .verifyDone = "",
    .verifyDiffers = "",
    .verifyFailed = "プログラムメモリ ベリファイ失敗。　　終了コードを受信できませんでした。",
};

inline constexpr ProgramFrame kChunkFrame{
    .chunked = true,
    .readFailed = "プログラムメモリ リードエラー。",
    .verifyStarts = "ベリファイ..........ＦＬＡＳＨプログラムメモリーのベリファイ中..........",
    .verifyDone = "プログラムメモリ ベリファイ完了。",
    .verifyDiffers = "プログラムメモリ ベリファイエラー。",
    .verifyFailed = "プログラムメモリ ベリファイエラー。",
};

// The engine's sheet as these modules use it: its configuration verification answers "@" on
// every look that finds the 16 bytes of the ID or configuration area waiting, as the reads of
// these modules do.
inline constexpr pic18::Profile kEngine = [] {
    pic18::Profile p{};
    p.exchanges.idRead = everyLookSideRead(kOpen, kIdStart);
    p.exchanges.configRead = everyLookSideRead(kOpen, kConfigStart);
    return p;
}();

struct Profile {
    std::string_view name; // the module name the dispatch tables use
    const ProgramFrame* frame = &kBlockFrame;
    // The board's own blank check of program memory: its text, and whether the seconds it
    // takes are counted after it.
    std::string_view programBlankText = "ブランクチェック中..........プログラムメモリー.....";
    bool blankCountsSeconds = false;
    // Whether the read's summary names the written areas.
    bool summaryNamesAreas = false;
    std::string_view chipErased =
        "チップ消去..........チップイレース（コードプロテクト解除）に成功しました。";
    // The engine's sheet for the procedures these modules share with the engine's other
    // modules (device check, data EEPROM, erases, configuration write and verification): its
    // exchange rows.
    pic18::Profile engine = kEngine;
    // The rows of the exchanges the older design adds.
    Rows rows = kRows;
};

// PIC18F452: the device check says what it found without the ID it read.
inline constexpr Profile kPIC18F452 = [] {
    Profile p{.name = "PIC18F452"};
    p.engine.deviceCheckShowsId = false;
    return p;
}();

// PIC18F252 (PIC18F252, PIC18F258, PIC18F242, PIC18F248): the PIC18F452 under another name.
inline constexpr Profile kPIC18F252 = [] {
    Profile p = kPIC18F452;
    p.name = "PIC18F252";
    return p;
}();

inline constexpr Profile kPIC18F8720 = [] {
    Profile p = kPIC18F452;
    p.name = "PIC18F8720";
    p.frame = &kChunkFrame;
    p.programBlankText =
        "ブランクチェック中..........プログラムメモリー.....３０秒ほどお待ちください。";
    p.blankCountsSeconds = true;
    // The read of the ID bytes drops the input after its mode letter, not before.
    p.rows.idRead = everyLookSideRead(kOpen, kIdStart);
    p.summaryNamesAreas = true;
    p.chipErased = "チップ消去..........チップイレース（コードプロテクト解除）しました。";
    return p;
}();

} // namespace corvex::families::pic18::older
