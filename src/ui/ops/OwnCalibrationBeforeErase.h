#pragma once
// The calibration word (RETLW k in the last program word) and the band-gap bits of a "12F6"
// chip, read into Calib_Word_Hi/Lo and BG_Bits, just before an erase takes them: kept in the
// work folder while intact; when erased and the chip's own values are to be written back,
// replaced by the values the user accepts.

#include "core/model/KeptCalibration.h"
#include "core/model/RunState.h"

#include <string_view>

namespace corvex {
class App;
}

namespace corvex::ui {

// The calibration word and band-gap bits of kept as the kept file and the messages name them.
CalibrationValues ownCalibrationValues(const KeptAcrossErase& kept);

// operation: what stops, "プログラミング" or "消去". False when it stops; the status line
// says why.
bool ownCalibrationBeforeErase(App& app, std::string_view operation);

} // namespace corvex::ui
