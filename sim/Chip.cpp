#include "sim/Chip.h"

#include <algorithm>
#include <utility>

namespace corvex::sim {

namespace {

// The one place where the cores differ in their cells: width and ID locations.
struct CoreProfile {
    std::uint16_t cellMask;
    std::uint32_t idWords;
};

CoreProfile profileOf(Core core) {
    switch (core) {
    case Core::Baseline12:
        return {0x0FFF, 4};
    case Core::Midrange14:
        return {0x3FFF, 4};
    case Core::Pic18:
        return {0x00FF, 8};
    }
    return {0x3FFF, 4};
}

constexpr std::uint32_t kBaselineConfig = 0x0FFF;
constexpr std::uint32_t kMidrangeConfigSpace = 16;
constexpr std::uint32_t kMidrangeDeviceId = 6;
constexpr std::uint32_t kMidrangeConfig = 7;
constexpr std::uint32_t kPic18Id = 0x200000;
constexpr std::uint32_t kPic18Config = 0x300000;
constexpr std::uint32_t kPic18DeviceId = 0x3FFFFE;

// The PIC18 protection bytes, as offsets from 0x300000: the low byte holds the bit of each
// block (bit n: block n), the high byte those of the boot block, the data EEPROM and the
// configuration.
constexpr std::uint32_t kCodeProtect = 8;       // CONFIG5L CPn, CONFIG5H CPB, CPD
constexpr std::uint32_t kWriteProtect = 10;     // CONFIG6L WRTn, CONFIG6H WRTC, WRTB, WRTD
constexpr std::uint32_t kTableReadProtect = 12; // CONFIG7L EBTRn, CONFIG7H EBTRB
constexpr unsigned kConfigBit = 5;
constexpr unsigned kBootBit = 6;
constexpr unsigned kDataBit = 7;

} // namespace

Chip::Chip(ChipModel model) : model_(std::move(model)) {
    const CoreProfile profile = profileOf(model_.core);
    mask_ = model_.checkBits ? std::uint16_t{0xFFFF} : profile.cellMask;
    const auto erased = [&](std::uint32_t n) { return std::vector<std::uint16_t>(n, mask_); };
    const auto configCells = static_cast<std::uint32_t>(model_.config.size());
    switch (model_.core) {
    case Core::Baseline12:
        segments_.push_back({0, CellKind::Program, erased(model_.programWords)});
        segments_.push_back({model_.programWords, CellKind::Id, erased(profile.idWords)});
        if (model_.backupOscCal)
            segments_.push_back({backupOscCalAddress(), CellKind::BackupCalibration, erased(1)});
        segments_.push_back({kBaselineConfig, CellKind::Config, erased(1)});
        break;
    case Core::Midrange14: {
        segments_.push_back({0, CellKind::Program, erased(model_.programWords)});
        const std::uint32_t calibrationStart = kMidrangeConfig + configCells;
        for (std::uint32_t offset = 0; offset < kMidrangeConfigSpace; ++offset) {
            CellKind kind = CellKind::Reserved;
            if (offset < profile.idWords)
                kind = CellKind::Id;
            else if (offset == kMidrangeDeviceId && model_.deviceId)
                kind = CellKind::DeviceId;
            else if (offset >= kMidrangeConfig && offset < calibrationStart)
                kind = CellKind::Config;
            else if (offset >= calibrationStart &&
                     offset < calibrationStart + model_.calibration.size())
                kind = CellKind::Calibration;
            segments_.push_back({model_.configBase + offset, kind, erased(1)});
        }
        if (model_.deviceId)
            set(deviceIdAddress(), *model_.deviceId);
        for (std::size_t i = 0; i < model_.calibration.size(); ++i)
            set(configAddress() + configCells + static_cast<std::uint32_t>(i),
                model_.calibration[i]);
        break;
    }
    case Core::Pic18:
        segments_.push_back({0, CellKind::Program, erased(model_.programWords * 2)});
        segments_.push_back({kPic18Id, CellKind::Id, erased(profile.idWords)});
        segments_.push_back({kPic18Config, CellKind::Config, erased(configCells)});
        if (model_.deviceId) {
            segments_.push_back({kPic18DeviceId, CellKind::DeviceId, erased(2)});
            set(kPic18DeviceId, *model_.deviceId & 0xFF);
            set(kPic18DeviceId + 1, *model_.deviceId >> 8);
        }
        break;
    }
    eraseConfiguration();
    for (std::size_t i = 0; i < model_.configFactory.size() && i < configCells; ++i)
        set(configAddress() + static_cast<std::uint32_t>(i), model_.configFactory[i]);
    if (model_.oscCal && programCells() > 0)
        set(programCells() - 1, *model_.oscCal);
    if (model_.backupOscCal && model_.core == Core::Baseline12)
        set(backupOscCalAddress(), *model_.backupOscCal);
    eeprom_.assign(model_.eepromBytes, 0xFF);
}

std::uint32_t Chip::programCells() const {
    return static_cast<std::uint32_t>(segments_.front().cells.size());
}

std::uint32_t Chip::idAddress() const {
    switch (model_.core) {
    case Core::Baseline12:
        return model_.programWords;
    case Core::Midrange14:
        return model_.configBase;
    case Core::Pic18:
        return kPic18Id;
    }
    return 0;
}

std::uint32_t Chip::configAddress() const {
    switch (model_.core) {
    case Core::Baseline12:
        return kBaselineConfig;
    case Core::Midrange14:
        return model_.configBase + kMidrangeConfig;
    case Core::Pic18:
        return kPic18Config;
    }
    return 0;
}

std::uint32_t Chip::deviceIdAddress() const {
    return model_.core == Core::Pic18 ? kPic18DeviceId : model_.configBase + kMidrangeDeviceId;
}

std::uint32_t Chip::backupOscCalAddress() const {
    return model_.programWords + profileOf(model_.core).idWords;
}

std::uint32_t Chip::walkAddress(Walk walk, std::uint32_t step) const {
    switch (model_.core) {
    case Core::Baseline12:
        return step == 0 ? kBaselineConfig : step - 1;
    case Core::Midrange14:
        return walk == Walk::Program ? step : model_.configBase + step;
    case Core::Pic18:
        return step;
    }
    return step;
}

const Chip::Segment* Chip::find(std::uint32_t address) const {
    for (const Segment& segment : segments_)
        if (address >= segment.start && address - segment.start < segment.cells.size())
            return &segment;
    return nullptr;
}

Chip::Segment* Chip::find(std::uint32_t address) {
    return const_cast<Segment*>(std::as_const(*this).find(address));
}

CellKind Chip::kind(std::uint32_t address) const {
    const Segment* segment = find(address);
    return segment ? segment->kind : CellKind::None;
}

std::uint16_t Chip::raw(std::uint32_t address) const {
    const Segment* segment = find(address);
    return segment ? segment->cells[address - segment->start] : mask_;
}

std::uint16_t Chip::read(std::uint32_t address) const {
    if (!present())
        return model_.floating & mask_;
    if (kind(address) == CellKind::Program && guarded(Guard::Code, address))
        return 0;
    return raw(address);
}

ConfigCell Chip::configCell(std::uint32_t address) const {
    const std::uint32_t index = address - configAddress();
    return index < model_.config.size() ? model_.config[index] : ConfigCell{};
}

bool Chip::pic18Bit(std::uint32_t offset, unsigned bit) const {
    const auto mask = static_cast<std::uint16_t>(1u << bit);
    const std::uint32_t address = kPic18Config + offset;
    return (configCell(address).bits & mask) != 0 && (raw(address) & mask) == 0;
}

bool Chip::guarded(Guard guard, std::uint32_t address) const {
    if (!present())
        return false;
    if (model_.core != Core::Pic18) {
        const Protection& p = model_.protection;
        return guard != Guard::TableRead && p.programMask != 0 &&
               (raw(p.address) & p.programMask) != p.programMask;
    }
    const std::uint32_t offset = guard == Guard::Code    ? kCodeProtect
                                 : guard == Guard::Write ? kWriteProtect
                                                         : kTableReadProtect;
    const Pic18Blocks& b = model_.blocks;
    if (address < b.bootBytes)
        return pic18Bit(offset + 1, kBootBit);
    if (b.blockBytes == 0)
        return false;
    const std::uint32_t block = address / b.blockBytes;
    return block < b.blocks && block < 8 && pic18Bit(offset, block);
}

bool Chip::codeProtected() const {
    if (model_.core != Core::Pic18)
        return guarded(Guard::Code, 0);
    if (model_.blocks.bootBytes > 0 && pic18Bit(kCodeProtect + 1, kBootBit))
        return true;
    for (unsigned block = 0; block < model_.blocks.blocks && block < 8; ++block)
        if (pic18Bit(kCodeProtect, block))
            return true;
    return false;
}

bool Chip::eepromProtected() const {
    if (!present())
        return false;
    if (model_.core == Core::Pic18)
        return pic18Bit(kCodeProtect + 1, kDataBit);
    const Protection& p = model_.protection;
    return p.eepromMask != 0 && (raw(p.eepromAddress) & p.eepromMask) != p.eepromMask;
}

bool Chip::writable(CellKind kind, std::uint32_t address) const {
    if (!present())
        return false;
    switch (kind) {
    case CellKind::Program:
        return !guarded(Guard::Code, address) && !guarded(Guard::Write, address);
    case CellKind::Id:
    case CellKind::BackupCalibration:
        return true;
    case CellKind::Config:
        return model_.core != Core::Pic18 || !pic18Bit(kWriteProtect + 1, kConfigBit);
    case CellKind::Calibration:
        return model_.calibrationErasable;
    default:
        return false;
    }
}

bool Chip::program(std::uint32_t address, std::uint16_t value) {
    Segment* segment = find(address);
    if (!segment || !writable(segment->kind, address))
        return false;
    std::uint16_t& cell = segment->cells[address - segment->start];
    if (segment->kind == CellKind::Config && model_.core == Core::Pic18) {
        cell = value & configCell(address).bits;
        return true;
    }
    cell = static_cast<std::uint16_t>(cell & value & mask_);
    return cell == (value & mask_);
}

Bytes Chip::dump(std::uint32_t start, std::uint32_t count) const {
    Bytes out;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint16_t cell = read(start + i);
        if (model_.core == Core::Pic18)
            out.push_back(static_cast<std::uint8_t>(cell));
        else
            appendWord(out, cell);
    }
    return out;
}

