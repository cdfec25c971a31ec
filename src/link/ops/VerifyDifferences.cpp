#include "link/ops/VerifyDifferences.h"

#include "app/App.h"
#include "core/model/HexDigits.h"
#include "core/ops/StatusLine.h"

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

void ProgramDifferences::add(std::uint32_t address, std::uint32_t expected, std::uint32_t read) {
    app_.frmMain().RichTxtPgmMem.SelText = differenceLine(address, expected, read);
    ++lines_;
}

bool ProgramDifferences::full() {
    if (lines_ <= kListedLines)
        return false;
    app_.frmMain().RichTxtPgmMem.SelText =
        std::string("\r\nこれ以降もエラーがある可能性があります。\r\n");
    Module1::msgCmt(app_, "プログラムメモリ ベリファイエラー。", "");
    return true;
}

} // namespace corvex::link
