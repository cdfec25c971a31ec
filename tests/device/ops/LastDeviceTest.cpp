// The last device put back at start-up, by name where the list still holds it.

#include "device/ops/LastDevice.h"

#include "app/App.h"
#include "device/ops/DeviceListLoad.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

class LastDevice : public ::testing::Test {
protected:
    LastDevice() { Mod_HFGrid::Device_List_Load(app, work.path() + "/"); }
    int position(const std::string& name) { return app.frmMain().Combo_device.find(name); }

    test::TempDir work;
    test::TestApp t{platform::Folders{"", CORVEX_DATA, ""}};
    App& app = t.app;
};

} // namespace

TEST_F(LastDevice, ByNameWhereverTheListMovedIt) {
    t.settings->write("deviceName", "PIC16F84A");
    t.settings->write("deviceNew", std::to_string(position("PIC16F877A")));
    restoreLastDevice(app);
    EXPECT_EQ(app.device.Device_Name, "PIC16F84A");
}

TEST_F(LastDevice, ByPositionWithoutAListedName) {
    t.settings->write("deviceNew", std::to_string(position("PIC16F877A")));
    restoreLastDevice(app);
    EXPECT_EQ(app.device.Device_Name, "PIC16F877A"); // a settings file of the original
    t.settings->write("deviceName", "PIC99X99");
    t.settings->write("deviceNew", std::to_string(position("PIC18F4550")));
    restoreLastDevice(app);
    EXPECT_EQ(app.device.Device_Name, "PIC18F4550");
    t.settings->write("deviceName", "");
    t.settings->write("deviceNew", "5000");
    restoreLastDevice(app);
    EXPECT_EQ(app.device.Device_Name, "PIC18F4550"); // nothing there: nothing selected
}
