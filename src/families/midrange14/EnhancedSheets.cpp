#include "families/midrange14/EnhancedSheets.h"

#include "families/midrange14/ChipEraseSteps.h"
#include "families/midrange14/SheetParts.h"

#include <array>

namespace corvex::families::midrange14 {

namespace {

// The device ID word of these parts: nine device bits above five revision bits.
constexpr unsigned kRevisionBits = 5;

constexpr DeviceIdField idOf(std::string_view device, unsigned idWord) {
    return {device, idWord >> kRevisionBits};
}

constexpr std::array<DeviceIdField, 8> k19xxIds{{
    idOf("PIC16F1933", 0x2300),
    idOf("PIC16LF1933", 0x2400),
    idOf("PIC16F1934", 0x2340),
    idOf("PIC16LF1934", 0x2440),
    idOf("PIC16F1936", 0x2360),
    idOf("PIC16LF1936", 0x2460),
    idOf("PIC16F1937", 0x2380),
    idOf("PIC16LF1937", 0x2480),
}};

constexpr std::array<DeviceIdField, 16> k18xxIds{{
    idOf("PIC12F1822", 0x2700),
    idOf("PIC12LF1822", 0x2800),
    idOf("PIC16F1823", 0x2720),
    idOf("PIC16LF1823", 0x2820),
    idOf("PIC16F1824", 0x2740),
    idOf("PIC16LF1824", 0x2840),
    idOf("PIC16F1825", 0x2760),
    idOf("PIC16LF1825", 0x2860),
    idOf("PIC16F1826", 0x2780),
    idOf("PIC16LF1826", 0x2880),
    idOf("PIC16F1827", 0x27A0),
    idOf("PIC16LF1827", 0x28A0),
    idOf("PIC16F1828", 0x27C0),
    idOf("PIC16LF1828", 0x28C0),
    idOf("PIC16F1829", 0x27E0),
    idOf("PIC16LF1829", 0x28E0),
}};

constexpr std::array<DeviceIdField, 4> k1939Ids{{
    idOf("PIC16F1938", 0x23A0),
    idOf("PIC16LF1938", 0x24A0),
    idOf("PIC16F1939", 0x23C0),
    idOf("PIC16LF1939", 0x24C0),
}};

// The program write: "w" "G" and the algorithm letter of the device; the PIC16(L)F1938 and
// 1939 are the last twelve.
constexpr std::array<DeviceLetters, 28> kAlgorithmLetters{{
    {"PIC12F1822", "wGn"}, {"PIC12LF1822", "wGn"}, {"PIC16F1823", "wGn"}, {"PIC16LF1823", "wGn"},
    {"PIC16F1824", "wGm"}, {"PIC16LF1824", "wGm"}, {"PIC16F1825", "wGm"}, {"PIC16LF1825", "wGm"},
    {"PIC16F1826", "wGp"}, {"PIC16LF1826", "wGp"}, {"PIC16F1827", "wGp"}, {"PIC16LF1827", "wGp"},
    {"PIC16F1828", "wGq"}, {"PIC16LF1828", "wGq"}, {"PIC16F1829", "wGq"}, {"PIC16LF1829", "wGq"},
    {"PIC16F1933", "wGt"}, {"PIC16LF1933", "wGt"}, {"PIC16F1934", "wGt"}, {"PIC16LF1934", "wGt"},
    {"PIC16F1936", "wGt"}, {"PIC16LF1936", "wGt"}, {"PIC16F1937", "wGt"}, {"PIC16LF1937", "wGt"},
    {"PIC16F1938", "wGt"}, {"PIC16LF1938", "wGt"}, {"PIC16F1939", "wGt"}, {"PIC16LF1939", "wGt"},
}};

// Configuration word 2 (bytes 16 and 17 of the configuration space) is compared in the bits
// the parts implement.
constexpr std::array<CompareMask, 2> kConfig2Bits{{{16, 0x37}, {17, 0x33}}};

// The board's standard opening, except that the device check drops no input after the mode
// letter.
constexpr Opening kEnhancedOpening = [] {
    Opening opening = kStandardOpening;
    opening.identity = {};
    return opening;
}();

// PIC16(L)F1933 to 1937: the ID words, the device ID in word 6, configuration words 1 and 2 in
// words 7 and 8 (data protection in bit 8 of word 1), the calibration word 9.
constexpr Profile kEnhanced{
    .name = "PIC16F19xx",
    .letters = standardLettersByDevice("wG", kAlgorithmLetters),
    .opening = kEnhancedOpening,
    .identity = {.devices = k19xxIds,
                 .fieldShift = kRevisionBits,
                 .revisionMask = 0x1F,
                 .labelShift = 4},
    .layout =
        {
            .wordsRead = 10,
            .wordsWritten = {.keep = 9, .write = 10},
            .wordsCompared = {.keep = 9, .write = 10},
            .blankWords = 9,
            .firstCalibrationWord = 9,
            .calibrationWords = 1,
            .configWords = 2,
            .erasedTestTakesCalibration = false,
            .compareMasks = kConfig2Bits,
            .dataProtect = 0x0100,
        },
    .erase =
        {
            .keepCalibration = 7,
            .releaseCalibration = 18,
            .program = 14,
            .eeprom = 15,
            .chipErase = kProtectionProgramEeprom,
        },
    .calibration =
        {
            .panelTab = 3,
            .page = SelectorPage::Page,
            .byDevice = {},
            .otherDevices = PorBor::ThreeBit,
            .fill = 0x00,
            .second = Word2::None,
            .eightStepDefault = 4, // "000 (中央値)"
            .sourceBoxShown = false,
        },
    .readFrame = ReadFrame::WholeReply,
};

// PIC12(L)F1822, PIC16(L)F1823 to 1829: the same procedures, their own identity table.
constexpr Profile pic1xf18xx() {
    Profile p = kEnhanced;
    p.name = "PIC1XF18XX";
    p.identity.devices = k18xxIds;
    return p;
}

// PIC16(L)F1938 and 1939 (16K words): program memory read in 16-byte chunks, a letter for the
// program write only for their own row, configuration word 2 compared in full.
constexpr Profile pic16f1939() {
    Profile p = kEnhanced;
    p.name = "PIC16F1939";
    p.identity.devices = k1939Ids;
    p.letters.programWriteByDevice = std::span(kAlgorithmLetters).last(12);
    p.layout.compareMasks = {};
    p.readFrame = ReadFrame::Chunks;
    return p;
}

} // namespace

constinit const Profile PIC16F19xx = kEnhanced;
constinit const Profile PIC1XF18XX = pic1xf18xx();
constinit const Profile PIC16F1939 = pic16f1939();

} // namespace corvex::families::midrange14
