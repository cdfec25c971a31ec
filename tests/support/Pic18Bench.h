#pragma once
// A PIC18 chip of the emulator in the board's socket and that device chosen in the program's
// device list as the user chooses it (device6.ini of the data folder), with a work folder for
// the views and the operation log, the port open.

#include "device/ops/DeviceListLoad.h"
#include "platform/FileIo.h"
#include "sim/ChipCatalog.h"
#include "support/BoardBench.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace corvex::test {

// Made before the board bench, which takes its path.
struct DocumentsFolder {
    TempDir documents;
};

class Pic18Bench : private DocumentsFolder, public BoardBench {
public:
    explicit Pic18Bench(const std::string& name, std::optional<sim::ChipModel> socket = {})
        : BoardBench(withChip(name, std::move(socket)), folders(documents.path())) {
        platform::makeFolders(documents.file("TAVLIN4_TEMP"), 0755);
        App& a = app();
        Mod_HFGrid::Device_List_Load(a, a.frmMain().workFolder());
        const auto& list = a.device.Device_List;
        const auto found = std::find(list.begin(), list.end(), name);
        if (found == list.end()) {
            ADD_FAILURE() << name << " is not listed";
            return;
        }
        a.frmMain().Combo_device.ListIndex = static_cast<int>(found - list.begin());
        EXPECT_EQ(a.device.Device_Name, name);
        a.link.MSCom.setPortOpen(true);
        clearTranscript();
    }

    sim::Chip& chip() { return board().chip(); }
    std::string status() { return app().frmMain().LabelCmt.Caption(); }
    std::string workFile(std::string_view name) const {
        return documents.read("TAVLIN4_TEMP/" + std::string(name));
    }
    // The lines of the operation log.
    std::vector<std::string> logLines() const {
        std::vector<std::string> lines;
        std::istringstream log(workFile("LOG_NEW0.txt"));
        for (std::string line; std::getline(log, line);)
            lines.push_back(line);
        return lines;
    }

private:
    static platform::Folders folders(const std::string& documents) {
        platform::Folders folders;
        folders.documents = documents;
        folders.program = CORVEX_DATA;
        return folders;
    }
    // The chip of that name, or what socket puts there instead.
    static sim::BoardConfig withChip(const std::string& name,
                                     std::optional<sim::ChipModel> socket) {
        sim::BoardConfig config;
        if (socket)
            config.chip = std::move(*socket);
        else if (const auto found = sim::findChipModel(name))
            config.chip = *found;
        else
            ADD_FAILURE() << name << " is not a chip of the emulator";
        return config;
    }
};

// Puts fault on the board the first time the program lets the window work while the status
// line begins with when (a fault for a later exchange of a run whose first one has the same
// letters).
inline void injectWhenShown(Pic18Bench& bench, std::string when, sim::Fault fault) {
    bench.host().duringDoEvents = [&bench, when = std::move(when), fault, done = false]() mutable {
        if (!done && bench.status().starts_with(when)) {
            bench.board().inject(fault);
            done = true;
        }
    };
}

// An image in the PC buffers: 300 program words, two EEPROM bytes, the ID "12345678" and
// configuration word 2 with PWRT on and BOR off.
inline void fillPic18Image(App& app) {
    auto& buffers = app.buffers;
    for (std::size_t w = 0; w < 300; ++w) {
        buffers.PGM_Buffer[2 * w] = static_cast<std::uint8_t>(w >> 4);
        buffers.PGM_Buffer[2 * w + 1] = static_cast<std::uint8_t>(w * 7);
    }
    buffers.EE_Buffer[0] = 0x11;
    buffers.EE_Buffer[5] = 0x12;
    for (std::size_t k = 0; k < 8; ++k)
        buffers.ID_Buffer[k] = static_cast<std::uint8_t>(k + 1);
    app.device.values.config.CFG_Value[2] = 0x1E0E;
}

} // namespace corvex::test
