#include "device/model/DeviceListRead.h"

#include "device/model/DeviceFileTexts.h"
#include "device/model/IniItems.h"

namespace corvex {

namespace texts = devicefile;

DeviceListRead readDeviceList(std::string_view text) {
    DeviceListRead read;
    IniItemReader reader(text);
    auto fail = [&](std::string reason, int line) {
        read.error = DeviceFileError{std::move(reason), line};
        return std::move(read);
    };
    while (!reader.atEnd()) {
        const int line = reader.line();
        auto row = readRow(reader);
        if (!row)
            return fail(texts::tooManyWords(), line);
        const std::string& key = row->word(0);
        if (key == "VERSION") {
            read.version = row->word(1) + row->word(2) + row->word(3) + row->word(4);
        } else if (key == "#BEGIN") {
            if (reader.atEnd())
                return fail(texts::nameMissing(), row->line);
            const int nameLine = reader.line();
            auto name = readRow(reader);
            if (!name)
                return fail(texts::tooManyWords(), nameLine);
            const std::string& device = name->word(0);
            if (device.starts_with("PIC") || device.starts_with("QX-")) {
                if (read.names.size() == MaxDevices)
                    return fail(texts::tooManyDevices(MaxDevices), nameLine);
                read.names.push_back(device);
            }
        }
    }
    return read;
}

} // namespace corvex
