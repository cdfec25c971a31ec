#pragma once
// The first step of every operation on the chip: a device must be chosen.

#include <string>

namespace corvex {
class App;
}

namespace corvex::Module1 {

// "OK" when a device is chosen. Otherwise "NG", after telling the user on the status line and
// in a message box and putting the focus on the device list.
std::string Device_Select_Check(App& app);

} // namespace corvex::Module1
