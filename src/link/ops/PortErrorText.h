#pragma once
// Why a serial port did not open or stopped working, in words a user can act on.

#include "platform/Transport.h"

#include <string>

namespace corvex::link {

// The port dialog's reason for error on the device at path (empty when no device stands
// behind the number), with what to do about it; empty for PortError::None.
std::string portErrorReason(platform::PortError error, const std::string& path);

// The same reason in one line for the status line, naming COM comNo and its path:
// "COM1（/dev/null）：シリアルポートではありません。"; empty for PortError::None.
std::string portErrorLine(platform::PortError error, int comNo, const std::string& path);

} // namespace corvex::link
