#include "core/model/ByteCharacters.h"

#include "platform/TextDecoding.h"

namespace corvex {

namespace {

bool shown(std::uint8_t b, ByteCharacters rule) {
    switch (rule) {
    case ByteCharacters::Printable:
        return printableByte(b);
    case ByteCharacters::GridFill:
        return (b >= 0x21 && b <= 0x7F && b != 0x22 && b != 0x2C) || (b >= 0xA1 && b <= 0xDF);
    case ByteCharacters::Edited:
        return (b >= 0x20 && b <= 0x7F) || (b >= 0xA1 && b <= 0xDF);
    }
    return false;
}

} // namespace

std::string byteCharacter(std::uint8_t b, ByteCharacters rule) {
    std::string character;
    appendByteCharacter(character, b, rule);
    return character;
}

void appendByteCharacter(std::string& out, std::uint8_t b, ByteCharacters rule) {
    if (!shown(b, rule))
        out += NoCharacter;
    else if (b < 0x80)
        out.push_back(static_cast<char>(b));
    else
        out += platform::cp932ToUtf8(std::string(1, static_cast<char>(b)));
}

} // namespace corvex
