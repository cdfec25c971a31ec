#pragma once
// The sheet of one module of the 14-bit flash engine: everything that sets the module apart
// from the others, in parts named by what they mean. The engine's procedures read these parts
// and nothing else about the module; a module is its sheet and nothing else. A module that is
// another with a few amendments is written as that module's sheet, copied and amended
// (Profiles.cpp).

#include "families/FamilyModule.h"
#include "families/midrange14/CalibrationSelectors.h"
#include "link/wire/WireSend.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace corvex::families::midrange14 {

// Letters that a device of the module takes instead of the module's own.
struct DeviceLetters {
    std::string_view device;
    std::string_view letters;
};

// The command letters of the module's exchanges.
struct LetterSet {
    std::string_view configRead;   // the configuration space from 0x2000 on (also the ID check)
    std::string_view programRead;  // program memory
    std::string_view eepromRead;   // data EEPROM (read and blank check)
    std::string_view programBlank; // the board's AND of program memory
    std::string_view erase;        // followed by an erase code
    std::string_view eepromWrite;
    std::string_view configWrite;
    // The program-memory write, and the devices that take other letters for it.
    std::string_view programWrite;
    std::span<const DeviceLetters> programWriteByDevice;

    constexpr std::string_view programWriteOf(std::string_view device) const {
        for (const DeviceLetters& entry : programWriteByDevice)
            if (entry.device == device)
                return entry.letters;
        return programWrite;
    }
};

// The mode letter that opens every exchange.
enum class ModeLetter {
    ByPowerUpOrder, // "n" when the device's power-up order is "VPP", else "N"
    AlwaysVpp,      // "n", the letter of the order "VPP", whatever the device's order
};

// How the module's exchanges open: the mode letter, and which waiting input is dropped before
// and after it (the EEPROM exchanges and the device check have their own rule).
struct Opening {
    ModeLetter mode;
    link::Opening frame;
    link::Opening eeprom;
    ModeLetter identityMode;
    link::Opening identity;
};

// Which check the entry procedures run on the chip before they work on it.
enum class ChipCheck {
    // The device field against the device shown on the main window; another chip asks whether
    // to go on with it.
    Device,
    // The board's own firmware module: the field of the sheet's one device, whatever name is
    // shown; another module is refused with a box that names the other firmware module.
    Module,
};

// The module check's own texts: the other firmware module, full-width as its box names it,
// and the red status line when no module answers.
struct ModuleCheckTexts {
    std::string_view otherModule;
    std::string_view notSeated;
};

// Where the check stands in the runs: the programming run's first status text before the
// check (else after it), whether that run goes on only with "OK" (else with anything but
// "NG"), and whether the verify run checks the chip at all.
struct CheckInRuns {
    bool announceBeforeCheck = false;
    bool goesOnOnlyWithOk = false;
    bool verifyChecks = true;
};

// How the chip tells what it is: the device ID word (configuration word 6) holds the device
// field above `fieldShift` revision bits, of which the revision label shows `revisionMask`;
// the device label shows the word from bit `labelShift` up. The devices the module knows, and
// their device IDs, are the device table's rows of the module (their devid).
struct Identity {
    unsigned fieldShift;
    std::uint8_t revisionMask;
    unsigned labelShift;
    ChipCheck check = ChipCheck::Device;
    ModuleCheckTexts module = {};
    CheckInRuns runs = {};

    // The device field of the ID word whose bytes are high and low (its low 14 bits count).
    constexpr unsigned fieldOf(std::uint8_t high, std::uint8_t low) const {
        return ((high & 0x3Fu) << 8 | low) >> fieldShift;
    }
    // What the device label shows of that word.
    constexpr unsigned labelOf(std::uint8_t high, std::uint8_t low) const {
        return ((high & 0x3Fu) << 8 | low) >> labelShift;
    }
};

// A count that depends on the main window's calibration box: ticked, the chip keeps its own
// calibration words; unticked, the program writes them from the selectors.
struct ByCalibrationBox {
    std::size_t keep;
    std::size_t write;
};

// Where the configuration write takes the ID words from: the four ID boxes of the panel, or
// CFG_Image as the file or the ID box (its low digits) left it.
enum class IdWordsSource {
    Boxes,
    Image,
};

