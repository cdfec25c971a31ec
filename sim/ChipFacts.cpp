#include "sim/ChipFacts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>

namespace corvex::sim {

namespace {

using namespace std::chrono_literals;

struct KeyFacts {
    std::string_view algorithm;
    AlgorithmFacts facts;
};

constexpr std::array<KeyFacts, 20> kAlgorithms{{
    {"10F2", {Core::Baseline12, Technology::Flash, 1}},
    {"5F18", {Core::Baseline12, Technology::Flash, 1}},
    {"5F28", {Core::Baseline12, Technology::Flash, 1}},
    {"12C5", {Core::Baseline12, Technology::Otp, 1}},
    {"5X18", {Core::Baseline12, Technology::Otp, 1}},
    {"5X28", {Core::Baseline12, Technology::Otp, 1}},
    {"12C6", {Core::Midrange14, Technology::Otp, 1}},
    {"EPROM", {Core::Midrange14, Technology::Otp, 1}},
    {"EPROM2", {Core::Midrange14, Technology::Otp, 1, true}},
    {"12F6", {Core::Midrange14, Technology::Flash, 1}},
    {"FLASH0", {Core::Midrange14, Technology::Flash, 1}},
    {"FLASH1", {Core::Midrange14, Technology::Flash, 1}},
    {"FLASH2", {Core::Midrange14, Technology::Flash, 1}},
    {"FLASH4", {Core::Midrange14, Technology::Flash, 4}},
    {"FLASH4.9", {Core::Midrange14, Technology::Flash, 4}},
    {"FLASH8", {Core::Midrange14, Technology::Flash, 8}},
    {"BRD877", {Core::Midrange14, Technology::Flash, 1}},
    {"BRD877A", {Core::Midrange14, Technology::Flash, 8}},
    {"BRD887", {Core::Midrange14, Technology::Flash, 1}},
    {"18F_00", {Core::Pic18, Technology::Flash, 8}},
}};

constexpr std::array<std::string_view, 6> kF88x{"PIC16F882", "PIC16F883", "PIC16F884",
                                                "PIC16F886", "PIC16F887", "QX-BRD887"};
constexpr std::array<std::string_view, 5> kF91x{"PIC16F913", "PIC16F914", "PIC16F916", "PIC16F917",
                                                "PIC16F946"};
constexpr std::array<std::string_view, 1> kF683{"PIC12F683"};
constexpr std::array<std::string_view, 8> kF6xx{"PIC16F631", "PIC16F677", "PIC16F684", "PIC16F685",
                                                "PIC16F687", "PIC16F688", "PIC16F689", "PIC16F690"};
constexpr std::array<std::string_view, 3> kF63x{"PIC12F635", "PIC16F636", "PIC16F639"};
constexpr std::array<std::string_view, 8> kF609{"PIC12F609",  "PIC12HV609", "PIC12F615",
                                                "PIC12HV615", "PIC16F610",  "PIC16HV610",
                                                "PIC16F616",  "PIC16HV616"};
constexpr std::array<std::string_view, 2> kF785{"PIC16F785", "PIC16HV785"};
constexpr std::array<std::string_view, 1> kF716{"PIC16F716"};
constexpr std::array<std::string_view, 4> kF7x7{"PIC16F737", "PIC16F747", "PIC16F767", "PIC16F777"};
constexpr std::array<std::string_view, 4> kF7x{"PIC16F73", "PIC16F74", "PIC16F76", "PIC16F77"};
constexpr std::array<std::string_view, 4> kF629{"PIC12F629", "PIC12F675", "PIC16F630", "PIC16F676"};
constexpr std::array<std::string_view, 4> kF818{"PIC16F818", "PIC16F819", "PIC16F87", "PIC16F88"};

constexpr EraseTarget programAndConfiguration(unsigned calibrationWords) {
    return {.area = EraseArea::ProgramAndConfiguration, .calibrationWords = calibrationWords};
}

// The board's general codes (ChipFacts.h).
constexpr std::array<EraseCode, 16> kGeneralCodes{{
    {1, {EraseArea::Chip}},
    {2, {EraseArea::Program}},
    {3, {EraseArea::Eeprom}},
    {4, {EraseArea::Chip}},
    {5, {EraseArea::Program}},
    {6, {EraseArea::Eeprom}},
    {7, {EraseArea::Chip}},
    {8, {EraseArea::Program}},
    {9, {EraseArea::Eeprom}},
    {10, {EraseArea::Chip}},
    {11, {EraseArea::Program}},
    {12, {EraseArea::Eeprom}},
    {14, programAndConfiguration(0)},
    {15, {EraseArea::Eeprom}},
    {19, programAndConfiguration(1)},
    {20, programAndConfiguration(2)},
}};

// The codes of the calibration-keeping families; 18 takes every calibration word.
constexpr std::array<EraseCode, 4> kCalibrationKeepingCodes{{
    {7, programAndConfiguration(0)},
    {18, programAndConfiguration(2)},
    {14, {EraseArea::Program}},
    {15, {EraseArea::Eeprom}},
}};

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool listed(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A family that gives one of the general codes a meaning of its own.
struct OwnGeneralCode {
    std::span<const std::string_view> members;
    std::uint8_t code;
    EraseTarget target;
};

constexpr std::array<OwnGeneralCode, 3> kOwnGeneralCodes{{
    // The PIC16F7x bulk erase: they have neither a separate program memory erase nor EEPROM.
    {kF7x, 8, {EraseArea::Chip}},
    // The PIC12F629/675 and PIC16F630/676 program memory erase with ID and configuration.
    {kF629, 8, programAndConfiguration(0)},
    // The PIC16F818/819 and PIC16F87/88 program memory erase with ID and configuration.
    {kF818, 11, programAndConfiguration(0)},
}};

// The general codes, with the family's own meanings where it has some.
std::vector<EraseCode> generalCodesOf(std::string_view name) {
    std::vector<EraseCode> codes(kGeneralCodes.begin(), kGeneralCodes.end());
    for (const OwnGeneralCode& own : kOwnGeneralCodes)
        if (listed(own.members, name))
            for (EraseCode& entry : codes)
                if (entry.code == own.code)
                    entry.target = own.target;
    return codes;
}

// A 14-bit family with factory calibration words: its members, the words' factory values,
// whether an erase may clear them (and programming write them back), and its erase codes.
struct CalibrationFamily {
    std::span<const std::string_view> members;
    std::span<const std::uint16_t> words;
    bool erasable;
    std::span<const EraseCode> eraseCodes;
};

constexpr std::array<std::uint16_t, 1> k88xWords{0x215A};
constexpr std::array<std::uint16_t, 2> k91xWords{0x2153, 0x3FFC};
constexpr std::array<std::uint16_t, 1> kF683Words{0x215A};
constexpr std::array<std::uint16_t, 1> kF6xxWords{0x2152};
constexpr std::array<std::uint16_t, 2> kF63xWords{0x2152, 0x3FDD};
constexpr std::array<std::uint16_t, 1> kF609Words{0x3F7F};
constexpr std::array<std::uint16_t, 2> kF785Words{0x2113, 0x3FFB};
constexpr std::array<std::uint16_t, 2> kF716Words{0x3F8D, 0x3FFD};
constexpr std::array<std::uint16_t, 1> kEnhancedWords{0x2A4C};

constexpr std::array<CalibrationFamily, 9> kCalibrationFamilies{{
    {kF88x, k88xWords, true, kCalibrationKeepingCodes},
    {kF91x, k91xWords, true, kCalibrationKeepingCodes},
    {kF683, kF683Words, false, kGeneralCodes},
    {kF6xx, kF6xxWords, true, kGeneralCodes},
    {kF63x, kF63xWords, true, kGeneralCodes},
    {kF609, kF609Words, true, kGeneralCodes},
    {kF785, kF785Words, true, kCalibrationKeepingCodes},
    {kF716, kF716Words, true, kCalibrationKeepingCodes},
    // The calibration-keeping codes without calibration words: 7 and 18 alike.
    {kF7x7, {}, true, kCalibrationKeepingCodes},
}};

// The enhanced midrange parts, found by name rather than listed.
constexpr CalibrationFamily kEnhancedMidrange{{}, kEnhancedWords, true, kCalibrationKeepingCodes};
constexpr std::array<std::string_view, 13> kSmallBootBlock{
    "PIC18F242",  "PIC18F248",  "PIC18F252",  "PIC18F258",  "PIC18F442",  "PIC18F452", "PIC18F1220",
    "PIC18F1320", "PIC18F2220", "PIC18F2320", "PIC18F1230", "PIC18F2431", "PIC18F8720"};

// PIC12F1822, PIC16LF1939: "PIC1", a digit, "F" or "LF", then four digits from 1000 on.
bool enhancedMidrange(std::string_view name) {
    if (!name.starts_with("PIC1") || name.size() < 9)
        return false;
    std::string_view rest = name.substr(5);
    if (rest.starts_with("LF"))
        rest.remove_prefix(2);
    else if (rest.starts_with("F"))
        rest.remove_prefix(1);
    else
        return false;
    return rest.size() == 4 && rest[0] == '1' && std::all_of(rest.begin(), rest.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c));
           });
}

