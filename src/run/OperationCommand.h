#pragma once
// The operation commands a run carries out: the four main-window commands, then the seven
// area buttons of the extended window.

#include <cstddef>

namespace corvex::run {

enum class OperationCommand {
    Blank,
    Verify,
    Program,
    Read,
    ChipErase,
    EraseEE,
    ErasePGM,
    ProgramEE,
    ProgramPGM,
    ReadPGM,
    ReadEE,
};
inline constexpr std::size_t kOperationCommands = 11;

} // namespace corvex::run
