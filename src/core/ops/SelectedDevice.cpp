#include "core/ops/SelectedDevice.h"

namespace corvex {

BufferDevice bufferDevice(App& app) {
    BufferDevice d = bufferDevice(app.device.values, app.device.Device_Name);
    d.ListName = app.frmMain().Combo_device.Text();
    return d;
}

BufferDevice bufferDevice(const DeviceValues& v, const std::string& name) {
    BufferDevice d;
    d.PGM_TYPE = v.PGM_TYPE;
    d.Device_Name = name;
    d.ListName = name;
    d.PGM_SIZE_WORD = v.PGM_SIZE_WORD;
    d.EEPROM_BYTE = v.EEPROM_BYTE;
    d.WRITE_BUFFER_SIZE_BYTE = v.WRITE_BUFFER_SIZE_BYTE;
    return d;
}

ConfigWordsView configWords(App& app) {
    ConfigWords& c = app.device.values.config;
    return {c.CFG_Value, c.CFG_Default, c.CFG_Mask, c.CFG_Option};
}

} // namespace corvex
