#pragma once
// The chip erase of the 14-bit flash modules that erase by areas: the protection release, program
// memory, data EEPROM, each announced and, when it fails, named.

#include "families/midrange14/Profile.h"

#include <array>

namespace corvex::families::midrange14 {

inline constexpr std::array<ChipEraseStep, 3> kProtectionProgramEeprom{{
    {EraseStepRole::Protection,
     "イレース..........プロテクト解除中（コンフィグワードイレース）..........",
     "プロテクト解除（コンフィグワードイレース）"},
    {EraseStepRole::Program, "イレース..........ＦＬＡＳＨプログラムメモリーのイレース中..........",
     "ＦＬＡＳＨプログラムメモリーのイレース"},
    {EraseStepRole::Eeprom, "イレース..........ＥＥＰＲＯＭデータメモリーのイレース中..........",
     "ＥＥＰＲＯＭデータメモリーのイレース"},
}};

} // namespace corvex::families::midrange14
