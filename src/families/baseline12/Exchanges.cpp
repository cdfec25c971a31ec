#include "families/baseline12/Exchanges.h"

#include "app/App.h"
#include "core/model/HexDigits.h"
#include "device/model/Core12Disasm.h"

namespace corvex::families::baseline12 {

namespace {

bool twelveBitWords(const std::vector<std::uint8_t>& reply, std::size_t words) {
    for (std::size_t k = 0; k < words; ++k)
        if (!wordAt(reply, k))
            return false;
    return true;
}

} // namespace

std::optional<Word12> wordAt(const std::vector<std::uint8_t>& reply, std::size_t index) {
    if (reply.size() < 2 * index + 2 || reply[2 * index] > 0x0F)
        return std::nullopt;
    return Word12{reply[2 * index], reply[2 * index + 1]};
}

bool isMovlw(Word12 word) {
    return word.hi <= 0x0F && core12::Core12_Disasm(word.hi, word.lo).starts_with("MOVLW");
}

std::string threeDigits(std::uint16_t word) {
    std::string text(1, hexDigitChar(word >> 8));
    appendHexByte(text, static_cast<std::uint8_t>(word));
    return text;
}

std::string fourDigits(std::uint16_t word) {
    std::string text;
    appendHexByte(text, static_cast<std::uint8_t>(word >> 8));
    appendHexByte(text, static_cast<std::uint8_t>(word));
    return text;
}

link::Outcome run12(App& app, const link::Exchange& row, link::Call call) {
    // The 12-bit modules never send "n": every exchange opens with "N" whatever the device's
    // power-up order.
    call.mode = link::kModeVdd;
    return link::run(app.wire(), row, call);
}

std::optional<Word12> readWord(App& app, const link::Exchange& row, std::uint32_t argument) {
    const link::Outcome reply = run12(app, row, {.args = {argument}});
    if (!reply.ok())
        return std::nullopt;
    return wordAt(reply.bytes, 0);
}

std::optional<std::vector<std::uint8_t>>
readWords(App& app, std::string_view letters, std::uint32_t count,
          const std::function<void(std::size_t)>& progress) {
    link::Outcome reply =
        run12(app, wordStreamRead(letters), {.args = {count}, .progress = progress});
    if (!reply.ok() || !twelveBitWords(reply.bytes, count))
        return std::nullopt;
    reply.bytes.resize(2 * std::size_t{count});
    return std::move(reply.bytes);
}

} // namespace corvex::families::baseline12
