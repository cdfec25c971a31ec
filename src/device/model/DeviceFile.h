#pragma once
// Reading device6.ini (or a file in its grammar) as text, within a size no real device list
// comes near, so that a wrong or endless file cannot exhaust memory.

#include <cstddef>
#include <string>

namespace corvex {

inline constexpr std::size_t MaxDeviceFileBytes = 16 * 1024 * 1024;

struct DeviceFileText {
    enum class Status { Read, Missing, Unreadable, TooLarge };
    Status status = Status::Missing;
    std::string text; // UTF-8 (a CP932 file is converted)
};

DeviceFileText readDeviceFile(const std::string& path);

} // namespace corvex
