#include "sim/ChipModel.h"

namespace corvex::sim {

namespace {

ChipModel part(std::string name, Core core, std::uint32_t words, std::uint32_t eeprom,
               std::optional<std::uint16_t> deviceId, Protection protection) {
    ChipModel m;
    m.name = std::move(name);
    m.core = core;
    m.programWords = words;
    m.eepromBytes = eeprom;
    m.deviceId = deviceId;
    m.protection = protection;
    return m;
}

ChipModel baseline(std::string name, std::uint32_t words, Technology technology,
                   std::optional<std::uint16_t> oscCal) {
    ChipModel m =
        part(std::move(name), Core::Baseline12, words, 0, std::nullopt, {0x0FFF, 0x0008, 0, 0});
    m.technology = technology;
    m.oscCal = oscCal;
    return m;
}

ChipModel midrange(std::string name, std::uint32_t words, std::uint32_t eeprom,
                   std::uint16_t deviceId, Protection protection) {
    return part(std::move(name), Core::Midrange14, words, eeprom, deviceId, protection);
}

ChipModel pic18(std::string name, std::uint32_t words, std::uint32_t eeprom,
                std::uint16_t deviceId) {
    // CONFIG5L holds CP0..CP3, CONFIG5H holds CPD.
    ChipModel m = part(std::move(name), Core::Pic18, words, eeprom, deviceId,
                       {0x300008, 0x000F, 0x300009, 0x0080});
    m.configCells = 14;
    return m;
}

// Protection of the 14-bit parts: configuration word 0x2007 (0x8007 on the enhanced core).
Protection word7(std::uint16_t cp, std::uint16_t cpd, std::uint32_t base = 0x2000) {
    return {base + 7, cp, base + 7, cpd};
}

} // namespace

std::vector<ChipModel> knownChipModels() {
    std::vector<ChipModel> models;
    models.push_back(baseline("PIC10F200", 256, Technology::Flash, 0x0C1A));
    models.push_back(baseline("PIC12F508", 512, Technology::Flash, 0x0C2C));
    models.push_back(baseline("PIC16F54", 512, Technology::Flash, std::nullopt));
    models.push_back(baseline("PIC12C508A", 512, Technology::Otp, 0x0C34));

    models.push_back(midrange("PIC16F84A", 1024, 64, 0x0560, word7(0x3FF0, 0)));
    models.push_back(midrange("PIC16F628A", 2048, 128, 0x1060, word7(0x2000, 0x0100)));
    ChipModel f629 = midrange("PIC12F629", 1024, 128, 0x0F80, word7(0x0080, 0x0100));
    f629.oscCal = 0x3480;
    f629.configFactory = {0x2FFF}; // bandgap bits 13:12 = 10
    models.push_back(f629);
    models.push_back(midrange("PIC16F684", 2048, 256, 0x1080, word7(0x0040, 0x0080)));
    models.push_back(midrange("PIC16F877", 8192, 256, 0x09A0, word7(0x3030, 0x0100)));
    models.push_back(midrange("PIC16F877A", 8192, 256, 0x0E20, word7(0x2000, 0x0100)));
    ChipModel f887 = midrange("PIC16F887", 8192, 256, 0x2080, word7(0x0040, 0x0080));
    f887.configCells = 2;
    f887.calibration = {0x3FFE, 0x3F80};
    models.push_back(f887);
    ChipModel c672 = midrange("PIC12C672", 2048, 0, 0x0520, word7(0x3F60, 0));
    c672.technology = Technology::Otp;
    c672.oscCal = 0x3470;
    models.push_back(c672);
    ChipModel f1827 = midrange("PIC16F1827", 4096, 256, 0x27A0, word7(0x0080, 0x0100, 0x8000));
    f1827.configBase = 0x8000;
    f1827.configCells = 2;
    models.push_back(f1827);

    models.push_back(pic18("PIC18F452", 16384, 256, 0x0420));
    models.push_back(pic18("PIC18F4550", 16384, 256, 0x1200));
    return models;
}

std::optional<ChipModel> findChipModel(std::string_view name) {
    for (ChipModel& model : knownChipModels())
        if (model.name == name)
            return std::move(model);
    return std::nullopt;
}

ChipModel emptySocket(Core core, std::uint16_t floating) {
    ChipModel m;
    m.name = "(empty)";
    m.core = core;
    m.present = false;
    m.floating = floating;
    return m;
}

} // namespace corvex::sim
