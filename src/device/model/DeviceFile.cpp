#include "device/model/DeviceFile.h"

#include "platform/FileIo.h"
#include "platform/TextDecoding.h"

#include <filesystem>

namespace corvex {

DeviceFileText readDeviceFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (ec || !fs::exists(status))
        return {DeviceFileText::Status::Missing, {}};
    // Only a plain file: a pipe or a device could block the read or never end.
    if (!fs::is_regular_file(status))
        return {DeviceFileText::Status::Unreadable, {}};
    if (fs::file_size(path, ec) > MaxDeviceFileBytes || ec)
        return {ec ? DeviceFileText::Status::Unreadable : DeviceFileText::Status::TooLarge, {}};
    auto contents = platform::readFile(path);
    switch (contents.status) {
    case platform::FileContents::Status::Missing:
        return {DeviceFileText::Status::Missing, {}};
    case platform::FileContents::Status::Unreadable:
        return {DeviceFileText::Status::Unreadable, {}};
    case platform::FileContents::Status::Read:
        break;
    }
    if (contents.bytes.size() > MaxDeviceFileBytes)
        return {DeviceFileText::Status::TooLarge, {}};
    return {DeviceFileText::Status::Read, platform::decodeTextFile(contents.bytes)};
}

} // namespace corvex
