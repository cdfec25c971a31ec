#pragma once
// The command letters of the board-resident reads and writes, per algorithm key: what follows
// the mode letter. An empty text: the key has no such exchange (the mode letter alone goes
// out). The PIC18 configuration reads name their letters in their rows.

#include "device/model/PgmTypeTraits.h"

#include <array>
#include <string_view>

namespace corvex::link {

struct BoardLetters {
    pgmtype::Key key = pgmtype::Key::Unlisted;
    std::string_view readProgram, readEeprom, readConfig;
    std::string_view writeEeprom, writeConfig;
    // Program memory ("FLASH0" parts of some names take other letters, see ProgramWriteRows.h).
    std::string_view writeProgram;
};

inline constexpr std::array<BoardLetters, 16> kBoardLetters{{
    {pgmtype::Key::k10F2, "rsp", "", "rsc", "", "wec", ""},
    {pgmtype::Key::k5X18, "rps", "", "rps", "", "wps", "wps"},
    {pgmtype::Key::k5X28, "rpl", "", "rpl", "", "wpl", "wpl"},
    {pgmtype::Key::k12C5, "rsp", "", "rsc", "", "wsc", "wsp"},
    {pgmtype::Key::k12C6, "rsp", "", "rsc", "", "wsc", "wsp"},
    {pgmtype::Key::k12F6, "rsp", "rsd", "rsc", "wed", "wec", "wee"},
    {pgmtype::Key::EPROM, "rsp", "", "rsc", "", "wsc", "wsp"},
    {pgmtype::Key::EPROM2, "rSp", "", "rSc", "", "wSc", "wSp"},
    {pgmtype::Key::FLASH0, "rsp", "rsd", "rsc", "wed", "wec", "wef"},
    {pgmtype::Key::FLASH1, "rsp", "rsd", "rsc", "wed", "wec", "we8"},
    {pgmtype::Key::FLASH2, "rsp", "", "rsc", "", "wEc", "wEe"},
    {pgmtype::Key::FLASH4, "rsp", "rsd", "rsc", "wId", "wFc", "wHe"},
    {pgmtype::Key::FLASH4_9, "rsp", "rsd", "rsc", "wId", "wJc", "wHe"},
    {pgmtype::Key::FLASH8, "rsp", "rsd", "rsc", "wed", "wFc", "wGe"},
    {pgmtype::Key::BRD877, "r8p", "r8d", "r8c", "w8d", "w8c", "w84"},
    {pgmtype::Key::k18F_00, "Xrsp", "Xrsd", "", "Xwed", "Xwec", "Xwep"},
}};

// The row of key; a row of empty texts for a key the board does not serve.
constexpr BoardLetters lettersOf(pgmtype::Key key) {
    for (const BoardLetters& row : kBoardLetters)
        if (row.key == key)
            return row;
    return {};
}

} // namespace corvex::link
