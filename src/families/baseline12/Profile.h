#pragma once
// The sheet of a module of the 12-bit engine: one implementation serves PIC10F200 (with
// PIC10F202/204/206/220/222 and PIC12F508/509/510), PIC16F57 and PIC16F54, and the read and
// verify of the one-time-programmable PIC12C5XXX; each module's sheet holds what sets it
// apart: its letters and counts, the make-up of its write stream, how it reads a board that
// gives up, how it writes the configuration word, its texts, result words and report, and
// which calibration words it has. A module that is another with a few amendments is written
// as that module's sheet, copied and amended.

#include "link/wire/WireStream.h"

#include <cstdint>
#include <string_view>

namespace corvex::families::baseline12 {

// How the final configuration word goes to the chip.
enum class ConfigWrite : std::uint8_t {
    // The word at the head of the program stream is read back and compared, then the final
    // word goes out as a one-word program stream (PIC10F200).
    ReadBackThenStream,
    // One command that programs the word and answers the word the chip holds and "@".
    BoardWord,
};

struct Profile {
    std::string_view name{}; // the module name the dispatch tables use
    // A calibration word in the last program word, which a verification never reports.
    bool calibration = false;
    // The flash parts' OSCCAL handling: the backup OSCCAL word and the panel's OSCCAL boxes,
    // blank-checked, kept across an erase, written.
    bool osccalBoxes = false;

    // Reads from the configuration word on: the blank check of the configuration word, the
    // stream reads of read, verify and the ID check.
    std::string_view readLetters{};
    // The board's program-memory blank check and its count: the program size plus this.
    std::string_view blankLetters{};
    std::uint32_t blankCountExtra = 0;
    // The bulk erase: its letters and erase code.
    std::string_view eraseLetters{};
    std::uint8_t eraseCode = 0;
    // The board's one-word exchanges at a position: the read of a word (the calibration and ID
    // words), and the write of a calibration word.
    std::string_view wordReadLetters = "br";
    std::string_view wordWriteLetters = "bW";

    // The program stream: letters, word count (program size plus this), whether the
    // configuration word leads it, and the rule for what arrives in place of a request.
    std::string_view writeLetters{};
    std::uint32_t writeCountExtra = 0;
    bool streamLeadsWithConfig = true;
    link::RequestRule requestRule = link::RequestRule::RequestOnly;
    // Progress of the stream: maximum 2 × (program size + this), value 2w + progressLead.
    std::uint32_t progressCountExtra = 0;
    std::uint32_t progressLead = 0;
    // A failed stream, or an erase that failed before a stream that ended well, also shows
    // the message box "PROGRAMING FALSE".
    bool streamFailureBox = false;

    // The read-back after programming: status-line text and word count (program size plus
    // this).
    std::string_view verifyWrittenText{};
    std::uint32_t verifyWrittenExtra = 0;

    // The final configuration word, and the rule of its stream where it goes as one.
    ConfigWrite configWrite = ConfigWrite::BoardWord;
    std::string_view configWriteLetters{};
    link::RequestRule configRequestRule = link::RequestRule::RequestOnly;
    std::uint16_t configCompareMask = 0xFFFF;
    std::string_view configWriteText{};

