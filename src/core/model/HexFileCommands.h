#pragma once
// What the HEX file commands of the main window keep between calls (one member of App). The
// current file itself is PcBuffers::Hex_File_Path.

#include <string>

namespace corvex {

struct HexFileCommands {
    // A copy of Hex_File_Path taken at every load; the operation log writes it in its lines.
    std::string Hex_Path_Text;
    // True only while a reload runs the open command: it reuses Hex_File_Path instead of
    // asking for a file.
    bool Reload_Flag = false;
    // True only while the device tag of a HEX file selects its device: the device selection
    // does nothing then.
    bool Hex_Device_Select = false;
    // True only while device selections run for a load that follows (the open commands'
    // selection; start-up's selections before the command line's file): they erase the
    // buffers, and the load draws their views, once.
    bool Load_Follows = false;
};

} // namespace corvex
