#pragma once
// device6.ini as the program last read it, cut once (DeviceFileIndex.h). Every read looks at
// the file on disk again, so that a file the user edits while the program runs is taken as it
// stands at the next device selection; only bytes that differ from the last read are decoded
// and cut anew. The App keeps one, in its device state.

#include "device/model/DeviceFile.h"
#include "device/model/DeviceFileIndex.h"

#include <memory>
#include <string>

namespace corvex {

class DeviceFileCache {
public:
    struct Read {
        DeviceFileBytes::Status status = DeviceFileBytes::Status::Missing;
        std::shared_ptr<const DeviceFileIndex> index; // set while status is Read
    };

    Read read(const std::string& path);

private:
    std::string bytes_; // the bytes index_ was cut from
    std::shared_ptr<const DeviceFileIndex> index_;
};

} // namespace corvex