ChipTimes timesOf(const AlgorithmFacts& facts, bool enhanced) {
    if (facts.technology == Technology::Otp)
        return {1ms, 0us, 0us};
    switch (facts.core) {
    case Core::Baseline12:
        return {2ms, 0us, 10ms};
    case Core::Midrange14:
        return enhanced ? ChipTimes{2500us, 5ms, 5ms} : ChipTimes{2ms, 4ms, 10ms};
    case Core::Pic18:
        return {1ms, 4ms, 5ms};
    }
    return {};
}

} // namespace

std::optional<AlgorithmFacts> algorithmFacts(std::string_view algorithm) {
    for (const KeyFacts& key : kAlgorithms)
        if (key.algorithm == algorithm)
            return key.facts;
    return std::nullopt;
}

FamilyFacts familyFacts(std::string_view name, std::string_view algorithm,
                        const AlgorithmFacts& facts) {
    FamilyFacts family;
    const bool enhanced = facts.core == Core::Midrange14 && enhancedMidrange(name);
    family.writeLatches = enhanced ? 8 : facts.writeLatches;
    family.times = timesOf(facts, enhanced);
    if (enhanced)
        family.configBase = 0x8000;
    if (facts.core == Core::Midrange14) {
        const CalibrationFamily* calibration = enhanced ? &kEnhancedMidrange : nullptr;
        for (const CalibrationFamily& candidate : kCalibrationFamilies)
            if (listed(candidate.members, name))
                calibration = &candidate;
        if (calibration) {
            family.calibration.assign(calibration->words.begin(), calibration->words.end());
            family.calibrationErasable = calibration->erasable;
            family.eraseCodes.assign(calibration->eraseCodes.begin(),
                                     calibration->eraseCodes.end());
        } else {
            family.eraseCodes = generalCodesOf(name);
        }
    }
    if (algorithm == "12F6")
        family.configFactory = {0x2FFF};
    family.backupOscCal = algorithm == "10F2";
    if (facts.core == Core::Pic18)
        family.pic18BootBytes = listed(kSmallBootBlock, name) ? 0x200 : 0x800;
    return family;
}

