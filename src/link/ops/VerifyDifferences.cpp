#include "link/ops/VerifyDifferences.h"

#include "app/App.h"
#include "core/model/HexDigits.h"
#include "core/ops/StatusLine.h"
#include "link/wire/WireReceive.h"

namespace corvex::link {

namespace {

constexpr int kListedLines = 100;

std::string hexDigits(std::uint32_t value, int digits) {
    std::string text;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        text.push_back(hexDigitChar(value >> shift));
    return text;
}

} // namespace

std::string differenceLine(std::uint32_t address, std::uint32_t expected, std::uint32_t read,
                           int valueDigits) {
    return "Error　 アドレス:0x" + hexDigits(address, 4) + " , 正:0x" +
           hexDigits(expected, valueDigits) + " , 誤:0x" + hexDigits(read, valueDigits) + "\r\n";
}

bool listEepromDifferences(App& app, const std::vector<std::uint8_t>& reply,
                           std::size_t locations) {
    const auto& buffer = app.buffers.EE_Buffer;
    auto& view = app.frmMain().rText_EepromMem;
    bool differs = false;
    for (std::size_t i = 1; i < 2 * locations && i < buffer.size(); i += 2) {
        const std::uint8_t read = byteAt(reply, i);
        if (read == buffer[i])
            continue;
        view.SelText = differenceLine(static_cast<std::uint32_t>(i / 2), buffer[i], read, 2);
        differs = true;
    }
    return differs;
}

void ProgramDifferences::add(std::uint32_t address, std::uint32_t expected, std::uint32_t read) {
    app_.frmMain().RichTxtPgmMem.SelText = differenceLine(address, expected, read);
    ++lines_;
}

bool ProgramDifferences::full() {
    if (lines_ <= kListedLines)
        return false;
    const std::string note = "これ以降もエラーがある可能性があります。";
    app_.frmMain().RichTxtPgmMem.SelText =
        breaks_ == NoteBreaks::Around ? "\r\n" + note + "\r\n" : note + "\r\n\r\n";
    Module1::msgCmt(app_, fullText_, "");
    return true;
}

} // namespace corvex::link
