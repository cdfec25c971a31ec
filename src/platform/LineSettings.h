#pragma once
// The line settings of a serial port as the port control takes them: a text such as
// "57600,n,8,1" (speed, parity letter, data bits, stop bits).

#include <optional>
#include <string_view>

namespace corvex::platform {

enum class Parity { None, Even, Odd, Mark, Space };
enum class StopBits { One, OneAndHalf, Two };

struct LineSettings {
    int speed = 9600;
    Parity parity = Parity::None;
    int dataBits = 8;
    StopBits stopBits = StopBits::One;

    bool operator==(const LineSettings&) const = default;
};

// The port control's settings before anyone sets them.
inline constexpr std::string_view DefaultLineSettingsText = "9600,n,8,1";

// Reads "speed,parity,data,stop": speed a positive whole number of bit/s, parity one of
// n e o m s (either case), data bits 5 to 8, stop bits 1, 1.5 (only with 5 data bits, as
// the UART allows) or 2. Blanks around a field are allowed. Anything else is nullopt.
// Whether the device can run at the speed is for the port to say when it applies it.
std::optional<LineSettings> parseLineSettings(std::string_view text);

} // namespace corvex::platform
