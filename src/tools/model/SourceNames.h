#pragma once
// The files of one build, tied by name: the source prog.asm (or prog.c), the HEX file prog.hex
// and the error file (prog.lst, prog.err ...) lie in the same folder. Only the file name's own
// extension is ever replaced, so a dot in a folder name ("rel.2/prog.asm") changes nothing.

#include "core/model/FileExist.h"
#include "core/model/FilePaths.h"
#include "tools/model/ToolKind.h"

#include <string>
#include <vector>

namespace corvex::tools {

// The file name without its folder.
std::string fileNameOf(const std::string& path);

// The path with the file name's extension replaced by extension (given without the dot); a
// name without an extension gets one.
std::string withExtension(const std::string& path, const std::string& extension);

// The HEX file a source builds into.
std::string hexPathFor(const std::string& sourcePath);

// Where the source of a HEX file may be, in the order to try: on a case-sensitive file
// system prog.hex may come from prog.asm or prog.ASM (prog.c or prog.C for the compilers).
std::vector<std::string> sourceCandidates(const std::string& hexPath, ToolKind kind);

// The files of a build's HEX file as they lie in its folder: the regular files named like
// hexPath but for the letter case of the extension (LED.hex, LED.HEX), which on the system
// the tools come from are one file. Sorted; nothing else in the folder is ever listed.
std::vector<std::string> hexFileSpellings(const std::string& hexPath);

// Whether a path names a program that can be started: a regular file with an execute bit.
bool isToolFile(const std::string& path);

} // namespace corvex::tools
