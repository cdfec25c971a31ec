/*
 * Tests how a tool's path chooses the tool kind and its source extension, and how a source path
 * gives the HEX path, folder, file name and candidate source names. Further tests check whether a
 * path counts as a runnable tool file. Others build the argument vectors for the build tool and
 * the editor.
 */
#include "tools/model/SourceNames.h"
#include "tools/model/ToolCommand.h"
#include "tools/model/ToolKind.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace corvex::tools;

// The kind comes from the file name only, in either letter case. A name holding both ccsc and picc
// gives Picc, and an empty path falls back to Assembler.
TEST(ToolKind, FollowsTheFileNameOnly) {
    const struct {
        const char* tool;
        ToolKind kind;
    } cases[] = {
        {"/usr/bin/gpasm", ToolKind::Assembler},
        {"/opt/mplab/MPASMWIN.EXE", ToolKind::Assembler},
        {"/opt/ccsc/mpasmwin.exe", ToolKind::Assembler}, // the folder's name counts for nothing
        {"/opt/picc/gpasm", ToolKind::Assembler},
        {"/opt/ccs/CCSC.EXE", ToolKind::Ccsc},
        {"/opt/ccs/ccsc", ToolKind::Ccsc},
        {"/opt/hitech/picc", ToolKind::Picc},
        {"/opt/x/ccsc-picc", ToolKind::Picc}, // both names: picc
        {"", ToolKind::Assembler},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toolKindOf(c.tool), c.kind) << c.tool;
    EXPECT_EQ(sourceExtension(ToolKind::Assembler), "asm");
    EXPECT_EQ(sourceExtension(ToolKind::Picc), "c");
}

// Only the last extension is replaced, so x.y.ASM gives x.y.hex and the dot in rel.2 is left
// alone. A name without an extension gets .hex appended, and a bare file name has an empty folder.
TEST(SourceNames, OnlyTheFileNamesExtensionChanges) {
    const struct {
        const char* source;
        const char* hex;
        const char* folder;
    } cases[] = {
        {"/w/rel.2/prog.asm", "/w/rel.2/prog.hex", "/w/rel.2"},
        {"/w/src/main.c", "/w/src/main.hex", "/w/src"},
        {"/w/prog/prog.asm", "/w/prog/prog.hex", "/w/prog"},
        {"/w/a b/x.y.ASM", "/w/a b/x.y.hex", "/w/a b"},
        {"/w/noext", "/w/noext.hex", "/w"},
        {"prog.asm", "prog.hex", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hexPathFor(c.source), c.hex) << c.source;
        EXPECT_EQ(corvex::folderOf(c.source), c.folder) << c.source;
    }
    EXPECT_EQ(fileNameOf("/w/rel.2/prog.asm"), "prog.asm");
    EXPECT_EQ(withExtension("/w/rel.2/prog.asm", "lst"), "/w/rel.2/prog.lst");
}

// The base name keeps its letter case, and the lower-case extension comes first, then the
// upper-case one.
TEST(SourceNames, SourceOfAHexFileInBothLetterCases) {
    EXPECT_EQ(sourceCandidates("/w/rel.2/PROG.HEX", ToolKind::Assembler),
              (std::vector<std::string>{"/w/rel.2/PROG.asm", "/w/rel.2/PROG.ASM"}));
    EXPECT_EQ(sourceCandidates("/w/main.hex", ToolKind::Ccsc),
              (std::vector<std::string>{"/w/main.c", "/w/main.C"}));
}

TEST(SourceNames, ToolFileIsARegularFileWithAnExecuteBit) {
    corvex::test::TempDir dir;
    const std::string plain = dir.write("readme.txt", "text");
    const std::string tool = dir.write("gpasm", "#!/bin/sh\n");
    // owner_all gives the owner read, write and execute; plain is written without an execute bit.
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    EXPECT_TRUE(isToolFile(tool));
    EXPECT_FALSE(isToolFile(plain));
    EXPECT_FALSE(isToolFile(dir.path()));
    EXPECT_FALSE(isToolFile(dir.file("missing")));
    // A directory, a missing file and an empty path are all rejected.
    EXPECT_FALSE(isToolFile(""));
    EXPECT_TRUE(corvex::Vb_common::File_Exist(plain));
    EXPECT_FALSE(corvex::Vb_common::File_Exist(dir.path()));
}

// Options split at spaces and tabs only, so quotes, $ and backticks stay literal text within their
// argument. The source stays one argument, whatever it holds, and a source starting with "-" gets
// "./" in front so that it is not taken as an option.
TEST(ToolCommand, FileNamesStayOneArgumentAndOptionsSplitAtBlanksOnly) {
    const struct {
        const char* options;
        const char* source;
        std::vector<std::string> argv;
    } cases[] = {
        {"", "prog.asm", {"/usr/bin/gpasm", "prog.asm"}},
        {"  -p  p16f877a\t-w 2 ",
         "prog.asm",
         {"/usr/bin/gpasm", "-p", "p16f877a", "-w", "2", "prog.asm"}},
        {"", "my prog.asm", {"/usr/bin/gpasm", "my prog.asm"}},
        {"", "a;rm -rf x.asm", {"/usr/bin/gpasm", "a;rm -rf x.asm"}},
        {"", "$(touch pwned)'\".asm", {"/usr/bin/gpasm", "$(touch pwned)'\".asm"}},
        {"\"$HOME\" `id`", "p.asm", {"/usr/bin/gpasm", "\"$HOME\"", "`id`", "p.asm"}},
        {"", "-o.asm", {"/usr/bin/gpasm", "./-o.asm"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(buildArguments("/usr/bin/gpasm", c.options, c.source), c.argv) << c.source;
    // The editor command splits the same way, and the file is appended as one argument.
    EXPECT_EQ(editorArguments("gvim -f", "/w/a b.lst"),
              (std::vector<std::string>{"gvim", "-f", "/w/a b.lst"}));
    // The argument vector is joined with single spaces.
    EXPECT_EQ(commandLineText({"gpasm", "-q", "p.asm"}), "gpasm -q p.asm");
}
