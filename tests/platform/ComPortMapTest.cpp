#include "platform/ComPortMap.h"
#include "platform/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

using namespace corvex::platform;
namespace fs = std::filesystem;

namespace {

Lookup mapLookup(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
        const auto it = values.find(name);
        if (it == values.end())
            return std::nullopt;
        return it->second;
    };
}

// A fake /dev and /sys in a fresh temporary folder, removed afterwards.
class FakeDeviceTree : public ::testing::Test {
protected:
    void SetUp() override {
        roots_ = DeviceRoots{top_.file("dev"), top_.file("sys")};
        fs::create_directories(roots_.dev);
        fs::create_directories(roots_.sys / "bus" / "platform");
        fs::create_directories(roots_.sys / "bus" / "pnp");
    }

    void node(const std::string& name) { std::ofstream(roots_.dev / name).put('\0'); }
    void byId(const std::string& name, const std::string& target) {
        fs::create_directories(roots_.dev / "serial" / "by-id");
        fs::create_symlink("../../" + target, roots_.dev / "serial" / "by-id" / name);
    }
    // A legacy UART node and the bus the kernel lists it on.
    void uart(const std::string& name, const std::string& bus) {
        node(name);
        const auto device = roots_.sys / "class" / "tty" / name / "device";
        fs::create_directories(device);
        fs::create_directory_symlink(roots_.sys / "bus" / bus, device / "subsystem");
    }
    std::string dev(const std::string& name) const { return (roots_.dev / name).string(); }
    std::string id(const std::string& name) const {
        return (roots_.dev / "serial" / "by-id" / name).string();
    }

    corvex::test::TempDir top_;
    DeviceRoots roots_;
};

TEST_F(FakeDeviceTree, DiscoversByIdFirstThenKernelNamesInNumberOrder) {
    node("ttyUSB10");
    node("ttyUSB2");
    node("ttyUSB0");
    node("ttyACM0");
    node("ttyUSBx");
    node("tty0");
    node("ttyS");
    byId("usb-FTDI_FT232R_B-if00-port0", "ttyUSB2");
    byId("usb-Arduino_Uno_A-if00", "ttyACM0");
    byId("usb-Gone_Device-if00", "ttyUSB7"); // dangling link of an unplugged adapter
    uart("ttyS0", "pnp");
    uart("ttyS1", "platform");
    node("ttyS2"); // no sysfs entry at all

    EXPECT_EQ(
        discoverSerialDevices(roots_),
        (std::vector<std::string>{id("usb-Arduino_Uno_A-if00"), id("usb-FTDI_FT232R_B-if00-port0"),
                                  dev("ttyUSB0"), dev("ttyUSB10"), dev("ttyS0")}));
}

TEST_F(FakeDeviceTree, EmptyOrMissingFoldersGiveNoDevices) {
    EXPECT_TRUE(discoverSerialDevices(roots_).empty());
    EXPECT_TRUE(discoverSerialDevices(DeviceRoots{top_.file("none"), top_.file("none")}).empty());
}

TEST_F(FakeDeviceTree, EnvironmentBeatsSettingsBeatsDiscovery) {
    node("ttyUSB0");
    node("ttyUSB1");
    node("ttyACM0");
    const ComPortMap map(
        mapLookup({{"CORVEX_COM1", "/tmp/pty-board"}, {"CORVEX_COM3", ""}}),
        mapLookup(
            {{"ComDevice1", "/dev/ignored"}, {"ComDevice2", "/dev/ttyUSB9"}, {"ComDevice4", ""}}),
        roots_);

    const auto first = map.resolve(1);
    EXPECT_EQ(first.path, "/tmp/pty-board");
    EXPECT_EQ(first.source, ComSource::Environment);
    EXPECT_EQ(map.resolve(2).path, "/dev/ttyUSB9");
    EXPECT_EQ(map.resolve(2).source, ComSource::Settings);
    // Empty values count as absent: COM3 is the third device present.
    EXPECT_EQ(map.resolve(3).path, dev("ttyACM0"));
    EXPECT_EQ(map.resolve(3).source, ComSource::Discovered);
    EXPECT_EQ(map.resolve(4).path, "");
    EXPECT_EQ(map.resolve(4).source, ComSource::None);
    EXPECT_EQ(map.resolve(0).source, ComSource::None);
    EXPECT_EQ(map.resolve(-1).path, "");
}

TEST_F(FakeDeviceTree, ListShowsEveryNumberWithItsPath) {
    node("ttyUSB0");
    MemorySettingsStore settings;
    settings.write("ComDevice20", "/dev/ttyUSB5");
    const ComPortMap map(mapLookup({}), ComPortMap::settingsKeys(settings), roots_);

    const auto list = map.list();
    ASSERT_EQ(list.size(), static_cast<std::size_t>(MaxComNo));
    for (int i = 0; i < MaxComNo; ++i)
        EXPECT_EQ(list[i].comNo, i + 1);
    EXPECT_EQ(list[0].path, dev("ttyUSB0"));
    EXPECT_EQ(list[0].source, ComSource::Discovered);
    EXPECT_EQ(list[1].source, ComSource::None);
    EXPECT_EQ(list[19].path, "/dev/ttyUSB5");
    EXPECT_EQ(list[19].source, ComSource::Settings);
}

TEST_F(FakeDeviceTree, TheStablePathIsTheByIdNameOfTheDeviceBehindTheNumber) {
    node("ttyUSB0");
    node("ttyUSB1");
    byId("usb-FTDI_FT232R_B-if00-port0", "ttyUSB1");
    uart("ttyS0", "pnp");
    const ComPortMap map(mapLookup({{"CORVEX_COM4", dev("ttyUSB1")}}),
                         mapLookup({{"ComDevice3", dev("ttyUSB1")}}), roots_);
    // COM1 is the by-id name itself, COM2 ttyUSB0 without one.
    EXPECT_EQ(map.stablePath(1), id("usb-FTDI_FT232R_B-if00-port0"));
    EXPECT_EQ(map.stablePath(2), "");
    // A stored kernel name is traced to its by-id name.
    EXPECT_EQ(map.stablePath(3), id("usb-FTDI_FT232R_B-if00-port0"));
    // The environment's choice is never made permanent; nothing is behind COM5.
    EXPECT_EQ(map.stablePath(4), "");
    EXPECT_EQ(map.stablePath(5), "");
}

TEST(ComPortMapEnvironment, ReadsTheProcessEnvironment) {
    const auto environment = ComPortMap::processEnvironment();
    ASSERT_NE(std::getenv("PATH"), nullptr);
    EXPECT_EQ(environment("PATH"), std::string(std::getenv("PATH")));
    EXPECT_EQ(environment("CORVEX_SURELY_UNSET_VARIABLE_42"), std::nullopt);
}

} // namespace
