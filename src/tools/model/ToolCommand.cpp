/*
 * Turns settings text into argument vectors for starting the source tools and the editor, and
 * joins a finished vector into one readable line. splitAtBlanks feeds both buildArguments and
 * editorArguments, and commandLineText shows the result.
 */
#include "tools/model/ToolCommand.h"

namespace corvex::tools {

std::vector<std::string> splitAtBlanks(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // The appended blank ends the last word, so no flush is needed after the loop; runs of blanks
    // and tabs give no empty words.
    for (const char c : text + ' ') {
        if (c != ' ' && c != '\t') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

std::vector<std::string> buildArguments(const std::string& toolPath, const std::string& options,
                                        const std::string& sourceFileName) {
    // The tool path is never split, so a path holding blanks stays one argument.
    std::vector<std::string> arguments{toolPath};
    for (std::string& word : splitAtBlanks(options))
        arguments.push_back(std::move(word));
    // A leading "-" would read as an option of the tool.
    arguments.push_back(sourceFileName.starts_with('-') ? "./" + sourceFileName : sourceFileName);
    return arguments;
}

std::vector<std::string> editorArguments(const std::string& editorCommand,
                                         const std::string& file) {
    std::vector<std::string> arguments = splitAtBlanks(editorCommand);
    arguments.push_back(file);
    return arguments;
}

std::string commandLineText(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments)
        line += (line.empty() ? "" : " ") + argument;
    return line;
}

} // namespace corvex::tools
