#pragma once
// The sheet of a module of the PIC18 engine: what the module's chips have and how the engine's
// runs treat them, in fields named by what they do. The engine's procedures read the sheet and
// never the module's name; where a field would need a branch in several procedures, they read
// a table of the sheet instead (the areas below: the steps of the whole-chip runs and the lines
// of their reports follow them; the exchange rows: every conversation with the board).

#include "families/pic18/Exchanges.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace corvex::families::pic18 {

// The memory areas of a PIC18 chip, in the order the whole-chip runs take them and their
// reports list them.
enum class Area { Program, Eeprom, Config };

inline constexpr std::array<Area, 3> kAllAreas{Area::Program, Area::Eeprom, Area::Config};
inline constexpr std::array<Area, 2> kNoDataEeprom{Area::Program, Area::Config};

// Whether the ID and configuration blank check and verification put the code-protect state
// they find on the status line, or only keep it for the run (the status line keeps its text).
enum class CpMessages { Shown, Silent };

// Which configuration words the read marks with "o" in run.report.CFG_Verify_Marks: those that
// differ from their erased value (Written) or those that hold it (AtDefault); the others get
// "-". Either way the whole read counts the configuration as written when a word differs.
enum class ConfigMarks { Written, AtDefault };

struct Profile {
    std::string_view name; // the module name the dispatch tables use
    // The areas the chips have. An area they lack counts as blank and as verified in the
    // whole-chip runs, has no line in their reports and no procedure in the module's slots.
    std::span<const Area> areas = kAllAreas;
    // The rows of the module's exchanges with the board.
    ExchangeSet exchanges = kTemplateExchanges;
    // The pauses in ms before the programming run's program-memory verification and its EEPROM
    // write.
    int verifyPauseMs = 100;
    int eepromWritePauseMs = 1000;
    // For the areas the chips lack (the data EEPROM): the programming run and the verification
    // let events run once and make the pause of each step of such an area in its place, the
    // step's result "OK" (the chips' settle times may rest on those pauses); false: the steps
    // go with their pauses.
    bool pausesInPlaceOfMissingAreas = false;
    // The programming run erases area by area (the data EEPROM, the configuration, program
    // memory block by block) and then the chip for the ID locations, which no area erase
    // takes; the module has the configuration erase, and its chip erase is that last erase,
    // without a text unless it fails. The erase fails when the configuration, block or chip
    // erase does.
    bool eraseByAreas = false;
    // The programming run says that the erase succeeded before it goes on.
    bool announcesErased = false;
    // The overwrite question of the programming run says when the chip is code-protected;
    // false: it asks alike for every written chip.
    bool overwriteNamesProtection = true;
    CpMessages cpMessages = CpMessages::Shown;
    ConfigMarks configMarks = ConfigMarks::Written;
    // Read_CFG ends with the code-protect state it found on the status line ("読み出し完了。"
    // for none); false: the status line keeps its opening text.
    bool configReadSaysState = true;
    // The read of a written chip whose data EEPROM alone is code-protected ends with its red
    // text; false: the status line keeps the text the configuration read left.
    bool readSaysDataProtected = true;
    // A failed verification ends the programming run with its failure text, before the
    // summary.
    bool verifyFailureEndsRun = false;
    // The EEPROM write says that it succeeded.
    bool eepromWriteSaysDone = false;
    // The device check takes two 0xFF device-ID bytes for a failed check, as a socket that
    // answers nothing, rather than for another device.
    bool rejectsErasedId = false;
    // The device check shows the ID it read ("[DEVID1:0x…]") after its texts for no chip and
    // for another chip; false: its texts alone, the question with an empty line in its place.
    bool deviceCheckShowsId = true;
    // Bits of configuration words 1 to 7 (index = word number) that the configuration
    // verification leaves out of its comparison; the values to program keep them.
    std::array<std::uint16_t, 8> configVerifyIgnored{};
    // How many times the programming run erases the data EEPROM right before its chip erase
    // (after the device check and the consent to overwrite), whatever they answer.
    int eepromErasesBeforeChipErase = 0;
    // Erase_Block ends with its success text; false: the status line keeps what it showed.
    bool blockEraseSaysDone = true;
    // Read_EE and Erase_EE show their start texts; false: the status line keeps the caller's
    // text until their outcome.
    bool eepromStartTexts = true;
    // The verification stops at a chip whose data EEPROM alone is code-protected, as at any
    // protected chip; false: it verifies program memory, the ID and configuration of such a
    // chip and leaves the protected data EEPROM out (counted as verified).
    bool protectedEepromStopsVerify = true;
    // The verification redraws the data EEPROM view (its difference lines start on a fresh
    // dump) as well as the program-memory view; false: the program-memory view alone.
    bool verifyRedrawsEepromView = true;

    constexpr bool has(Area area) const { return std::ranges::find(areas, area) != areas.end(); }
};

// One text per area, in area order (the three results of a run, the labels of a report).
using AreaTexts = std::array<std::string_view, kAllAreas.size()>;

