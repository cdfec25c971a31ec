#pragma once
// The information box beside the 12-bit OSCCAL word on the device panel.

namespace corvex {
class App;
}

namespace corvex::core12 {

// Text_OSCCAL_Info: what the word typed in Text_OSCCAL_Data means.
void OSCCAL_Info_Show(App& app);

} // namespace corvex::core12
