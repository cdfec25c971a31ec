#pragma once
// The HEX file procedures of Module1 on the App: the readers load Hex_File_Path into the
// buffers of the selected device and redraw the views; the writers save the buffers as
// Hex_File_Path. Each reports on the status line.

#include "app/App.h"
#include "core/model/HexLoad.h"
#include "core/model/HexWrite.h"

namespace corvex::Module1 {

// The 12/14-bit reader (also for keys beginning "18C"). Hex_Load_Msg is "OK" or "NG"; a
// refused file changes no buffer. The version window's Label_ID_Word gets the ID words loaded
// ("OPEN:...").
HexLoadOutcome HexFile_Read(App& app);

// The PIC18 reader: also narrows the program and EEPROM ends to the file and shows the ID in
// Text_ID.
HexLoadOutcome HexFile_Read18(App& app);

// The same readers for Hex_File_Path already read and parsed (the open commands check a file
// before they erase the buffers and then load it without reading it again).
HexLoadOutcome HexFile_Read(App& app, const ParsedHexFile& file);
HexLoadOutcome HexFile_Read18(App& app, const ParsedHexFile& file);

// The writers. A file that cannot be written is reported on the status line, and any earlier
// file of that name stays as it was.
HexSaveOutcome HexFile_Write(App& app);
HexSaveOutcome HexFile_Write18(App& app);

} // namespace corvex::Module1
