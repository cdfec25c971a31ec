#include "families/midrange14/Profiles.h"

#include <array>

namespace corvex::families::midrange14 {

namespace {

constexpr std::array<DeviceIdField, 8> kF6xxIds{{
    {"PIC16F631", 161},
    {"PIC16F677", 162},
    {"PIC16F684", 132},
    {"PIC16F685", 37},
    {"PIC16F687", 153},
    {"PIC16F688", 140},
    {"PIC16F689", 154},
    {"PIC16F690", 160},
}};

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

// The protection release, program memory, data EEPROM.
constexpr std::array<ChipEraseStep, 3> kThreeStepErase{{
    {EraseStepRole::Protection,
     "イレース..........プロテクト解除中（コンフィグワードイレース）..........",
     "プロテクト解除（コンフィグワードイレース）"},
    {EraseStepRole::Program, "イレース..........ＦＬＡＳＨプログラムメモリーのイレース中..........",
     "ＦＬＡＳＨプログラムメモリーのイレース"},
    {EraseStepRole::Eeprom, "イレース..........ＥＥＰＲＯＭデータメモリーのイレース中..........",
     "ＥＥＰＲＯＭデータメモリーのイレース"},
}};

// The template: PIC16F631 to PIC16F690, one calibration word after the configuration word.
constexpr Profile kTemplate{
    .name = "PIC16F6XX",
    .letters =
        {
            .configRead = "rsc",
            .programRead = "rsp",
            .eepromRead = "rsd",
            .programBlank = "bs",
            .erase = "bd",
            .eepromWrite = "wed",
            .configWrite = "wec",
            .programWrite = "whe",
            .programWriteByDevice = {},
        },
    .opening =
        {
            .mode = ModeLetter::ByPowerUpOrder,
            .frame = {.discardAfterMode = true},
            .eeprom = {.discardBefore = false, .discardAfterMode = true},
            .identityMode = ModeLetter::ByPowerUpOrder,
            .identity = {.discardAfterMode = true},
        },
    .identity = {.devices = kF6xxIds, .fieldShift = 5, .revisionMask = 0x1F},
    .layout =
        {
            .wordsRead = 9,
            .wordsWritten = {.keep = 8, .write = 9},
            .wordsCompared = {.keep = 8, .write = 9},
            .blankWords = 8,
            .firstCalibrationWord = 8,
            .calibrationWords = 1,
        },
    .erase =
        {
            .keepCalibration = 14,
            .releaseCalibration = 19,
            .program = 14,
            .eeprom = 15,
            .chipErase = kThreeStepErase,
        },
    .calibration =
        {
            .panelTab = 3,
            .byDevice = kF6xxCalibration,
            .otherDevices = PorBor::None,
            .fill = 0x00,
            .wakeUpAndLvd = false,
        },
    .readFrame = ReadFrame::WholeReply,
};

// PIC16F636 and PIC16F639 share their device field.
constexpr std::array<DeviceIdField, 3> kF63xIds{{
    {"PIC12F635", 125},
    {"PIC16F636", 133},
    {"PIC16F639", 133},
}};

// The template with a second calibration word (WUR and LVD) that the erase code 20 takes too;
// every device has three-bit POR and BOR fields. The verification compares the first
// calibration word only.
constexpr Profile pic1xf63x() {
    Profile p = kTemplate;
    p.name = "PIC1XF63X";
    p.identity.devices = kF63xIds;
    p.layout.wordsRead = 10;
    p.layout.wordsWritten.write = 10;
    p.layout.calibrationWords = 2;
    p.erase.releaseCalibration = 20;
    p.calibration.byDevice = {};
    p.calibration.otherDevices = PorBor::ThreeBit;
    p.calibration.wakeUpAndLvd = true;
    return p;
}

constexpr std::array<DeviceIdField, 8> kF609Ids{{
    {"PIC12F609", 274},
    {"PIC12HV609", 276},
    {"PIC12F615", 268},
    {"PIC12HV615", 269},
    {"PIC16F610", 275},
    {"PIC16HV610", 277},
    {"PIC16F616", 146},
    {"PIC16HV616", 147},
}};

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
    p.identity.devices = kF609Ids;
    p.calibration.byDevice = {};
    p.calibration.fill = 0x3F;
    return p;
}

constexpr std::array<DeviceIdField, 1> kF683Ids{{{"PIC12F683", 35}}};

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
    p.opening.mode = ModeLetter::AlwaysN;
    p.opening.frame = {.discardBefore = true, .discardAfterMode = false};
    p.opening.eeprom = p.opening.frame;
    p.identity.devices = kF683Ids;
    p.layout.wordsRead = 16;
    p.layout.wordsWritten = {.keep = 8, .write = 8};
    p.layout.wordsCompared = {.keep = 8, .write = 8};
    p.erase.chipErase = {};
    p.calibration.panelTab = 4;
    p.calibration.byDevice = {};
    return p;
}

} // namespace

constinit const Profile PIC16F6XX = kTemplate;
constinit const Profile PIC1XF63X = pic1xf63x();
constinit const Profile PIC12F609 = pic12f609();
constinit const Profile PIC12F683 = pic12f683();

} // namespace corvex::families::midrange14
