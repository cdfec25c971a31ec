#pragma once
// The program's command line: an optional HEX file, then up to two options, each after "/":
//
//     corvex-writer /home/user/led/a.hex /PIC16F84A
//
// The arguments are joined with blanks into one command-line text, as the original receives
// it; words split only at tabs, so the whole line is one word and a path with blanks (given as
// one argument, quoted for the shell) stays whole. The path runs to its first ".HEX" (any
// letter case) and one character more; the options follow.
//
// Linux paths keep their letter case: the path is taken as given, only the options are
// upper-cased.

#include <string>
#include <string_view>
#include <vector>

namespace corvex {

namespace Vb_common {

// The words of a command-line text at indexes 1 to n (index 0 is empty): a tab ends a word,
// every other character (blanks included) belongs to one; at most maxWords words.
std::vector<std::string> Command_Split(std::string_view text, std::size_t maxWords = 10);

} // namespace Vb_common

// The command-line text of the program's arguments (without the program name).
std::string commandLineText(const std::vector<std::string>& args);

struct CommandLine {
    std::string hexPath; // trimmed; empty when the text holds no ".HEX"
    std::string option1; // upper case, trimmed
    std::string option2;
};

// Splits the first word of the command line into the HEX path and the options; double quotes
// are dropped.
CommandLine parseCommandLine(std::string_view word);

} // namespace corvex