std::vector<EraseCode> emptySocketEraseCodes(Core core) {
    if (core != Core::Midrange14)
        return {};
    return {kGeneralCodes.begin(), kGeneralCodes.end()};
}

std::uint16_t factoryCalibration(std::string_view instruction) {
    return instruction == "movlw" ? 0x0C24 : 0x3448;
}

ChipModel anotherLot(ChipModel model) {
    constexpr std::uint16_t kLiteralStep = 0x0C;
    // The lowest bit of the oscillator trim (bits 12-6) of the first calibration word, the
    // lowest bit of a second one: values the program's calibration selectors can spell.
    constexpr std::uint16_t kFirstWordBit = 0x0040;
    constexpr std::uint16_t kSecondWordBit = 0x0001;
    constexpr std::uint16_t kBandGapBits = 0x3000;
    const auto otherLiteral = [](std::uint16_t instruction) {
        return static_cast<std::uint16_t>((instruction & 0xFF00) |
                                          ((instruction + kLiteralStep) & 0x00FF));
    };
    if (model.oscCal)
        model.oscCal = otherLiteral(*model.oscCal);
    if (model.backupOscCal)
        model.backupOscCal = otherLiteral(*model.backupOscCal);
    for (std::size_t i = 0; i < model.calibration.size(); ++i)
        model.calibration[i] ^= i == 0 ? kFirstWordBit : kSecondWordBit;
    for (std::uint16_t& cell : model.configFactory)
        cell ^= kBandGapBits;
    return model;
}

std::uint16_t factoryRevision(Core core) {
    switch (core) {
    case Core::Baseline12:
        return 0;
    case Core::Midrange14:
        return 5;
    case Core::Pic18:
        return 3;
    }
    return 0;
}

} // namespace corvex::sim
