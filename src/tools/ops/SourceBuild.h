#pragma once
// The build of the source tools: the configured assembler or compiler is started on the
// source of Hex_File_Path (asked for when no HEX file is named), waited for with the window
// kept alive, and the HEX file it writes is reloaded.

#include <chrono>

namespace corvex {
class App;
}

namespace corvex::tools {

// How long a build may take before it is stopped and reported as timed out. Long enough for
// any real build; a tool that hangs still cannot hang the program.
inline constexpr double ToolWaitSeconds = 300;

// The pause after the tool has ended, before its HEX file is looked for: a tool whose own
// helpers write the file can leave it a moment after the tool itself has ended.
inline constexpr int ToolSettleMs = 1000;

// Runs one build. True when the tool left its HEX file and the file was reloaded (assembler
// and ccsc); false after a failure, a time-out, a picc build or a cancelled choice.
bool buildAndReload(App& app);

} // namespace corvex::tools
