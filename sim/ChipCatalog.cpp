#include "sim/ChipCatalog.h"

#include "sim/ChipFacts.h"

#include <algorithm>

namespace corvex::sim {

namespace {

constexpr std::uint32_t kBaselineConfig = 0x0FFF;
constexpr std::uint32_t kMidrangeConfigWord = 7;
constexpr std::uint32_t kPic18Config = 0x300000;

// Where configuration word n (from 1) of a 12- or 14-bit part lies.
std::uint32_t configWordAddress(const ChipModel& m, unsigned n) {
    return m.core == Core::Baseline12 ? kBaselineConfig
                                      : m.configBase + kMidrangeConfigWord + (n - 1);
}

std::vector<ConfigCell> configCells(const DeviceEntry& d, Core core) {
    std::vector<ConfigCell> cells;
    if (core != Core::Pic18) {
        for (const ConfigRow& row : d.configs)
            cells.push_back({row.erased, row.bits});
        if (cells.empty())
            cells.push_back(
                {static_cast<std::uint16_t>(core == Core::Baseline12 ? 0x0FFF : 0x3FFF),
                 static_cast<std::uint16_t>(core == Core::Baseline12 ? 0x0FFF : 0x3FFF)});
        return cells;
    }
    // Seven words of two bytes each, low byte first; a word the database leaves out is absent.
    cells.assign(14, {});
    for (const ConfigRow& row : d.configs) {
        if (row.word > 7)
            continue;
        const std::size_t low = 2 * (row.word - 1);
        cells[low] = {static_cast<std::uint16_t>(row.erased & 0xFF),
                      static_cast<std::uint16_t>(row.bits & 0xFF)};
        cells[low + 1] = {static_cast<std::uint16_t>(row.erased >> 8),
                          static_cast<std::uint16_t>(row.bits >> 8)};
    }
    return cells;
}

Protection protectionOf(const DeviceEntry& d, const ChipModel& m) {
    Protection p;
    for (const OptionRow& option : d.options) {
        if (option.option == "CP") {
            p.address = configWordAddress(m, option.word);
            p.programMask = option.mask;
        } else if (option.option == "CPD") {
            p.eepromAddress = configWordAddress(m, option.word);
            p.eepromMask = option.mask;
        }
    }
    return p;
}

Pic18Blocks blocksOf(const DeviceEntry& d, std::uint32_t bootBytes) {
    std::vector<std::string> codeProtects;
    for (const OptionRow& option : d.options)
        if (option.word == 5 && option.option.size() == 3 && option.option.starts_with("CP") &&
            option.option[2] >= '0' && option.option[2] <= '7' &&
            std::find(codeProtects.begin(), codeProtects.end(), option.option) ==
                codeProtects.end())
            codeProtects.push_back(option.option);
    Pic18Blocks blocks;
    blocks.bootBytes = bootBytes;
    blocks.blocks = d.blockNumber.value_or(static_cast<unsigned>(codeProtects.size()));
    if (d.blockSizeWords)
        blocks.blockBytes = *d.blockSizeWords * 2;
    else if (blocks.blocks > 0)
        blocks.blockBytes = d.programWords() * 2 / blocks.blocks;
    return blocks;
}

std::optional<EraseTarget> eraseTargetOf(std::string_view target) {
    if (target == "CHIP")
        return EraseTarget{EraseArea::Chip, 0};
    if (target == "EEPROM")
        return EraseTarget{EraseArea::Eeprom, 0};
    if (target == "CONFIG")
        return EraseTarget{EraseArea::Configuration, 0};
    if (target == "BLOCKB")
        return EraseTarget{EraseArea::BootBlock, 0};
    if (target.size() == 6 && target.starts_with("BLOCK") && target[5] >= '1' && target[5] <= '8')
        return EraseTarget{EraseArea::Block, static_cast<unsigned>(target[5] - '1')};
    return std::nullopt;
}

} // namespace

ChipLookup chipOf(const DeviceEntry& d) {
    const auto facts = algorithmFacts(d.algorithm);
    if (!facts)
        return {std::nullopt, d.name + ": the board knows no algorithm \"" + d.algorithm + "\""};
    const FamilyFacts family = familyFacts(d.name, d.algorithm, *facts);
    ChipModel m;
    m.name = d.name;
    m.algorithm = d.algorithm;
    m.core = facts->core;
    m.technology = facts->technology;
    m.checkBits = facts->checkBits;
    m.programWords = d.programWords();
    m.eepromBytes = d.eepromBytes();
    if (d.deviceId)
        m.deviceId =
            static_cast<std::uint16_t>(*d.deviceId | (factoryRevision(m.core) & d.revisionMask));
    m.revisionMask = d.revisionMask;
    if (!d.calibration.empty()) {
        m.oscCal = factoryCalibration(d.calibration);
        if (family.backupOscCal)
            m.backupOscCal = m.oscCal;
    }
    m.calibration = family.calibration;
    m.calibrationErasable = family.calibrationErasable;
    m.eraseCodes = family.eraseCodes;
    m.configBase = family.configBase;
    m.config = configCells(d, m.core);
    m.configFactory = family.configFactory;
    m.times = family.times;
    if (d.programmingTimeMs)
        m.times.program = std::chrono::milliseconds(*d.programmingTimeMs);
    if (d.eraseTimeMs)
        m.times.erase = std::chrono::milliseconds(*d.eraseTimeMs);
    m.writeLatches = family.writeLatches;
    if (m.core == Core::Pic18) {
        m.writeLatches = d.writeBufferBytes.value_or(family.writeLatches);
        m.blocks = blocksOf(d, family.pic18BootBytes);
        for (const EraseRow& row : d.erases) {
            const auto target = eraseTargetOf(row.target);
            if (!target)
                return {std::nullopt, d.name + ": the board knows no erase \"" + row.target + "\""};
            m.eraseKeys.push_back({row.first, row.second, *target});
        }
    } else {
        m.protection = protectionOf(d, m);
    }
    return {std::move(m), {}};
}

ChipLookup lookUpChip(const DeviceDatabase& database, std::string_view name) {
    if (!database.error.empty())
        return {std::nullopt, database.error};
    for (const DeviceEntry& device : database.devices)
        if (device.name == name)
            return chipOf(device);
    return {std::nullopt, "no chip \"" + std::string(name) + "\" in the device database"};
}

std::optional<ChipModel> findChipModel(std::string_view name) {
    return lookUpChip(readDeviceDatabase(builtInDeviceDatabase(), name), name).chip;
}

ChipModel emptySocket(Core core, std::uint16_t floating) {
    ChipModel m;
    m.name = "(empty)";
    m.core = core;
    m.present = false;
    m.floating = floating;
    m.eraseCodes = emptySocketEraseCodes(core);
    return m;
}

} // namespace corvex::sim
