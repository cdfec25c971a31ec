#include "platform/Utf8.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace corvex::platform {

std::size_t utf8SequenceLength(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;  // allowed range of the second byte, to refuse overlong forms,
    unsigned char high = 0xBF; // surrogates and code points above U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (pos + length > text.size())
        return 0;
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        // Most of a text is ASCII: a byte below 0x80 is a whole character.
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const std::size_t length = utf8SequenceLength(text, pos);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

std::size_t utf8CharacterCount(std::string_view text) {
    // A byte's bit 7 set and bit 6 clear: shifted left by one, each byte's bit 6 lies on its bit
    // 7 (what crosses into the next byte lands on bit 0, which is not looked at).
    constexpr std::uint64_t topBits = 0x8080808080808080ull;
    std::size_t continuation = 0;
    std::size_t pos = 0;
    for (; text.size() - pos >= sizeof(std::uint64_t); pos += sizeof(std::uint64_t)) {
        std::uint64_t eight;
        std::memcpy(&eight, text.data() + pos, sizeof eight);
        continuation += static_cast<std::size_t>(std::popcount(eight & ~(eight << 1) & topBits));
    }
    for (; pos < text.size(); ++pos)
        if ((static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
            ++continuation;
    return text.size() - continuation;
}

} // namespace corvex::platform
