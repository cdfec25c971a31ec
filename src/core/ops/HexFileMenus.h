#pragma once
// What the HEX file commands of the main window offer to start-up and the other windows
// besides their handlers (frmMain.mnuFileOpen_Click and the rest, core/ops/frmMain_HexFiles.cpp).

#include <string>

namespace corvex {
class App;
}

namespace corvex::HexFileMenus {

// Loads the HEX file named on the command line into the buffers of the selected device, as
// the direct open does for a file chosen in its dialog (start-up has checked the file). True
// when the file loaded and its views are drawn.
bool openCommandLineFile(App& app, const std::string& path);

// The program and EEPROM views of the buffers a device selection erased while a load was to
// follow (HexFileCommands::Load_Follows), for a load that did not come.
void showErasedViews(App& app);

} // namespace corvex::HexFileMenus