Bytes Chip::dumpWalk(Walk walk, std::uint32_t first, std::uint32_t count) const {
    Bytes out;
    for (std::uint32_t i = 0; i < count; ++i) {
        const Bytes cell = dump(walkAddress(walk, first + i), 1);
        out.insert(out.end(), cell.begin(), cell.end());
    }
    return out;
}

std::uint16_t Chip::andOf(std::uint32_t start, std::uint32_t count) const {
    std::uint16_t all = mask_;
    for (std::uint32_t i = 0; i < count; ++i)
        all &= read(start + i);
    return all;
}

std::uint8_t Chip::readEeprom(std::uint32_t index) const {
    if (!present())
        return static_cast<std::uint8_t>(model_.floating);
    if (index >= eeprom_.size())
        return 0xFF;
    return eepromProtected() ? 0 : eeprom_[index];
}

bool Chip::writeEeprom(std::uint32_t index, std::uint8_t value) {
    const bool writeProtected = model_.core == Core::Pic18 && pic18Bit(kWriteProtect + 1, kDataBit);
    if (!present() || index >= eeprom_.size() || eepromProtected() || writeProtected)
        return false;
    if (std::ranges::find(model_.stuckEeprom, index) != model_.stuckEeprom.end())
        return eeprom_[index] == value;
    eeprom_[index] = value;
    return true;
}

