#pragma once
// An App whose documents folder is a fresh temporary folder holding the work folder, for tests
// of what the program writes there.

#include "app/App.h"
#include "forms/TestHost.h"
#include "platform/SettingsStore.h"
#include "support/TempDir.h"

#include <memory>

namespace corvex::test {

class WorkFolderApp {
public:
    // programFolder: where device6.ini is (CORVEX_DATA for the shipped one); none by default.
    // runner starts the programs of the App; a FakeProcessRunner when none is given.
    explicit WorkFolderApp(std::string programFolder = {},
                           std::unique_ptr<platform::ProcessRunner> runner = nullptr);
    // The board's pseudo-terminal (boardsim's path) as COM1, the program's port, on the real
    // clock, as CORVEX_COM1 names it for the program.
    struct OnPty {
        std::string path;
    };
    WorkFolderApp(std::string programFolder, OnPty board);

    TempDir documents;
    forms::TestHost* host = nullptr;
    platform::MemorySettingsStore* settings = nullptr;
    std::unique_ptr<App> app;

    // Reads the device list of the program folder's device6.ini into Combo_device.
    void loadDeviceList();
    // Chooses a listed device in Combo_device, as the user does; false when it is not listed.
    bool chooseDevice(std::string_view name);

    // Makes a device the selected one, as listed in Combo_device, with configuration words
    // that pass every bit, and fills its buffers with the erased value.
    void selectDevice(std::string pgmType, std::string name, int words, int eeprom);

    // The bytes of a file in the work folder; empty when it cannot be read.
    std::string workFile(std::string_view name) const;

private:
    void take(Platform platform);
};

} // namespace corvex::test
