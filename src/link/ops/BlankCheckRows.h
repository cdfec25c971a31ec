#pragma once
// What each algorithm key's blank checks send and how their replies read: one table per area,
// indexed by key.

#include "device/model/PgmTypeTraits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace corvex::link {

using pgmtype::Key;

enum class ProgramBlankForm {
    ConfigurationFirst, // 5 bytes: configuration word (low first), the AND, the end mark
    CalibrationLast,    // three ANDs: below the calibration word, with it, with the ID words
    And,                // the AND and the end mark
    Pic18And,           // the same after the PIC18 frame
};

struct ProgramBlankRow {
    Key key;
    std::string_view letters;
    ProgramBlankForm form;
    // The count sent is the program size plus this.
    int countOffset;
    std::uint16_t blank; // the AND of an erased chip
};

inline constexpr std::array<ProgramBlankRow, 16> kProgramBlankRows{{
    {Key::k5X18, "bps", ProgramBlankForm::ConfigurationFirst, 5, 0x0FFF},
    {Key::k5X28, "bpl", ProgramBlankForm::ConfigurationFirst, 5, 0x0FFF},
    {Key::k10F2, "bs", ProgramBlankForm::CalibrationLast, 0, 0x0FFF},
    {Key::k12C5, "bs", ProgramBlankForm::CalibrationLast, 0, 0x0FFF},
    // The last word of these holds the calibration instruction: it is left out.
    {Key::k12F6, "bs", ProgramBlankForm::And, -1, 0x3FFF},
    {Key::k12C6, "bs", ProgramBlankForm::And, -1, 0x3FFF},
    {Key::EPROM, "bs", ProgramBlankForm::And, 0, 0x3FFF},
    {Key::FLASH0, "bs", ProgramBlankForm::And, 0, 0x3FFF},
    {Key::FLASH1, "bs", ProgramBlankForm::And, 0, 0x3FFF},
    {Key::FLASH2, "bs", ProgramBlankForm::And, 0, 0x3FFF},
    {Key::FLASH4, "bs", ProgramBlankForm::And, 0, 0x3FFF},
    {Key::FLASH4_9, "bs", ProgramBlankForm::And, 0, 0x3FFF},
    {Key::FLASH8, "bs", ProgramBlankForm::And, 0, 0x3FFF},
    {Key::BRD877, "b8", ProgramBlankForm::And, 0, 0x3FFF},
    // The parity memory reads its check bits as well: 16 bits a word.
    {Key::EPROM2, "bS", ProgramBlankForm::And, 0, 0xFFFF},
    {Key::k18F_00, "Xbs", ProgramBlankForm::Pic18And, 0, 0xFFFF},
}};

enum class EepromBlankForm {
    Words14, // two bytes a location, released 16 bytes at a time
    Pic18,   // one byte a location, in one go
};

struct EepromBlankRow {
    Key key;
    std::string_view letters;
    EepromBlankForm form;
};

inline constexpr std::array<EepromBlankRow, 8> kEepromBlankRows{{
    {Key::k12F6, "rsd", EepromBlankForm::Words14},
    {Key::FLASH0, "rsd", EepromBlankForm::Words14},
    {Key::FLASH1, "rsd", EepromBlankForm::Words14},
    {Key::FLASH4, "rsd", EepromBlankForm::Words14},
    {Key::FLASH4_9, "rsd", EepromBlankForm::Words14},
    {Key::FLASH8, "rsd", EepromBlankForm::Words14},
    {Key::BRD877, "r8d", EepromBlankForm::Words14},
    {Key::k18F_00, "Xrsd", EepromBlankForm::Pic18},
}};

enum class ConfigBlankForm {
    Word12,  // the configuration word and the end mark
    Block8,  // eight words of configuration memory, acknowledged before the reply
    Block16, // sixteen words, acknowledged 16 bytes at a time
    Pic18,   // the ID bytes, then the configuration bytes
};

struct ConfigBlankRow {
    Key key;
    std::string_view letters;
    ConfigBlankForm form;
};

inline constexpr std::array<ConfigBlankRow, 16> kConfigBlankRows{{
    {Key::k5X18, "rps", ConfigBlankForm::Word12},
    {Key::k5X28, "rpl", ConfigBlankForm::Word12},
    {Key::k10F2, "rsc", ConfigBlankForm::Word12},
    {Key::k12C5, "rsc", ConfigBlankForm::Word12},
    {Key::k12F6, "rsc", ConfigBlankForm::Block8},
    {Key::k12C6, "rsc", ConfigBlankForm::Block8},
    {Key::EPROM, "rsc", ConfigBlankForm::Block8},
    {Key::EPROM2, "rSc", ConfigBlankForm::Block8},
    {Key::FLASH0, "rsc", ConfigBlankForm::Block8},
    {Key::FLASH1, "rsc", ConfigBlankForm::Block8},
    {Key::FLASH2, "rsc", ConfigBlankForm::Block8},
    {Key::FLASH4, "rsc", ConfigBlankForm::Block8},
    {Key::FLASH8, "rsc", ConfigBlankForm::Block8},
    {Key::BRD877, "r8c", ConfigBlankForm::Block8},
    {Key::FLASH4_9, "rsc", ConfigBlankForm::Block16},
    {Key::k18F_00, "Xrsp", ConfigBlankForm::Pic18},
}};

// The row of key in rows, or nullptr.
template <typename Row> const Row* rowOf(std::span<const Row> rows, Key key) {
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.key == key; });
    return row == rows.end() ? nullptr : &*row;
}

} // namespace corvex::link
