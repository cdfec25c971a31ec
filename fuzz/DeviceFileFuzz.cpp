// Feeds arbitrary bytes to the device6.ini reader: the start-up read, the selection read of
// the listed names and of a fixed name, and the word rebuild of every found grid. Besides the
// sanitizers it checks what the reader promises about a description it accepts.

#include "device/model/ConfigRows.h"
#include "device/model/DeviceListRead.h"
#include "device/model/DeviceValueMapping.h"
#include "device/model/PgmTypeTraits.h"
#include "platform/TextDecoding.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace corvex;

void require(bool condition) {
    if (!condition)
        __builtin_trap();
}

void check(const DeviceFileResult<DeviceDescription>& result) {
    if (!result) {
        require(!result.error.reason.empty());
        return;
    }
    const DeviceDescription& d = *result.value;
    const DeviceValues& v = d.values;
    require(v.PGM_SIZE_WORD >= 1 && v.PGM_SIZE_WORD <= MaxProgramWords);
    require(v.EEPROM_BYTE >= 0 && v.EEPROM_BYTE <= MaxEepromBytes);
    require(pgmtype::keyOf(v.PGM_TYPE) != pgmtype::Key::Unlisted);
    require(v.POWER_MODE.empty() || v.POWER_MODE == "VPP" || v.POWER_MODE == "VDD");
    require(d.Device_Section.rows.size() <= DeviceSectionTable::MaxRows);
    require(d.CMT_Table.size() <= MaxCmtRows);
    for (int n = 1; n <= ConfigWordCount; ++n) {
        require(d.Grid_Options[n].size() <= MaxGridOptions);
        std::vector<GridChoice> grid;
        for (const std::string& option : d.Grid_Options[n])
            grid.push_back({option, d.Device_Section.word(grid.size(), 2)});
        Mod_HFGrid::CFG_Word_Rebuild(v.config, n, d.Device_Section, grid);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text =
        platform::decodeTextFile(std::string_view(reinterpret_cast<const char*>(data), size));
    const DeviceListRead list = readDeviceList(text);
    require(list.names.size() <= MaxDevices);
    for (std::size_t i = 0; i < list.names.size() && i < 4; ++i) {
        // A listed device is one a selection can take.
        const auto listed = readDeviceDescription(text, list.names[i], i % 2 == 1);
        require(listed.value.has_value());
        check(listed);
    }
    check(readDeviceDescription(text, "PIC1", false));
    return 0;
}