// each(area, label, result) for each area the sheet's chips have, in area order.
template <typename Each>
void forEachArea(const Profile& profile, const AreaTexts& labels, const AreaTexts& results,
                 Each each) {
    for (std::size_t n = 0; n < kAllAreas.size(); ++n)
        if (profile.has(kAllAreas[n]))
            each(kAllAreas[n], labels[n], results[n]);
}

// The lines of a report: line(area, label, result) for each area the sheet's chips have.
template <typename Line>
std::string areaLines(const Profile& profile, const AreaTexts& labels, const AreaTexts& results,
                      Line line) {
    std::string lines;
    forEachArea(profile, labels, results,
                [&](Area area, std::string_view label, std::string_view result) {
                    lines += line(area, label, result);
                });
    return lines;
}

inline constexpr Profile kPIC18F1320{.name = "PIC18F1320"};
inline constexpr Profile kPIC18F2320{.name = "PIC18F2320"};
// PIC18F2455: the PIC18F2455/2550/4455/4550 class.
inline constexpr Profile kPIC18F2455{.name = "PIC18F2455"};
// PIC18F2450: as PIC18F2455, without data EEPROM.
inline constexpr Profile kPIC18F2450{.name = "PIC18F2450", .areas = kNoDataEeprom};
// PIC18F2431: a second before the verification; the read marks the configuration words that
// hold their erased value.
inline constexpr Profile kPIC18F2431 = [] {
    Profile p{.name = "PIC18F2431", .verifyPauseMs = 1000};
    p.configMarks = ConfigMarks::AtDefault;
    return p;
}();
// PIC18F4585: erased area by area, the code-protect state kept off the status line, no start
// texts of its own for the EEPROM read and erase, a verification that a protected data EEPROM
// does not stop; the read marks the configuration words that hold their erased value and has
// no text of its own for a chip whose data EEPROM alone is protected.
inline constexpr Profile kPIC18F4585 = [] {
    Profile p{.name = "PIC18F4585", .verifyPauseMs = 1000};
    p.configMarks = ConfigMarks::AtDefault;
    p.readSaysDataProtected = false;
    p.eraseByAreas = true;
    p.announcesErased = true;
    p.cpMessages = CpMessages::Silent;
    p.eepromStartTexts = false;
    p.protectedEepromStopsVerify = false;
    return p;
}();
// PIC18F2420: short pauses, a programming run that stops at the first failed verification, a
// verification that redraws the program-memory view alone; the read marks the configuration
// words that hold their erased value and has no text of its own for a chip whose data EEPROM
// alone is protected.
inline constexpr Profile kPIC18F2420 = [] {
    Profile p{.name = "PIC18F2420", .eepromWritePauseMs = 100};
    p.configMarks = ConfigMarks::AtDefault;
    p.readSaysDataProtected = false;
    p.verifyRedrawsEepromView = false;
    p.announcesErased = true;
    p.verifyFailureEndsRun = true;
    p.eepromWriteSaysDone = true;
    return p;
}();
// PIC18F2550: the PIC18F2550/2620/4520/4525/4550/2553/2523/2580/2480/2221/2321 group; the
// programming run gives the chip a second before it reads program memory back and asks alike
// before overwriting any written chip.
inline constexpr Profile kPIC18F2550 = [] {
    Profile p{.name = "PIC18F2550", .verifyPauseMs = 1000};
    p.overwriteNamesProtection = false;
    return p;
}();
// PIC18F8722: as PIC18F2550 with the short pause before the verification.
inline constexpr Profile kPIC18F8722 = [] {
    Profile p = kPIC18F2550;
    p.name = "PIC18F8722";
    p.verifyPauseMs = 100;
    return p;
}();
// PIC18F2515: as PIC18F2550 without data EEPROM, whose runs keep the pauses of the EEPROM
// steps; erased area by area (the configuration, then the blocks), the code-protect state kept
// off the status line (its own configuration read included), a block erase that succeeds
// without a word.
inline constexpr Profile kPIC18F2515 = [] {
    Profile p = kPIC18F2550;
    p.name = "PIC18F2515";
    p.areas = kNoDataEeprom;
    p.pausesInPlaceOfMissingAreas = true;
    p.eraseByAreas = true;
    p.announcesErased = true;
    p.cpMessages = CpMessages::Silent;
    p.configReadSaysState = false;
    p.blockEraseSaysDone = false;
    return p;
}();
// PIC18F14K50: the PIC18F13K50/14K50 and PIC18LF13K50/14K50 group, as PIC18F2550 with: a
// device check that fails on two 0xFF ID bytes; the data EEPROM erased under "k", twice before
// the chip erase of a programming run; 1 ms after the block erase's "d"; 100 ms after each pair
// of the ID and configuration write; bit 5 of configuration byte 0x300002 left out of the
// verification.
inline constexpr Profile kPIC18F14K50 = [] {
    Profile p = kPIC18F2550;
    p.name = "PIC18F14K50";
    p.rejectsErasedId = true;
    p.exchanges.eepromErase.letters = "Xbk";
    p.exchanges.blockErase.lastLetterPauseMs = 1;
    p.exchanges.configWrite.unitPauseMs = 100;
    p.configVerifyIgnored[2] = 0x0020;
    p.eepromErasesBeforeChipErase = 2;
    return p;
}();

} // namespace corvex::families::pic18
