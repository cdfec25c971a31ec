#include "sim/ChipFacts.h"

#include <algorithm>
#include <array>
#include <cctype>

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
    {"EPROM2", {Core::Midrange14, Technology::Otp, 1}},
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

constexpr std::array<std::string_view, 6> kCalibrationWord88x{
    "PIC16F882", "PIC16F883", "PIC16F884", "PIC16F886", "PIC16F887", "QX-BRD887"};
constexpr std::array<std::string_view, 5> kCalibrationWords91x{
    "PIC16F913", "PIC16F914", "PIC16F916", "PIC16F917", "PIC16F946"};
constexpr std::array<std::string_view, 8> kCalibrationWordF6xx{
    "PIC16F631", "PIC16F677", "PIC16F684", "PIC16F685",
    "PIC16F687", "PIC16F688", "PIC16F689", "PIC16F690"};
constexpr std::array<std::string_view, 3> kCalibrationWordsF63x{"PIC12F635", "PIC16F636",
                                                                "PIC16F639"};
constexpr std::array<std::string_view, 8> kCalibrationWordF609{
    "PIC12F609", "PIC12HV609", "PIC12F615", "PIC12HV615",
    "PIC16F610", "PIC16HV610", "PIC16F616", "PIC16HV616"};
constexpr std::array<std::string_view, 13> kSmallBootBlock{
    "PIC18F242",  "PIC18F248",  "PIC18F252",  "PIC18F258",  "PIC18F442",  "PIC18F452", "PIC18F1220",
    "PIC18F1320", "PIC18F2220", "PIC18F2320", "PIC18F1230", "PIC18F2431", "PIC18F8720"};

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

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
    if (listed(kCalibrationWord88x, name) || name == "PIC12F683")
        family.calibration = {0x215A};
    if (listed(kCalibrationWords91x, name))
        family.calibration = {0x2153, 0x3FFC};
    if (listed(kCalibrationWordF6xx, name))
        family.calibration = {0x2152};
    if (listed(kCalibrationWordsF63x, name))
        family.calibration = {0x2152, 0x3FDD};
    if (listed(kCalibrationWordF609, name))
        family.calibration = {0x3F7F};
    family.calibrationErasable = listed(kCalibrationWordF6xx, name) ||
                                 listed(kCalibrationWordsF63x, name) ||
                                 listed(kCalibrationWordF609, name);
    if (algorithm == "12F6")
        family.configFactory = {0x2FFF};
    family.backupOscCal = algorithm == "10F2";
    if (facts.core == Core::Pic18)
        family.pic18BootBytes = listed(kSmallBootBlock, name) ? 0x200 : 0x800;
    return family;
}

std::uint16_t factoryCalibration(std::string_view instruction) {
    return instruction == "movlw" ? 0x0C24 : 0x3448;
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
