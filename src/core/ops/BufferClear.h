#pragma once
// The six buffer fills of Module1 on the App's buffers, for the selected device. None of them
// redraws a view: the caller does.

#include "app/App.h"

namespace corvex::Module1 {

// Program memory, EEPROM and the configuration space (PIC18: the configuration words) with
// the erased value of the family.
void PGM_BufferClear(App& app);
void EE_BufferClear(App& app);
void CFG_BufferClear(App& app);

// The same areas with zero.
void PGM_Buffer_0(App& app);
void EE_Buffer_0(App& app);
void CFG_Buffer_0(App& app);

} // namespace corvex::Module1
