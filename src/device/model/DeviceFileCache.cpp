#include "device/model/DeviceFileCache.h"

#include "platform/TextDecoding.h"

namespace corvex {

DeviceFileCache::Read DeviceFileCache::read(const std::string& path) {
    DeviceFileBytes file = readDeviceFile(path);
    if (file.status != DeviceFileBytes::Status::Read)
        return {file.status, nullptr};
    if (!index_ || file.bytes != bytes_) {
        index_ = std::make_shared<const DeviceFileIndex>(platform::decodeTextFile(file.bytes));
        bytes_ = std::move(file.bytes);
    }
    return {DeviceFileBytes::Status::Read, index_};
}

} // namespace corvex
