#pragma once
// A main window with the device list of fixtures/device/panel.ini, for the tests of the device
// panel's handlers.

#include "app/App.h"
#include "core/ops/ViewClear.h"
#include "device/ops/ConfigGrid.h"
#include "device/ops/DeviceInfoRead.h"
#include "platform/FileIo.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace corvex::test {

class PanelTest : public ::testing::Test {
protected:
    PanelTest() {
        program.write("device6.ini",
                      platform::readFile(std::string(CORVEX_FIXTURES) + "/device/panel.ini").bytes);
        for (const char* name : {"PIC16F684", "PIC12C508", "PIC18F2550"})
            window.Combo_device.AddItem(name);
        window.Show();
    }

    // The device list shows name, its description is read and the grids show its words.
    void select(const std::string& name) {
        window.Combo_device.ListIndex = window.Combo_device.find(name);
        if (app.device.Device_Name != name) {
            app.device.Device_Name = name;
            Module1::PGM_View_Clear(app);
            Mod_HFGrid::Device_Info_Read(app);
        }
        Mod_HFGrid::HFGrid_Refresh(app);
        ASSERT_EQ(app.device.Device_Name, name);
    }

    // The status line as the user reads it.
    std::string status() { return window.LabelCmt.Caption(); }

    TempDir program;
    TestApp t{platform::Folders{"", program.path(), ""}};
    App& app = t.app;
    ui::frmMain& window = app.frmMain();
};

} // namespace corvex::test