    // The result line of a run in which nothing failed.
    std::string_view successLine{};
    // The verification: the letters of its configuration word read, its results for an area
    // that matches and one that does not, and the code-protect state it gives a chip that is
    // protected and one that is not.
    std::string_view configVerifyLetters{};
    std::string_view matches = "WRITTEN";
    std::string_view differs = "ERROR";
    std::string_view isProtected = "PROTECT";
    std::string_view notProtected{};
};

inline constexpr Profile kPIC10F200{
    .name = "PIC10F200",
    .calibration = true,
    .osccalBoxes = true,
    .readLetters = "rsp",
    .blankLetters = "bK",
    .blankCountExtra = 0,
    .eraseLetters = "bd",
    .eraseCode = 0x11,
    .writeLetters = "weJ",
    .writeCountExtra = 6,
    .streamLeadsWithConfig = true,
    .requestRule = link::RequestRule::StarAndMoreFails,
    .progressCountExtra = 6,
    .progressLead = 0,
    .streamFailureBox = false,
    .verifyWrittenText = "ベリファイ中..........プログラムメモリー",
    .verifyWrittenExtra = 6,
    .configWrite = ConfigWrite::ReadBackThenStream,
    .configWriteLetters = "weJ",
    .configRequestRule = link::RequestRule::StarAndMoreFails,
    .configCompareMask = 0xFFFF,
    .configWriteText = "",
    .successLine = " PROGRAMING SUCCESS !! ",
    .configVerifyLetters = "rsp",
    .notProtected = "NO_PROTECT",
};

// PIC16F54: the PIC10F200 sheet without calibration words; a stream that the board aborts,
// with the failure box; the configuration word written by the board's "b" "6", compared in its
// twelve bits; the texts and result words of the PIC16F5x.
inline constexpr Profile kPIC16F54 = [] {
    Profile p = kPIC10F200;
    p.name = "PIC16F54";
    p.calibration = false;
    p.osccalBoxes = false;
    p.blankLetters = "bs";
    p.blankCountExtra = 1;
    p.writeCountExtra = 5;
    p.requestRule = link::RequestRule::TwelveBitAborts;
    p.progressCountExtra = 4;
    p.streamFailureBox = true;
    p.verifyWrittenText = " VERIFING PROGRAM MEMORY AREA ..............";
    p.verifyWrittenExtra = 5;
    p.configWrite = ConfigWrite::BoardWord;
    p.configWriteLetters = "b6";
    p.configRequestRule = link::RequestRule::RequestOnly;
    p.configCompareMask = 0x0FFF;
    p.configWriteText = " CONFIG    WRITE & VERIFING ";
    p.successLine = " PROGRAMING SUCCESS !! ( PROGRAM AREA and CONFIG  VERIFY OK ! )";
    p.notProtected = "--";
    return p;
}();

// PIC16F57: as PIC16F54 with the letters of the board's own firmware module ("8" for "s",
// "D" for the erase's "d", the stream "w" "5" "g" and the configuration word's "b" "5"); a
// stream that leaves the configuration word out and shows its progress two steps on; the
// configuration word compared whole.
inline constexpr Profile kPIC16F57 = [] {
    Profile p = kPIC16F54;
    p.name = "PIC16F57";
    p.readLetters = "r8p";
    p.blankLetters = "b8";
    p.eraseLetters = "bD";
    p.writeLetters = "w5g";
    p.writeCountExtra = 4;
    p.streamLeadsWithConfig = false;
    p.progressLead = 2;
    p.configWriteLetters = "b5";
    p.configCompareMask = 0xFFFF;
    p.configVerifyLetters = "r8p";
    return p;
}();

// The one-time-programmable PIC12C508/508A/509/509A/518/519: its read and verify, and the
// letters and counts of its own programming run (the program stream: configuration word,
// program memory and ID words; the configuration word as a one-word stream).
inline constexpr Profile kPIC12C5XXX{
    .name = "PIC12C5XXX",
    .calibration = true,
    .osccalBoxes = false,
    .readLetters = "rsp",
    .blankLetters = "bs",
    .writeLetters = "wsp",
    .writeCountExtra = 5,
    .requestRule = link::RequestRule::StarAndMoreFails,
    .progressCountExtra = 4,
    .progressLead = 0,
    .configWriteLetters = "wsc",
    .configRequestRule = link::RequestRule::RequestOnly,
    .configVerifyLetters = "rsc",
    .matches = "OK",
    .differs = "NG",
    .isProtected = "CP",
    .notProtected = "--",
};

} // namespace corvex::families::baseline12
