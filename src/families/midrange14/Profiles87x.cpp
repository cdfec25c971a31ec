#include "families/midrange14/Profiles87x.h"

#include "families/midrange14/ChipEraseSteps.h"
#include "families/midrange14/SheetParts.h"

#include <array>

namespace corvex::families::midrange14 {

namespace {

constexpr std::array<DeviceIdField, 4> kF87xIds{{
    {"PIC16F873", 75},
    {"PIC16F874", 73},
    {"PIC16F876", 79},
    {"PIC16F877", 77},
}};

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
// words, the ID words as the ID box leaves them in CFG_Image and compared by their low digit.
constexpr Profile kTemplate{
    .name = "PIC16F877",
    .letters = standardLetters("we8"),
    .opening = kStandardOpening,
    .identity = {.devices = kF87xIds, .fieldShift = 5, .revisionMask = 0x1F, .labelShift = 5},
    .layout =
        {
            .wordsRead = 8,
            .wordsWritten = {.keep = 8, .write = 8},
            .wordsCompared = {.keep = 8, .write = 8},
            .blankWords = 8,
            .firstCalibrationWord = 8,
            .calibrationWords = 0,
            .configWords = 1,
            .erasedTestTakesCalibration = false,
            .compareMasks = kIdLowDigits,
            .dataProtect = 0,
            .idWords = IdWordsSource::Image,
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
        },
    .readFrame = ReadFrame::WholeReply,
    .sequence = {.failed = "敗しました。"},
};

constexpr std::array<DeviceIdField, 4> kF87xAIds{{
    {"PIC16F873A", 114},
    {"PIC16F874A", 115},
    {"PIC16F876A", 112},
    {"PIC16F877A", 113},
}};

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
    p.identity.devices = kF87xAIds;
    return p;
}

constexpr std::array<DeviceIdField, 1> kBrd877Ids{{{"QX-BRD877", 77}}};
constexpr std::array<DeviceIdField, 1> kBrd877AIds{{{"QX-BRD877A", 113}}};

// The board's own firmware module: the board's letter set ("8", the erase "D"), the module
// check naming the other firmware module, the programming run's first text before the check,
// and a verify run without a check.
constexpr Profile firmwareModule(Profile p, std::span<const DeviceIdField> ids,
                                 ModuleCheckTexts texts) {
    p.letters = firmwareModuleLetters(p.letters);
    p.identity.devices = ids;
    p.identity.check = ChipCheck::Module;
    p.identity.module = texts;
    p.identity.runs = {
        .announceBeforeCheck = true, .goesOnOnlyWithOk = true, .verifyChecks = false};
    return p;
}

constexpr Profile qxbrd877() {
    Profile p =
        firmwareModule(kTemplate, kBrd877Ids,
                       {.otherModule = "ＱＸ－ＢＲＤ８７７Ａ",
                        .notSeated = "redモジュールがソケットに正しくセットされていません。"});
    p.name = "QXBRD877";
    p.letters.configWrite = "w8c";
    p.letters.programWrite = "w84";
    p.erase.program = 2;
    return p;
}

constexpr Profile qxbrd877a() {
    Profile p =
        firmwareModule(asAPart(kTemplate), kBrd877AIds,
                       {.otherModule = "ＱＸ－ＢＲＤ８７７",
                        .notSeated = "redモジュールががソケットに正しくセットされていません。"});
    p.name = "QXBRD877A";
    p.letters.configWrite = "w6c";
    p.letters.programWrite = "w7e";
    return p;
}

} // namespace

constinit const Profile PIC16F877 = kTemplate;
constinit const Profile PIC16F877A = pic16f877a();
constinit const Profile QXBRD877 = qxbrd877();
constinit const Profile QXBRD877A = qxbrd877a();

} // namespace corvex::families::midrange14