// How the configuration write hands the words to the board: each on the board's request, or
// one after another at the board's programming pace, without requests (the words 4 to 6 then
// go out as they are, unmarked).
enum class ConfigWritePacing {
    OnRequests,
    Every30Ms,
};

// The bits of one byte of the configuration space that a verification compares.
struct CompareMask {
    std::size_t byte;
    std::uint8_t bits;
};

// The configuration space as the module reads, writes and compares it (word n at the base of
// configuration space + n).
struct ConfigLayout {
    std::size_t wordsRead;          // read, verified and blank-checked from word 0 on
    ByCalibrationBox wordsWritten;  // written from word 0 on
    ByCalibrationBox wordsCompared; // verified from word 0 on (words 4 to 6 never)
    // The blank check and the read's erased test AND words 0-3 and 7 up to this count: never
    // a calibration word, which a new chip holds from the factory.
    std::size_t blankWords;
    std::size_t firstCalibrationWord;
    std::size_t calibrationWords; // 0, 1 or 2
    std::size_t configWords;      // configuration words from word 7 on: 1 or 2
    // Bytes compared in fewer bits than their own (a high byte's low six, a low byte's eight).
    std::span<const CompareMask> compareMasks;
    // The bit of configuration word 1 that protects the data EEPROM while it is clear; 0 for
    // none.
    std::uint16_t dataProtect;
    IdWordsSource idWords = IdWordsSource::Boxes;
    // The words the blank check and the verification ask the board for, where they differ from
    // wordsRead (0: wordsRead).
    std::size_t wordsBlankChecked = 0;
    std::size_t wordsReadToVerify = 0;
    // The configuration read answers each new 16 bytes once and sends nothing once the data is
    // there; else it answers every look that finds the first 16 bytes, and once more at the end
    // of the data.
    bool acksEachPortionOnce = false;
    ConfigWritePacing writePacing = ConfigWritePacing::OnRequests;
    // The write taking the ID words from the boxes shows the bytes of ID word 2 in the main
    // window's boxes Text2 and Text3.
    bool showsIdWord2 = false;
    // The verification compares a high byte in its low six bits and leaves the image's byte
    // reduced so; else it leaves the image as it was, for a later save or write to use.
    bool verifyReducesImage = true;

    constexpr std::size_t blankCheckWords() const {
        return wordsBlankChecked != 0 ? wordsBlankChecked : wordsRead;
    }
    constexpr std::size_t verifyWords() const {
        return wordsReadToVerify != 0 ? wordsReadToVerify : wordsRead;
    }
    // Whether a configuration write ever sends the calibration words.
    constexpr bool writesCalibration() const {
        return calibrationWords > 0 && wordsWritten.write > firstCalibrationWord;
    }

    constexpr std::uint8_t bitsCompared(std::size_t byte) const {
        for (const CompareMask& mask : compareMasks)
            if (mask.byte == byte)
                return mask.bits;
        return byte % 2 == 0 ? 0x3F : 0xFF;
    }
};

// The role of an erase step of the chip erase.
enum class EraseStepRole {
    Protection, // the protection release: keeps or takes the calibration words by the box
    Program,    // program memory (its result in PGM_Step_Result)
    Eeprom,     // data EEPROM (its result in EE_Step_Result)
};

// One step of the chip erase: the status text before it and the name of the step that failed.
struct ChipEraseStep {
    EraseStepRole role;
    std::string_view announce;
    std::string_view failed;
};

// The module's erase codes ("b" "d" and one code byte) and the steps of its chip erase.
struct ErasePlan {
    std::uint8_t keepCalibration;    // protection release keeping the calibration words
    std::uint8_t releaseCalibration; // protection release taking them with it
    std::uint8_t program;
    std::uint8_t eeprom;
    std::span<const ChipEraseStep> chipErase;
};

// The POR and BOR fields of a device of the module.
struct DeviceCalibration {
    std::string_view device;
    PorBor layout;
};

// Where the panel's FCAL, POR and BOR selectors are: on the tabs of the nested tab control
// (Combo_FCAL_91X, Combo_POR_91X, Combo_BOR_91X; the set-up shows that control), or on the
// page itself (Combo_FCAL, Combo_POR, Combo_BOR).
enum class SelectorPage {
    Tabs91X,
    Page,
};

