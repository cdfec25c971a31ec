#pragma once
// The argument vectors of the source tools. Nothing is evaluated: options are split at blanks
// only, and a file name, whatever it holds (blanks, quotes, ";", "$(...)"), stays one argument.

#include <string>
#include <vector>

namespace corvex::tools {

// The words of a text split at blanks and tabs, empty words dropped.
std::vector<std::string> splitAtBlanks(const std::string& text);

// [tool, the option words, the source file name]. The tool runs in the source's folder, so
// the source is named by its file name alone.
std::vector<std::string> buildArguments(const std::string& toolPath, const std::string& options,
                                        const std::string& sourceFileName);

// [the editor command's words, the file]: the editor as $VISUAL or $EDITOR give it.
std::vector<std::string> editorArguments(const std::string& editorCommand, const std::string& file);

// The argument vector as one line for people to read, words separated by one blank.
std::string commandLineText(const std::vector<std::string>& arguments);

} // namespace corvex::tools
