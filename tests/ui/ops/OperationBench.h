#pragma once
// The program as the user has it for an operation command: a board with a chip in its socket,
// the device list of the shipped device6.ini, the device chosen in Combo_device, and a work
// folder for the operation log.

#include "device/ops/DeviceListLoad.h"
#include "platform/FileIo.h"
#include "support/BoardBench.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace corvex::test {

class OperationBench {
public:
    explicit OperationBench(const std::string& device) {
        platform::makeFolders(documents_.file("TAVLIN4_TEMP"), 0755);
        sim::BoardConfig config;
        if (const auto model = sim::findChipModel(device))
            config.chip = *model;
        else
            ADD_FAILURE() << device << " is not a chip of the emulator";
        bench_ = std::make_unique<BoardBench>(std::move(config),
                                              platform::Folders{.documents = documents_.path(),
                                                                .program = CORVEX_DATA,
                                                                .runtime = {}});
        App& a = app();
        Mod_HFGrid::Device_List_Load(a, a.frmMain().workFolder());
        if (!choose(device))
            return;
        a.frmMain().Show();
        host().boxes.clear();
    }

    // Chooses device in Combo_device as the user does; false when it is not listed.
    bool choose(const std::string& device) {
        App& a = app();
        const auto& list = a.device.Device_List;
        const auto found = std::find(list.begin(), list.end(), device);
        if (found == list.end()) {
            ADD_FAILURE() << device << " is not listed";
            return false;
        }
        a.frmMain().Combo_device.ListIndex = static_cast<int>(found - list.begin());
        EXPECT_EQ(a.device.Device_Name, device);
        return true;
    }

    App& app() { return bench_->app(); }
    BoardBench& bench() { return *bench_; }
    forms::TestHost& host() { return bench_->host(); }
    sim::Chip& chip() { return bench_->board().chip(); }
    std::string status() { return app().frmMain().LabelCmt.Caption(); }
    std::string log() const { return documents_.read("TAVLIN4_TEMP/LOG_NEW0.txt"); }

private:
    TempDir documents_;
    std::unique_ptr<BoardBench> bench_;
};

} // namespace corvex::test
