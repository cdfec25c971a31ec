#include "tools/model/SearchCodes.h"

#include "core/model/StrToVal.h"

#include <cctype>

namespace corvex::tools {

SearchCodes readSearchCodes(const std::array<std::string, 4>& boxes) {
    SearchCodes codes;
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const std::string& text = boxes[k];
        codes[k].value = text.empty() ? 0 : Vb_common::Str_To_Val("0x0" + text);
        codes[k].text = text;
        for (char& c : codes[k].text)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return codes;
}

OverwriteMark overwriteMark(std::int32_t word, const SearchCodes& codes) {
    OverwriteMark mark;
    for (const SearchCode& code : codes) {
        if (code.text.empty() || (code.value & word) != code.value)
            continue;
        mark.Matched_Codes += code.text + " ";
        mark.Changeable_Mark = "changeable ";
    }
    return mark;
}

} // namespace corvex::tools
