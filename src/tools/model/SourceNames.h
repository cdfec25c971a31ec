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

// Whether a path names a program that can be started: a regular file with an execute bit.
bool isToolFile(const std::string& path);

} // namespace corvex::tools