// How the module's set-up lays out its part of the device panel.
enum class PanelSetUp {
    // The calibration selectors, the source box and the four ID-word boxes.
    Calibration,
    // The ID box alone: no calibration selectors, source box or ID-word boxes, and the power
    // option window's power-up order toggle hidden (the chips have neither calibration words
    // nor a choice of power-up order).
    IdBoxAlone,
};

// The calibration selectors of the device panel: its tab, where its selectors are, the codec
// of calibration word 1 by device, the fill of bits 5-0 without POR and BOR, the fields of a
// second word, and the item the eight-step POR and BOR lists start at.
struct CalibrationFields {
    int panelTab;
    SelectorPage page;
    std::span<const DeviceCalibration> byDevice;
    PorBor otherDevices;
    std::uint16_t fill;
    Word2 second;
    int eightStepDefault;
    // The calibration-source box ("ＰＩＣ内部のｷｬﾘﾌﾞﾚｰｼｮﾝﾃﾞｰﾀを使用する。"), the identity
    // frame and, after the set-up, the information panel shown. Without them the set-up ticks
    // the box (the chip keeps its own calibration) and a read leaves the selectors alone.
    bool sourceBoxShown;
    // The source box is shown disabled and ticked at the set-up: the chip keeps its own
    // calibration words, which the user cannot choose otherwise.
    bool sourceBoxLocked = false;
    // The set-up shows the nested tabs of the selectors (else it hides them; the selectors
    // still hold the values a read finds and a write composes).
    bool selectorTabsShown = true;
    PanelSetUp setUp = PanelSetUp::Calibration;
    // The programming run ends with the source box ticked, whatever its outcome, so that the
    // next run keeps the chip's calibration unless the user clears the box again; else the run
    // leaves the box as the user left it.
    bool programRunTicksSourceBox = true;

    constexpr PorBor layoutOf(std::string_view device) const {
        for (const DeviceCalibration& entry : byDevice)
            if (entry.device == device)
                return entry.layout;
        return otherDevices;
    }
};

// How the program takes program memory from the board: the whole reply, with the program's
// "@" at each new 16 bytes and the end mark after it; or each 16-byte chunk as it comes,
// answered at once, then the end mark. The EEPROM always comes as a whole reply.
enum class ReadFrame {
    WholeReply,
    Chunks,
};

// The ending of the extended window's program-memory sequence texts when its verify or
// configuration step fails ("...のベリファイに" and this).
struct SequenceTexts {
    std::string_view failed;
};

// Texts the modules word differently.
struct ModuleTexts {
    // The extended window's program-memory sequence when the configuration write failed, where
    // it differs from the sequence's own ending (empty: that ending).
    std::string_view configWriteFailed;
    // The configuration write's failure detail writes the word's index with a blank before it
    // (" 9").
    bool blankBeforeConfigIndex;
};

// Which data-EEPROM steps the module's runs take.
enum class EepromReach {
    // Blank check, read, write and verification, and the extended window's EEPROM sequence.
    Full,
    // No blank check, no EEPROM sequence of the extended window, and the verify run leaves the
    // EEPROM out; the read and the programming run take their steps, which say so when the
    // device has none.
    NoBlankCheck,
    // None at all: the runs neither send nor show anything of an EEPROM, and the module has no
    // EEPROM step.
    None,
};

struct Profile {
    std::string_view name; // the module name, e.g. "PIC16F6XX"
    LetterSet letters;
    Opening opening;
    Identity identity;
    ConfigLayout layout;
    ErasePlan erase;
    CalibrationFields calibration;
    ReadFrame readFrame;
    EepromReach eeprom = EepromReach::Full;
    // The module has no sequence of its own for the extended window's program-memory button
    // (program memory, then the configuration space), which then runs the programming run.
    bool areaProgramIsWholeRun = false;
    SequenceTexts sequence = {.failed = "失敗しました。"};
    ModuleTexts texts = {.configWriteFailed = {}, .blankBeforeConfigIndex = false};
};

} // namespace corvex::families::midrange14
