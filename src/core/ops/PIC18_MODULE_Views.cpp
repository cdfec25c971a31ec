#include "core/ops/PIC18_MODULE_Views.h"

#include "core/ops/BufferViews.h"

namespace corvex::PIC18_MODULE {

// The PIC18 EEPROM view is the one-byte layout of the core's view.
void EEPROM_Display(App& app) {
    Module1::EEPROM_Display_Adr(app);
}

} // namespace corvex::PIC18_MODULE
