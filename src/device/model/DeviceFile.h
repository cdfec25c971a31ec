#pragma once
// Reading device6.ini (or a file in its grammar) as stored, within a size no real device list
// comes near, so that a wrong or endless file cannot exhaust memory.

#include <cstddef>
#include <string>

namespace corvex {

inline constexpr std::size_t MaxDeviceFileBytes = 16 * 1024 * 1024;

struct DeviceFileBytes {
    enum class Status { Read, Missing, Unreadable, TooLarge };
    Status status = Status::Missing;
    std::string bytes; // as stored: CP932 or UTF-8 (platform::decodeTextFile reads either)
};

DeviceFileBytes readDeviceFile(const std::string& path);

} // namespace corvex
