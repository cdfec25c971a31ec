#pragma once
// An App whose documents folder is a fresh temporary folder holding the work folder, for tests
// of what the program writes there.

#include "app/App.h"
#include "support/TempDir.h"

#include <memory>

namespace corvex::test {

class WorkFolderApp {
public:
    WorkFolderApp();

    TempDir documents;
    std::unique_ptr<App> app;

    // Makes a device the selected one, as listed in Combo_device, with configuration words
    // that pass every bit, and fills its buffers with the erased value.
    void selectDevice(std::string pgmType, std::string name, int words, int eeprom);

    // The bytes of a file in the work folder; empty when it cannot be read.
    std::string workFile(std::string_view name) const;
};

} // namespace corvex::test
