#include "device/model/DeviceListRead.h"

#include "device/model/DeviceFileTexts.h"
#include "device/model/DeviceValueMapping.h"

#include <algorithm>
#include <map>

namespace corvex {

namespace texts = devicefile;

DeviceListRead listDevices(const DeviceFileIndex& file) {
    DeviceListRead read;
    std::map<std::string, std::optional<DeviceFileError>> faults; // of each name's first section
    for (const DeviceFileIndex::Section& section : file.sections()) {
        const std::string& device = section.name;
        if (!device.starts_with("PIC") && !device.starts_with("QX-"))
            continue;
        auto judged = faults.find(device);
        if (judged == faults.end())
            judged = faults.emplace(device, sectionFault(file, section)).first;
        if (judged->second) {
            read.skipped.push_back({device, *judged->second});
            continue;
        }
        if (read.names.size() == MaxDevices) {
            read.version = section.version;
            read.error = DeviceFileError{texts::tooManyDevices(MaxDevices), section.nameLine};
            return read;
        }
        read.names.push_back(device);
    }
    read.version = file.version();
    if (const auto& stop = file.stop()) {
        if (stop->kind == DeviceFileIndex::Stop::Kind::NameMissing)
            read.skipped.push_back({"#BEGIN", stop->error});
        else
            read.error = stop->error;
    }
    return read;
}

std::span<const std::string> listedDevices(const std::vector<std::string>& names) {
    return std::span(names).first(std::min(names.size(), ListedDevices));
}

DeviceListRead readDeviceList(std::string_view text) {
    return listDevices(DeviceFileIndex(std::string(text)));
}

} // namespace corvex
