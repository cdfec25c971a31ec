#pragma once
// The real stand-ins of the platform, for main(): the system clock, the settings file, serial
// ports by COM number, real programs and the user's folders.

#include "app/App.h"

namespace corvex {

Platform makeSystemPlatform();

} // namespace corvex
