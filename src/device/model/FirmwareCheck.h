#pragma once
// The check of the board's firmware version against the version a device needs (FIRM), made
// at each device selection: it only informs.

#include <optional>
#include <string>
#include <string_view>

namespace corvex {

// The board's version in its identity reply: the decimal number at the start of up to six
// characters from the 13th on ("QX-BRD877A  V6.76" gives 6.76), as a single-precision number;
// 0 when they do not begin with a number (an empty reply included).
float replyFirmwareVersion(std::string_view Firm_Reply);

// value in the format "#.00": two decimals, no zero before the point (6.5 "6.50", 0.5 ".50").
std::string formatHashDot00(float value);

// The status message of the check: the device comment when the board's version is at least
// FIRM, else the red note of the version the device needs ("red" marks it red).
std::string firmwareCheckMessage(float boardVersion, float FIRM, std::string_view COMMENT);

} // namespace corvex
