#include "device/model/FirmwareCheck.h"

#include "core/model/TextCharacters.h"

#include <cstdio>
#include <cstdlib>

namespace corvex {

float replyFirmwareVersion(std::string_view Firm_Reply) {
    const std::vector<std::string> characters = textCharacters(Firm_Reply);
    std::string field;
    for (std::size_t i = 12; i < characters.size() && i < 18; ++i)
        field += characters[i];
    // The decimal number at the start: blanks, an optional sign, digits with one point.
    std::size_t at = field.find_first_not_of(" \t");
    if (at == std::string::npos)
        return 0;
    std::string number;
    if (field[at] == '+' || field[at] == '-')
        number += field[at++];
    bool point = false;
    for (; at < field.size(); ++at) {
        const char c = field[at];
        if (c >= '0' && c <= '9')
            number += c;
        else if (c == '.' && !point)
            number += c, point = true;
        else
            break;
    }
    return static_cast<float>(std::strtod(number.c_str(), nullptr));
}

std::string formatHashDot00(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string formatted(text);
    if (formatted.starts_with("0."))
        formatted.erase(0, 1);
    else if (formatted.starts_with("-0."))
        formatted.erase(1, 1);
    return formatted;
}

std::string firmwareCheckMessage(float boardVersion, float FIRM, std::string_view COMMENT) {
    if (boardVersion >= FIRM)
        return std::string(COMMENT);
    return "red指定したＰＩＣマイコンは、ファームウエアバージョン QX-BRD877 V" +
           formatHashDot00(FIRM) + " 以降でサポートしています。";
}

} // namespace corvex
