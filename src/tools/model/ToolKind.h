#pragma once
// What kind of program the configured assembler or compiler is. The kind follows from the
// tool's file name alone (never its folder), by one rule for every command that asks: a name
// holding "picc" is the picc compiler, one holding "ccsc" the ccsc compiler, any other an
// assembler (gpasm, mpasm, mpasmwin ...).

#include <string>
#include <string_view>

namespace corvex::tools {

enum class ToolKind { Assembler, Ccsc, Picc };

ToolKind toolKindOf(const std::string& toolPath);

// The extension of the tool's source files, without the dot: "asm" or "c".
std::string_view sourceExtension(ToolKind kind);

// A build of an assembler or ccsc is judged by the HEX file it leaves; picc asks the user.
bool judgedByHexFile(ToolKind kind);

} // namespace corvex::tools
