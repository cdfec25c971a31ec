#include "core/ops/ExtendedWindowButtons.h"

#include "app/App.h"
#include "core/ops/OperationRun.h"
#include "device/model/DeviceTable.h"
#include "device/model/PgmTypeTraits.h"
#include "ui/windows/frmExtend_Program.h"

namespace corvex {

void enableExtendedButtons(App& app) {
    auto& window = app.frmExtend_Program();
    const bool free = OperationRun::isFree(app);
    window.Cmd_Chip_Erace.Enabled = free;
    const DeviceRow* row = deviceRowOf(app.device.Device_Name);
    const bool areas = !(row && row->has(DeviceTrait::NoAreaButtons));
    const bool pic18 = pgmtype::isPic18(app.device.values.PGM_TYPE);
    const bool eeprom = app.device.values.EEPROM_BYTE != 0;
    for (forms::CommandButton* button : window.areaButtons()) {
        const bool eepromButton = button->Container() == &window.Frame1[1];
        button->Enabled = free && areas && (!pic18 || !eepromButton || eeprom);
    }
}

} // namespace corvex
