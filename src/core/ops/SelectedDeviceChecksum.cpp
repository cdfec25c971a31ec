#include "core/ops/SelectedDeviceChecksum.h"

#include "app/App.h"

namespace corvex::Mod_MCU {

std::string CheckSUM_Calc(App& app) {
    return CheckSUM_Calc(app.buffers.PGM_Buffer, app.device.values.PGM_SIZE_WORD);
}

WordCount PGM_Size_Split(App& app) {
    return PGM_Size_Split(app.device.values.PGM_SIZE_WORD);
}

} // namespace corvex::Mod_MCU
