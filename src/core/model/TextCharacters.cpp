#include "core/model/TextCharacters.h"

#include "platform/Utf8.h"

#include <algorithm>

namespace corvex {

std::vector<std::string> textCharacters(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length =
            std::max<std::size_t>(1, platform::utf8SequenceLength(text, pos));
        characters.emplace_back(text.substr(pos, length));
        pos += length;
    }
    return characters;
}

std::string joinCharacters(const std::vector<std::string>& characters) {
    std::string text;
    for (const std::string& c : characters)
        text += c;
    return text;
}

} // namespace corvex
