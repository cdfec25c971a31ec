#include "device/model/DeviceFile.h"

#include "platform/FileIo.h"

#include <filesystem>

namespace corvex {

DeviceFileBytes readDeviceFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (ec || !fs::exists(status))
        return {DeviceFileBytes::Status::Missing, {}};
    // Only a plain file: a pipe or a device could block the read or never end.
    if (!fs::is_regular_file(status))
        return {DeviceFileBytes::Status::Unreadable, {}};
    if (fs::file_size(path, ec) > MaxDeviceFileBytes || ec)
        return {ec ? DeviceFileBytes::Status::Unreadable : DeviceFileBytes::Status::TooLarge, {}};
    auto contents = platform::readFile(path);
    switch (contents.status) {
    case platform::FileContents::Status::Missing:
        return {DeviceFileBytes::Status::Missing, {}};
    case platform::FileContents::Status::Unreadable:
        return {DeviceFileBytes::Status::Unreadable, {}};
    case platform::FileContents::Status::Read:
        break;
    }
    if (contents.bytes.size() > MaxDeviceFileBytes)
        return {DeviceFileBytes::Status::TooLarge, {}};
    return {DeviceFileBytes::Status::Read, std::move(contents.bytes)};
}

} // namespace corvex
