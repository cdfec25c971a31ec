#include "families/midrange14/Profiles87x.h"

#include "families/midrange14/ChipEraseSteps.h"
#include "families/midrange14/SheetParts.h"

#include <array>

namespace corvex::families::midrange14 {

namespace {

// The protection release, which takes program memory with it, then data EEPROM.
constexpr std::array<ChipEraseStep, 2> kTwoStepErase{{
    {EraseStepRole::Protection,
     "イレース..........プロテクト解除中（プログラムメモリイレース）..........",
     "プロテクト解除（プログラムメモリイレース）"},
    kProtectionProgramEeprom[2],
}};

// The ID words compared by their low digit only: their high bytes and the low bytes' upper
// digits are not looked at.
constexpr std::array<CompareMask, 8> kIdLowDigits{{
    {0, 0x00},
    {1, 0x0F},
    {2, 0x00},
    {3, 0x0F},
    {4, 0x00},
    {5, 0x0F},
    {6, 0x00},
    {7, 0x0F},
}};

// The template: the PIC16F87x chips, eight words of configuration space without calibration
// words, the ID words as the ID box leaves them in CFG_Image and compared by their low digit; the
// verification leaves CFG_Image as it was, and the programming run leaves the calibration-source
// box, which these chips do not read, as the user left it.
constexpr Profile kTemplate{
    .name = "PIC16F877",
    .letters = standardLetters("we8"),
    .opening = kStandardOpening,
    .identity = {.fieldShift = 5, .revisionMask = 0x1F, .labelShift = 5},
    .layout =
        {
            .wordsRead = 8,
            .wordsWritten = {.keep = 8, .write = 8},
            .wordsCompared = {.keep = 8, .write = 8},
            .blankWords = 8,
            .firstCalibrationWord = 8,
            .calibrationWords = 0,
            .configWords = 1,
            .compareMasks = kIdLowDigits,
            .dataProtect = 0,
            .idWords = IdWordsSource::Image,
            .verifyReducesImage = false,
        },
    .erase =
        {
            .keepCalibration = 1,
            .releaseCalibration = 1,
            .program = 1,
            .eeprom = 3,
            .chipErase = kTwoStepErase,
        },
    .calibration =
        {
            .panelTab = 3,
            .page = SelectorPage::Tabs91X,
            .byDevice = {},
            .otherDevices = PorBor::None,
            .fill = 0x00,
            .second = Word2::None,
            .eightStepDefault = 0,
            .sourceBoxShown = false,
            .programRunTicksSourceBox = false,
        },
    .readFrame = ReadFrame::WholeReply,
    .sequence = {.failed = "敗しました。"},
};

// The A parts' erase: the configuration word (and protection), program memory, data EEPROM.
constexpr Profile asAPart(Profile p) {
    p.erase = {.keepCalibration = 10,
               .releaseCalibration = 10,
               .program = 11,
               .eeprom = 12,
               .chipErase = kProtectionProgramEeprom};
    return p;
}

constexpr Profile pic16f877a() {
    Profile p = asAPart(kTemplate);
    p.name = "PIC16F877A";
    p.letters.configWrite = "wFc";
    p.letters.programWrite = "wGe";
    return p;
}

// The board's own firmware module: the board's letter set ("8", the erase "D"), the module
// check naming the other firmware module, the programming run's first text before the check,
// and a verify run without a check.
constexpr Profile firmwareModule(Profile p, ModuleCheckTexts texts) {
    p.letters = firmwareModuleLetters(p.letters);
    p.identity.check = ChipCheck::Module;
    p.identity.module = texts;
    p.identity.runs = {
        .announceBeforeCheck = true, .goesOnOnlyWithOk = true, .verifyChecks = false};
    return p;
}

constexpr Profile qxbrd877() {
    Profile p = firmwareModule(
        kTemplate, {.otherModule = "ＱＸ－ＢＲＤ８７７Ａ",
                    .notSeated = "redモジュールがソケットに正しくセットされていません。"});
    p.name = "QXBRD877";
    p.letters.configWrite = "w8c";
    p.letters.programWrite = "w84";
    p.erase.program = 2;
    return p;
}

constexpr Profile qxbrd877a() {
    Profile p =
        firmwareModule(asAPart(kTemplate),
                       {.otherModule = "ＱＸ－ＢＲＤ８７７",
                        .notSeated = "redモジュールががソケットに正しくセットされていません。"});
    p.name = "QXBRD877A";
    p.letters.configWrite = "w6c";
    p.letters.programWrite = "w7e";
    return p;
}

// The PIC16F785 and PIC16HV785: the template's exchanges with the program write "w" "G" "b", ten
// words of configuration space with calibration word 1 (FCAL, two-bit POR, BOR without "000") and
// calibration word 2 (LVD) after the configuration word, both written from the selectors of the
// nested tabs unless the chip keeps its own; the ID words from the four ID boxes, compared whole.
// The calibration-source box is locked and ticked, and ticked again at the end of every programming
// run. The erase codes 7 and 18 keep or take the calibration words, 14 and 15 erase program memory
// and EEPROM. The configuration read answers each new 16 bytes once; its erased test leaves the
// calibration words out, as the blank check does, so that an erased chip with its factory
// calibration reads as erased.
constexpr Profile pic16f785() {
    Profile p = kTemplate;
    p.name = "PIC16F785";
    p.letters.programWrite = "wGb";
    p.layout = {
        .wordsRead = 10,
        .wordsWritten = {.keep = 8, .write = 10},
        .wordsCompared = {.keep = 8, .write = 10},
        .blankWords = 8,
        .firstCalibrationWord = 8,
        .calibrationWords = 2,
        .configWords = 1,
        .compareMasks = {},
        .dataProtect = 0x0080,
        .idWords = IdWordsSource::Boxes,
        .acksEachPortionOnce = true,
    };
    p.erase = {.keepCalibration = 7,
               .releaseCalibration = 18,
               .program = 14,
               .eeprom = 15,
               .chipErase = kProtectionProgramEeprom};
    p.calibration.otherDevices = PorBor::TwoBitPor;
    p.calibration.second = Word2::LvdOnly;
    p.calibration.sourceBoxShown = true;
    p.calibration.sourceBoxLocked = true;
    p.calibration.programRunTicksSourceBox = true;
    p.sequence.failed = "失敗しました。";
    return p;
}

// The PIC16F716: the PIC16F785's exchanges with the writes "w" "G" "j" and "w" "G" "<". Its
// configuration write sends eight words, the calibration words composed from the selectors
// into CFG_Image only, and its verification compares those eight words; its blank check asks
// for eight words, and shows the bytes of ID word 2 in Text2 and Text3. No EEPROM blank check
// and no EEPROM sequence of the extended window, and the verify run leaves the EEPROM out; the
// selectors' tabs stay hidden.
constexpr Profile pic16f716() {
    Profile p = pic16f785();
    p.name = "PIC16F716";
    p.letters.configWrite = "wG<";
    p.letters.programWrite = "wGj";
    p.layout.wordsWritten = {.keep = 8, .write = 8};
    p.layout.wordsCompared = {.keep = 8, .write = 8};
    p.layout.wordsBlankChecked = 8;
    p.layout.showsIdWord2 = true;
    p.calibration.selectorTabsShown = false;
    p.eeprom = EepromReach::NoBlankCheck;
    return p;
}

// The PIC16F737, PIC16F747, PIC16F767 and PIC16F777: no data EEPROM and no calibration words.
// The program write "w" "E" "e"; the configuration write "w" "e" "k" sends the ID words and
// both configuration words as CFG_Image holds them, 30 ms apart without requests. The read
// takes nine words, the blank check and the verification ask for ten: the blank check ANDs
// both configuration words, the verification compares the nine words written. The erase
// codes 7 or 18, then 14; the panel shows the ID box alone. The extended window's
// program-memory button runs the programming run.
constexpr Profile pic16f7x7() {
    Profile p = pic16f785();
    p.name = "PIC16F7X7";
    p.letters.configWrite = "wek";
    p.letters.programWrite = "wEe";
    p.layout = {
        .wordsRead = 9,
        .wordsWritten = {.keep = 9, .write = 9},
        .wordsCompared = {.keep = 9, .write = 9},
        .blankWords = 9,
        .firstCalibrationWord = 9,
        .calibrationWords = 0,
        .configWords = 2,
        .compareMasks = {},
        .dataProtect = 0,
        .idWords = IdWordsSource::Image,
        .wordsBlankChecked = 10,
        .wordsReadToVerify = 10,
        .acksEachPortionOnce = true,
        .writePacing = ConfigWritePacing::Every30Ms,
    };
    p.erase.chipErase = std::span(kProtectionProgramEeprom).first(2);
    p.calibration.otherDevices = PorBor::None;
    p.calibration.second = Word2::None;
    p.calibration.sourceBoxShown = false;
    p.calibration.sourceBoxLocked = false;
    p.calibration.setUp = PanelSetUp::IdBoxAlone;
    p.eeprom = EepromReach::None;
    p.areaProgramIsWholeRun = true;
    return p;
}

} // namespace

constinit const Profile PIC16F785 = pic16f785();
constinit const Profile PIC16F716 = pic16f716();
constinit const Profile PIC16F7X7 = pic16f7x7();
constinit const Profile PIC16F877 = kTemplate;
constinit const Profile PIC16F877A = pic16f877a();
constinit const Profile QXBRD877 = qxbrd877();
constinit const Profile QXBRD877A = qxbrd877a();

} // namespace corvex::families::midrange14
