#include "families/midrange14/Profiles.h"

#include "families/midrange14/ChipEraseSteps.h"
#include "families/midrange14/SheetParts.h"

#include <array>

namespace corvex::families::midrange14 {

namespace {

constexpr std::array<DeviceCalibration, 8> kF6xxCalibration{{
    {"PIC16F631", PorBor::ThreeBit},
    {"PIC16F677", PorBor::ThreeBit},
    {"PIC16F684", PorBor::TwoBitPor},
    {"PIC16F685", PorBor::ThreeBit},
    {"PIC16F687", PorBor::ThreeBit},
    {"PIC16F688", PorBor::TwoBitPor},
    {"PIC16F689", PorBor::ThreeBit},
    {"PIC16F690", PorBor::ThreeBit},
}};

// The template: PIC16F631 to PIC16F690, one calibration word after the configuration word.
constexpr Profile kTemplate{
    .name = "PIC16F6XX",
    .letters = standardLetters("whe"),
    .opening = kStandardOpening,
    .identity = {.fieldShift = 5, .revisionMask = 0x1F, .labelShift = 5},
    .layout =
        {
            .wordsRead = 9,
            .wordsWritten = {.keep = 8, .write = 9},
            .wordsCompared = {.keep = 8, .write = 9},
            .blankWords = 8,
            .firstCalibrationWord = 8,
            .calibrationWords = 1,
            .configWords = 1,
            .compareMasks = {},
            .dataProtect = 0x0080,
        },
    .erase =
        {
            .keepCalibration = 14,
            .releaseCalibration = 19,
            .program = 14,
            .eeprom = 15,
            .chipErase = kProtectionProgramEeprom,
        },
    .calibration =
        {
            .panelTab = 3,
            .page = SelectorPage::Tabs91X,
            .byDevice = kF6xxCalibration,
            .otherDevices = PorBor::None,
            .fill = 0x00,
            .second = Word2::None,
            .eightStepDefault = 6, // "010"
            .sourceBoxShown = true,
        },
    .readFrame = ReadFrame::WholeReply,
};

// The template with a second calibration word (WUR and LVD) that the erase code 20 takes too;
// every device has three-bit POR and BOR fields. The verification compares the first
// calibration word only.
constexpr Profile pic1xf63x() {
    Profile p = kTemplate;
    p.name = "PIC1XF63X";
    p.layout.wordsRead = 10;
    p.layout.wordsWritten.write = 10;
    p.layout.calibrationWords = 2;
    p.erase.releaseCalibration = 20;
    p.calibration.byDevice = {};
    p.calibration.otherDevices = PorBor::ThreeBit;
    p.calibration.second = Word2::WakeUpAndLvd;
    return p;
}

// The PIC16F616 parts take "w" "G" "b", the others of the module "w" "G" "k".
constexpr std::array<DeviceLetters, 2> kF609ProgramLetters{{
    {"PIC16F616", "wGb"},
    {"PIC16HV616", "wGb"},
}};

// The template with the "w" "G" writes of program memory and configuration space, and FCAL
// as the only calibration field (bits 5-0 set).
constexpr Profile pic12f609() {
    Profile p = kTemplate;
    p.name = "PIC12F609";
    p.letters.configWrite = "wGi";
    p.letters.programWrite = "wGk";
    p.letters.programWriteByDevice = kF609ProgramLetters;
    p.calibration.byDevice = {};
    p.calibration.fill = 0x3F;
    return p;
}

// The template's letters with the configuration write "w" "h" "c" of eight words, which stops
// before the calibration word. Every exchange opens with "n" whatever the power-up order and
// drops the input before it only; the device check keeps the template's opening. The
// configuration space is read 16 words at a time; program memory and EEPROM are erased with
// codes 14 and 15, code 14 keeping the calibration word; the calibration selectors are on tab
// 4 and only display the chip's word.
constexpr Profile pic12f683() {
    Profile p = kTemplate;
    p.name = "PIC12F683";
    p.letters.configWrite = "whc";
    p.opening.mode = ModeLetter::AlwaysVpp;
    p.opening.frame = {.discardBefore = true, .discardAfterMode = false};
    p.opening.eeprom = p.opening.frame;
    p.layout.wordsRead = 16;
    p.layout.wordsWritten = {.keep = 8, .write = 8};
    p.layout.wordsCompared = {.keep = 8, .write = 8};
    p.erase.chipErase = {};
    p.calibration.panelTab = 4;
    p.calibration.byDevice = {};
    return p;
}

// Configuration word 2 compared in its bits 10-8 (BOR4V and WRT) alone.
constexpr std::array<CompareMask, 2> kF88xCompareMasks{{{16, 0x07}, {17, 0x00}}};

// The PIC16F886 and PIC16F887 take "w" "G" "a", the others of the module "w" "G" "b".
constexpr std::array<DeviceLetters, 2> kF88xProgramLetters{{
    {"PIC16F886", "wGa"},
    {"PIC16F887", "wGa"},
}};

// The PIC16F882 to PIC16F887: ten words of configuration space, configuration word 2 at word
// 8 and the calibration word (FCAL, three-bit POR and BOR) at word 9, on the page's own
// selectors; the erase codes 7 and 18 keep or take the calibration word; the blank check and
// the read's erased test take configuration word 2 too; the verification compares only bits
// 10-8 of configuration word 2.
constexpr Profile pic16f88x() {
    Profile p = kTemplate;
    p.name = "PIC16F88X";
    p.letters.programWrite = "wGb";
    p.letters.programWriteByDevice = kF88xProgramLetters;
    p.layout.wordsRead = 10;
    p.layout.wordsWritten = {.keep = 9, .write = 10};
    p.layout.wordsCompared = {.keep = 9, .write = 10};
    p.layout.blankWords = 9;
    p.layout.firstCalibrationWord = 9;
    p.layout.configWords = 2;
    p.layout.compareMasks = kF88xCompareMasks;
    p.erase.keepCalibration = 7;
    p.erase.releaseCalibration = 18;
    p.calibration.page = SelectorPage::Page;
    p.calibration.byDevice = {};
    p.calibration.otherDevices = PorBor::ThreeBit;
    p.calibration.eightStepDefault = 4; // "000 (中央値)"
    p.texts.configWriteFailed = "コンフィギュレーションワードのプログラミングに敗しました。";
    p.texts.blankBeforeConfigIndex = true;
    return p;
}

// "QX-BRD887", a PIC16F887 that is to become the board's own firmware module: the PIC16F88X
// with the letters of the board's module ("8" for "s" and "e", "7" for "G", "D" for "d"); its
// verification compares configuration word 2 whole.
constexpr Profile qxbrd887() {
    Profile p = pic16f88x();
    p.name = "QXBRD887";
    p.letters = firmwareModuleLetters(p.letters);
    p.letters.configWrite = "w8c";
    p.letters.programWrite = "w7b";
    p.letters.programWriteByDevice = {};
    p.layout.compareMasks = {};
    return p;
}

constexpr std::array<DeviceLetters, 3> kF91xProgramLetters{{
    {"PIC16F916", "wGa"},
    {"PIC16F917", "wGa"},
    {"PIC16F946", "wGa"},
}};

// The PIC16F913 to PIC16F946: the PIC16F88X's exchanges with a device field of bits 13-4 and
// a four-bit revision; one configuration word, then calibration word 1 (FCAL, two-bit POR,
// BOR without "000") and calibration word 2 (LVD) on the nested tabs' selectors.
constexpr Profile pic16f91x() {
    Profile p = pic16f88x();
    p.name = "PIC16F91X";
    p.letters.programWriteByDevice = kF91xProgramLetters;
    p.identity = {.fieldShift = 4, .revisionMask = 0x0F, .labelShift = 4};
    p.layout.wordsWritten = {.keep = 8, .write = 10};
    p.layout.wordsCompared = {.keep = 8, .write = 10};
    p.layout.blankWords = 8;
    p.layout.firstCalibrationWord = 8;
    p.layout.calibrationWords = 2;
    p.layout.configWords = 1;
    p.calibration.page = SelectorPage::Tabs91X;
    p.calibration.otherDevices = PorBor::TwoBitPor;
    p.calibration.second = Word2::LvdOnly;
    p.texts.configWriteFailed = {};
    return p;
}

// The enhanced program write: "w" "G" and the algorithm letter of the device; the
// PIC16(L)F1938 and 1939 are the last twelve.
constexpr std::array<DeviceLetters, 28> kEnhancedProgramLetters{{
    {"PIC12F1822", "wGn"}, {"PIC12LF1822", "wGn"}, {"PIC16F1823", "wGn"}, {"PIC16LF1823", "wGn"},
    {"PIC16F1824", "wGm"}, {"PIC16LF1824", "wGm"}, {"PIC16F1825", "wGm"}, {"PIC16LF1825", "wGm"},
    {"PIC16F1826", "wGp"}, {"PIC16LF1826", "wGp"}, {"PIC16F1827", "wGp"}, {"PIC16LF1827", "wGp"},
    {"PIC16F1828", "wGq"}, {"PIC16LF1828", "wGq"}, {"PIC16F1829", "wGq"}, {"PIC16LF1829", "wGq"},
    {"PIC16F1933", "wGt"}, {"PIC16LF1933", "wGt"}, {"PIC16F1934", "wGt"}, {"PIC16LF1934", "wGt"},
    {"PIC16F1936", "wGt"}, {"PIC16LF1936", "wGt"}, {"PIC16F1937", "wGt"}, {"PIC16LF1937", "wGt"},
    {"PIC16F1938", "wGt"}, {"PIC16LF1938", "wGt"}, {"PIC16F1939", "wGt"}, {"PIC16LF1939", "wGt"},
}};

// Configuration word 2 compared in the bits the enhanced parts implement.
constexpr std::array<CompareMask, 2> kEnhancedConfig2Bits{{{16, 0x37}, {17, 0x33}}};

// The PIC16(L)F1933 to 1937, configuration space at 0x8000: the PIC16F88X's ten words (the ID
// words, the device ID in word 6, configuration words 1 and 2 in words 7 and 8, the calibration
// word 9), erase codes and openings, with the program write's letter by device, the device label
// from bit 4, configuration word 2 compared in the bits the parts implement, data protection in
// bit 8 of configuration word 1 and no calibration-source box. The PIC16F88X's texts stay: a
// blank before the word's index in the configuration write's failure detail, "に敗しました。"
// when the extended window's program-memory sequence fails at that write.
constexpr Profile pic16f19xx() {
    Profile p = pic16f88x();
    p.name = "PIC16F19xx";
    p.letters.programWrite = "wG";
    p.letters.programWriteByDevice = kEnhancedProgramLetters;
    p.identity.labelShift = 4;
    p.layout.compareMasks = kEnhancedConfig2Bits;
    p.layout.dataProtect = 0x0100;
    p.calibration.sourceBoxShown = false;
    return p;
}

// PIC12(L)F1822, PIC16(L)F1823 to 1829: the PIC16F19xx as a module of their own.
constexpr Profile pic1xf18xx() {
    Profile p = pic16f19xx();
    p.name = "PIC1XF18XX";
    return p;
}

// PIC16(L)F1938 and 1939 (16K words): the PIC16F19xx with program memory read in 16-byte
// chunks, a letter for the program write only for their own row, configuration word 2 compared
// in full.
constexpr Profile pic16f1939() {
    Profile p = pic16f19xx();
    p.name = "PIC16F1939";
    p.letters.programWriteByDevice = std::span(kEnhancedProgramLetters).last(12);
    p.layout.compareMasks = {};
    p.readFrame = ReadFrame::Chunks;
    return p;
}

} // namespace

constinit const Profile PIC16F6XX = kTemplate;
constinit const Profile PIC1XF63X = pic1xf63x();
constinit const Profile PIC12F609 = pic12f609();
constinit const Profile PIC12F683 = pic12f683();
constinit const Profile PIC16F88X = pic16f88x();
constinit const Profile QXBRD887 = qxbrd887();
constinit const Profile PIC16F91X = pic16f91x();
constinit const Profile PIC16F19xx = pic16f19xx();
constinit const Profile PIC1XF18XX = pic1xf18xx();
constinit const Profile PIC16F1939 = pic16f1939();

} // namespace corvex::families::midrange14
