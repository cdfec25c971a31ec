#include "VerifyBench.h"

#include "device/model/DeviceValueMapping.h"
#include "device/model/PgmTypeTraits.h"
#include "sim/ChipCatalog.h"
#include "support/DeviceFile.h"

#include <stdexcept>

namespace corvex::test {

namespace {

sim::BoardConfig socketWith(std::string_view name) {
    sim::BoardConfig config;
    config.chip = *sim::findChipModel(name);
    return config;
}

} // namespace

VerifyBench::VerifyBench(std::string_view deviceName) : bench_(socketWith(deviceName)) {
    const auto read = readDeviceDescription(deviceFileText(), deviceName, false);
    if (!read)
        throw std::runtime_error(read.error.reason);
    app().device.values = read.value->values;
    app().link.MSCom.setPortOpen(true);
}

void VerifyBench::setProgram(std::uint32_t word, std::uint16_t value) {
    auto& buffer = app().buffers.PGM_Buffer;
    if (pgmtype::isPic18(app().device.values.PGM_TYPE)) {
        chip().set(word, value & 0xFF);
        buffer[word ^ 1u] = static_cast<std::uint8_t>(value);
        return;
    }
    chip().set(word, value);
    buffer[2 * word] = static_cast<std::uint8_t>(value >> 8);
    buffer[2 * word + 1] = static_cast<std::uint8_t>(value);
}

void VerifyBench::fillProgram() {
    const std::uint32_t cells = chip().programCells();
    const std::uint16_t mask = chip().cellMask();
    for (std::uint32_t a = 0; a < cells; ++a)
        setProgram(a, static_cast<std::uint16_t>((a * 0x91 + 0x25) & mask));
}

void VerifyBench::setEeprom(std::uint32_t location, std::uint8_t value) {
    chip().setEeprom(location, value);
    auto& buffer = app().buffers.EE_Buffer;
    if (pgmtype::isPic18(app().device.values.PGM_TYPE))
        buffer[location] = value;
    else
        buffer[2 * location + 1] = value;
}

void VerifyBench::fillEeprom() {
    for (std::uint32_t k = 0; k < chip().eepromSize(); ++k)
        setEeprom(k, static_cast<std::uint8_t>(k * 13 + 7));
}

} // namespace corvex::test
