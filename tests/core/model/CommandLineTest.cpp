#include "core/model/CommandLine.h"

#include <gtest/gtest.h>

using namespace corvex;

TEST(CommandLine, SplitsOnlyAtTabs) {
    using Words = std::vector<std::string>;
    EXPECT_EQ(Vb_common::Command_Split(""), Words{""});
    EXPECT_EQ(Vb_common::Command_Split("/my files/a.hex /PIC16F84A"),
              (Words{"", "/my files/a.hex /PIC16F84A"}));
    EXPECT_EQ(Vb_common::Command_Split("a\t\tb\tc"), (Words{"", "a", "b", "c"}));
    EXPECT_EQ(Vb_common::Command_Split("a\tb\tc", 2), (Words{"", "a", "b"}));
}

// The arguments as a shell passes them, joined into the one word the original parses.
TEST(CommandLine, PathAndOptions) {
    struct Case {
        std::vector<std::string> args;
        std::string path, option1, option2;
    };
    const Case cases[] = {
        {{"\"/work/test.hex\"", "/PIC16F84A", "/X"}, "/work/test.hex", "PIC16F84A", "X"},
        // A path with blanks is one argument and stays one path.
        {{"/my files/a.hex", "/PIC16F628A"}, "/my files/a.hex", "PIC16F628A", ""},
        // The letter case of the path is kept; the options are upper-cased.
        {{"/Work/Led/a.HeX", "/pic16f84a"}, "/Work/Led/a.HeX", "PIC16F84A", ""},
        // No blank before the slash: the slash ends the path, which then names no file.
        {{"/a.hex/PIC16F84A"}, "/a.hex/", "", ""},
        // The path ends after the first ".hex" and one more character (start-up finds no such
        // file and drops the options with it).
        {{"/x.hexdir/a.hex"}, "/x.hexd", "A.HEX", ""},
        // Characters before the first "/" and after a third are dropped.
        {{"a.hex", "junk", "/A", "/B", "/C"}, "a.hex", "A", "B"},
        {{"a.HEX"}, "a.HEX", "", ""},
        {{"readme.txt", "/PIC16F84A"}, "", "", ""},
        {{}, "", "", ""},
    };
    for (const auto& c : cases) {
        const std::string text = commandLineText(c.args);
        SCOPED_TRACE(text);
        const auto words = Vb_common::Command_Split(text);
        const CommandLine line = parseCommandLine(words.size() > 1 ? words[1] : "");
        EXPECT_EQ(line.hexPath, c.path);
        EXPECT_EQ(line.option1, c.option1);
        EXPECT_EQ(line.option2, c.option2);
    }
}
