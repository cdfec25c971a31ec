#pragma once
// What the build hands its result to: the HEX file reload, the PC buffer clear after a failed
// build, the program step of the build-and-program command, and the editor for the error file.

#include <string>

namespace corvex {
class App;
}

namespace corvex::tools {

// Loads Hex_File_Path again through the main window's open command (no file dialog): the
// device selection applied again, the caption naming the file, the family's reader.
void reloadHexFile(App& app);

// The main window's buffer clear: the selected device's erased value, the views redrawn.
void clearPcBuffers(App& app);

// The main window's program command on the buffers the build loaded.
void programBuiltFile(App& app);

// Shows a text file: in the user's editor ($VISUAL, else $EDITOR, else the desktop's opener)
// when editor is set, otherwise with the desktop's opener. The file is only ever an argument.
// A program that does not start is said in a message box.
void openTextFile(App& app, const std::string& path, bool editor);

} // namespace corvex::tools
