#pragma once
// The buffer checksum and the word count of the selected device: the arithmetic of
// BufferChecksum.h applied to the App's program buffer and device values.

#include "core/model/BufferChecksum.h"

namespace corvex {
class App;
}

namespace corvex::Mod_MCU {

// The checksum of the program buffer over the selected device's program memory, for
// LblCheckSUM.
std::string CheckSUM_Calc(App& app);
// The word count of the selected device's program memory.
WordCount PGM_Size_Split(App& app);

} // namespace corvex::Mod_MCU
