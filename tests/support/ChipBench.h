#pragma once
// A board with a chip in its socket and that device selected in the program as device6.ini
// describes it, the port open: the bench of the board-resident procedures. A bench may cut the
// chip and the device down to a few program words, so that whole exchanges fit on a page.

#include "device/ops/DeviceInfoRead.h"
#include "link/wire/WireSend.h"
#include "support/BoardBench.h"
#include "support/ListedDevice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace corvex::test {

class ChipBench : public BoardBench {
public:
    explicit ChipBench(const std::string& name, std::uint32_t programWords = 0)
        : BoardBench(withChip(name, programWords)) {
        App& a = app();
        showListedDevice(a.frmMain().Combo_device, name);
        auto described = readDeviceFromFile(a.device.file,
                                            std::string(CORVEX_DATA) + "/device6.ini", name, false);
        if (!described)
            ADD_FAILURE() << name << ": " << described.error.reason;
        else
            a.device.values = described.value->values;
        if (programWords > 0)
            a.device.values.PGM_SIZE_WORD = static_cast<std::int32_t>(programWords);
        a.device.Device_Name = name;
        a.link.MSCom.setPortOpen(true);
    }

    sim::Chip& chip() { return board().chip(); }
    std::string status() { return app().frmMain().LabelCmt.Caption(); }
    // The mode letter of the selected device.
    std::string mode() { return std::string(1, link::modeLetter(app().device.values.POWER_MODE)); }

private:
    static sim::BoardConfig withChip(const std::string& name, std::uint32_t programWords) {
        sim::BoardConfig config;
        if (const auto model = sim::findChipModel(name))
            config.chip = *model;
        else
            ADD_FAILURE() << name << " is not a chip of the emulator";
        if (programWords > 0)
            config.chip.programWords = programWords;
        return config;
    }
};

// A device name as a test name ("QX-BRD877": "QXBRD877").
inline std::string testNameOf(std::string device) {
    std::erase(device, '-');
    return device;
}

} // namespace corvex::test