Bytes Chip::dumpEeprom(std::uint32_t first, std::uint32_t count) const {
    Bytes out;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (model_.core != Core::Pic18)
            out.push_back(0x00);
        out.push_back(readEeprom(first + i));
    }
    return out;
}

bool Chip::erasable() const {
    return present() && model_.technology == Technology::Flash;
}

void Chip::eraseCells(std::uint32_t from, std::uint32_t to) {
    std::vector<std::uint16_t>& cells = segments_.front().cells;
    to = std::min<std::uint32_t>(to, static_cast<std::uint32_t>(cells.size()));
    if (from < to)
        std::fill(cells.begin() + from, cells.begin() + to, mask_);
}

void Chip::eraseConfiguration() {
    // Parity memory's check bits, above the 14 data bits, read all ones when erased too.
    const auto checkBits = static_cast<std::uint16_t>(mask_ & 0xC000);
    for (std::size_t i = 0; i < model_.config.size(); ++i)
        set(configAddress() + static_cast<std::uint32_t>(i),
            static_cast<std::uint16_t>(model_.config[i].erased | checkBits));
}

bool Chip::erase(EraseTarget target) {
    if (!erasable())
        return false;
    const Pic18Blocks& b = model_.blocks;
    switch (target.area) {
    case EraseArea::Chip:
    case EraseArea::ChipAndBackupCalibration:
        for (Segment& segment : segments_)
            if (segment.kind == CellKind::Program || segment.kind == CellKind::Id ||
                (segment.kind == CellKind::BackupCalibration &&
                 target.area == EraseArea::ChipAndBackupCalibration))
                std::fill(segment.cells.begin(), segment.cells.end(), mask_);
        eraseConfiguration();
        std::fill(eeprom_.begin(), eeprom_.end(), 0xFF);
        return true;
    case EraseArea::Program:
        if (codeProtected())
            return false;
        eraseCells(0, programCells());
        return true;
    case EraseArea::ProgramAndConfiguration: {
        if (model_.core != Core::Midrange14)
            return false;
        // Erasing the configuration releases the data protection: the protected data goes
        // first, so that it never becomes readable.
        if (eepromProtected())
            std::fill(eeprom_.begin(), eeprom_.end(), 0xFF);
        for (Segment& segment : segments_)
            if (segment.kind == CellKind::Program || segment.kind == CellKind::Id)
                std::fill(segment.cells.begin(), segment.cells.end(), mask_);
        eraseConfiguration();
        if (model_.calibrationErasable)
            for (std::size_t i = 0; i < target.calibrationWords && i < model_.calibration.size();
                 ++i)
                set(configAddress() + static_cast<std::uint32_t>(model_.config.size() + i), mask_);
        return true;
    }
    case EraseArea::Eeprom:
        // A PIC18's bulk erase of the data EEPROM takes a protected one too and clears its
        // protection (CPD) with it, as Microchip's PIC18 programming documents give it (DS39622:
        // a data EEPROM with CPD = 0 is erased by 0084h); the 12- and 14-bit chips refuse it
        // while protected.
        if (eepromProtected()) {
            if (model_.core != Core::Pic18)
                return false;
            const std::uint32_t address = kPic18Config + kCodeProtect + 1;
            set(address, static_cast<std::uint16_t>(raw(address) | 1u << kDataBit));
        }
        std::fill(eeprom_.begin(), eeprom_.end(), 0xFF);
        return true;
    case EraseArea::Configuration:
        eraseConfiguration();
        return true;
    case EraseArea::BootBlock:
        if (model_.core != Core::Pic18 || b.bootBytes == 0)
            return false;
        eraseCells(0, b.bootBytes);
        return true;
    case EraseArea::Block:
        if (model_.core != Core::Pic18 || target.block >= b.blocks || b.blockBytes == 0)
            return false;
        eraseCells(std::max(target.block * b.blockBytes, b.bootBytes),
                   (target.block + 1) * b.blockBytes);
        return true;
    }
    return false;
}

bool Chip::eraseByValues(std::uint32_t first, std::uint32_t second) {
    for (const EraseKey& key : model_.eraseKeys)
        if (key.first == first && key.second == second)
            return erase(key.target);
    return false;
}

void Chip::set(std::uint32_t address, std::uint16_t value) {
    if (Segment* segment = find(address))
        segment->cells[address - segment->start] = value & mask_;
}

void Chip::setEeprom(std::uint32_t index, std::uint8_t value) {
    if (index < eeprom_.size())
        eeprom_[index] = value;
}

} // namespace corvex::sim
