#pragma once
// What the build hands its result to: the HEX file reload, the PC buffer clear after a failed
// build, the program step of the build-and-program command, and the editor for the error file.

#include <string>

namespace corvex {
class App;
}

namespace corvex::tools {

// Loads Hex_File_Path into the selected device's buffers and shows it, as the main window's
// reload does: a device must be chosen, and a file that cannot be opened is reported.
void reloadHexFile(App& app);

// Fills the PC buffers with the selected device's erased value and redraws their views.
void clearPcBuffers(App& app);

// The programming run after a build. Programming from the source tools is not available
// yet: this says so on the status line.
void programBuiltFile(App& app);

// Shows a text file: in the user's editor ($VISUAL, else $EDITOR, else the desktop's opener)
// when editor is set, otherwise with the desktop's opener. The file is only ever an argument.
void openTextFile(App& app, const std::string& path, bool editor);

} // namespace corvex::tools
