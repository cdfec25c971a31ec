#include "device/model/DeviceListRead.h"

#include "device/model/DeviceFileTexts.h"
#include "device/model/DeviceSectionRead.h"
#include "device/model/DeviceValueMapping.h"
#include "device/model/IniItems.h"

#include <map>

namespace corvex {

namespace texts = devicefile;

namespace {

// What a selection of the section whose name line reader has just read would say: nothing when
// it reads, or its fault. The reader is a copy: the list goes on from the name line.
std::optional<DeviceFileError> sectionFault(IniItemReader reader, int beginLine,
                                            int commentOverflowLine) {
    FoundSection found;
    found.beginLine = beginLine;
    auto section = readSection(reader, std::move(found));
    if (!section)
        return section.error;
    if (commentOverflowLine > 0)
        return DeviceFileError{texts::tooManyComments(MaxCmtRows), commentOverflowLine};
    auto described = describeDevice(std::move(*section.value), false);
    if (!described)
        return described.error;
    return std::nullopt;
}

} // namespace

DeviceListRead readDeviceList(std::string_view text) {
    DeviceListRead read;
    IniItemReader reader(text);
    auto fail = [&](std::string reason, int line) {
        read.error = DeviceFileError{std::move(reason), line};
        return std::move(read);
    };
    std::size_t comments = 0;
    int commentOverflowLine = 0; // the first "CMT" row beyond the comment table
    std::map<std::string, std::optional<DeviceFileError>> faults; // of each name's first section
    while (!reader.atEnd()) {
        const int line = reader.line();
        auto row = readRow(reader);
        if (!row)
            return fail(texts::tooManyWords(), line);
        const std::string& key = row->word(0);
        if (key == "VERSION") {
            read.version = row->word(1) + row->word(2) + row->word(3) + row->word(4);
        } else if (key == "CMT") {
            if (++comments == MaxCmtRows + 1)
                commentOverflowLine = row->line;
        } else if (key == "#BEGIN") {
            if (reader.atEnd()) {
                read.skipped.push_back({key, {texts::nameMissing(), row->line}});
                break;
            }
            const int nameLine = reader.line();
            auto name = readRow(reader);
            if (!name)
                return fail(texts::tooManyWords(), nameLine);
            const std::string& device = name->word(0);
            if (!device.starts_with("PIC") && !device.starts_with("QX-"))
                continue;
            auto judged = faults.find(device);
            if (judged == faults.end())
                judged =
                    faults.emplace(device, sectionFault(reader, row->line, commentOverflowLine))
                        .first;
            if (judged->second) {
                read.skipped.push_back({device, *judged->second});
                continue;
            }
            if (read.names.size() == MaxDevices)
                return fail(texts::tooManyDevices(MaxDevices), nameLine);
            read.names.push_back(device);
        }
    }
    return read;
}

} // namespace corvex
