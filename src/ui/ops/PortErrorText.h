#pragma once
// Why a serial port did not open, in words a user can act on.

#include "platform/Transport.h"

#include <string>

namespace corvex::ui {

// The reason for error on the device at path (empty when no device stands behind the
// number), with what to do about it; empty for PortError::None.
std::string portErrorReason(platform::PortError error, const std::string& path);

} // namespace corvex::ui
