#include "sim/Chip.h"

#include <algorithm>
#include <utility>

namespace corvex::sim {

namespace {

// The one place where the cores differ: cell width and address map.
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

} // namespace

Chip::Chip(ChipModel model) : model_(std::move(model)) {
    const CoreProfile profile = profileOf(model_.core);
    mask_ = profile.cellMask;
    const auto erased = [&](std::uint32_t n) { return std::vector<std::uint16_t>(n, mask_); };
    switch (model_.core) {
    case Core::Baseline12:
        segments_.push_back({0, CellKind::Program, erased(model_.programWords)});
        segments_.push_back({model_.programWords, CellKind::Id, erased(profile.idWords)});
        segments_.push_back({kBaselineConfig, CellKind::Config, erased(1)});
        break;
    case Core::Midrange14: {
        segments_.push_back({0, CellKind::Program, erased(model_.programWords)});
        const std::uint32_t base = model_.configBase;
        for (std::uint32_t offset = 0; offset < kMidrangeConfigSpace; ++offset) {
            CellKind kind = CellKind::Reserved;
            const std::uint32_t calibrationStart = kMidrangeConfig + model_.configCells;
            if (offset < profile.idWords)
                kind = CellKind::Id;
            else if (offset == kMidrangeDeviceId && model_.deviceId)
                kind = CellKind::DeviceId;
            else if (offset >= kMidrangeConfig && offset < calibrationStart)
                kind = CellKind::Config;
            else if (offset >= calibrationStart &&
                     offset < calibrationStart + model_.calibration.size())
                kind = CellKind::Calibration;
            segments_.push_back({base + offset, kind, erased(1)});
        }
        if (model_.deviceId)
            set(base + kMidrangeDeviceId, *model_.deviceId);
        for (std::size_t i = 0; i < model_.calibration.size(); ++i)
            set(base + kMidrangeConfig + model_.configCells + static_cast<std::uint32_t>(i),
                model_.calibration[i]);
        break;
    }
    case Core::Pic18:
        segments_.push_back({0, CellKind::Program, erased(model_.programWords * 2)});
        segments_.push_back({kPic18Id, CellKind::Id, erased(profile.idWords)});
        segments_.push_back({kPic18Config, CellKind::Config, erased(model_.configCells)});
        if (model_.deviceId) {
            segments_.push_back({kPic18DeviceId, CellKind::DeviceId, erased(2)});
            set(kPic18DeviceId, *model_.deviceId & 0xFF);
            set(kPic18DeviceId + 1, *model_.deviceId >> 8);
        }
        break;
    }
    for (std::size_t i = 0; i < model_.configFactory.size() && i < model_.configCells; ++i)
        set(configAddress() + static_cast<std::uint32_t>(i), model_.configFactory[i]);
    if (model_.oscCal && programCells() > 0)
        set(programCells() - 1, *model_.oscCal);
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
    if (kind(address) == CellKind::Program && codeProtected())
        return 0;
    return raw(address);
}

bool Chip::writable(CellKind kind) const {
    if (!present())
        return false;
    switch (kind) {
    case CellKind::Program:
        return !codeProtected();
    case CellKind::Id:
    case CellKind::Config:
        return true;
    default:
        return false;
    }
}

bool Chip::program(std::uint32_t address, std::uint16_t value) {
    Segment* segment = find(address);
    if (!segment || !writable(segment->kind))
        return false;
    std::uint16_t& cell = segment->cells[address - segment->start];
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
    if (!present() || index >= eeprom_.size() || eepromProtected())
        return false;
    eeprom_[index] = value;
    return true;
}

bool Chip::codeProtected() const {
    const Protection& p = model_.protection;
    return p.programMask != 0 && (raw(p.address) & p.programMask) != p.programMask;
}

bool Chip::eepromProtected() const {
    const Protection& p = model_.protection;
    return p.eepromMask != 0 && (raw(p.eepromAddress) & p.eepromMask) != p.eepromMask;
}

bool Chip::erasable() const {
    return present() && model_.technology == Technology::Flash;
}

void Chip::eraseKinds(std::initializer_list<CellKind> kinds) {
    for (Segment& segment : segments_)
        if (std::find(kinds.begin(), kinds.end(), segment.kind) != kinds.end())
            std::fill(segment.cells.begin(), segment.cells.end(), mask_);
}

bool Chip::bulkErase() {
    if (!erasable())
        return false;
    eraseKinds({CellKind::Program, CellKind::Id, CellKind::Config});
    std::fill(eeprom_.begin(), eeprom_.end(), 0xFF);
    return true;
}

bool Chip::eraseProgram() {
    if (!erasable() || codeProtected())
        return false;
    eraseKinds({CellKind::Program});
    return true;
}

bool Chip::eraseEeprom() {
    if (!erasable() || eepromProtected())
        return false;
    std::fill(eeprom_.begin(), eeprom_.end(), 0xFF);
    return true;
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
