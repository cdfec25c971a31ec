#include "core/model/CommandLine.h"

#include <algorithm>
#include <cctype>

namespace corvex {

namespace Vb_common {

std::vector<std::string> Command_Split(std::string_view text, std::size_t maxWords) {
    std::vector<std::string> words(1);
    bool inWord = false;
    for (char c : text) {
        if (c == '\t') {
            inWord = false;
            continue;
        }
        if (!inWord) {
            if (words.size() - 1 >= maxWords)
                break;
            words.emplace_back();
            inWord = true;
        }
        words.back() += c;
    }
    return words;
}

} // namespace Vb_common

namespace {

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

std::string commandLineText(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) {
        if (!text.empty())
            text += ' ';
        text += arg;
    }
    return text;
}

CommandLine parseCommandLine(std::string_view word) {
    std::string text(word);
    std::erase(text, '"');
    CommandLine line;
    const std::size_t hex = upper(text).find(".HEX");
    if (hex == std::string::npos)
        return line;
    const std::size_t end = std::min(text.size(), hex + 5);
    line.hexPath = trimmed(std::string_view(text).substr(0, end));
    std::string options[2];
    int option = -1;
    for (char c : std::string_view(text).substr(end)) {
        if (c == '/') {
            ++option;
            continue;
        }
        if (option >= 0 && option < 2)
            options[option] += c;
    }
    line.option1 = upper(trimmed(options[0]));
    line.option2 = upper(trimmed(options[1]));
    return line;
}

} // namespace corvex
