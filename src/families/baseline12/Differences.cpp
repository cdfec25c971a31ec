#include "families/baseline12/Differences.h"

#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "families/baseline12/Exchanges.h"

namespace corvex::families::baseline12 {

namespace {

constexpr int kListedLines = 100;

} // namespace

std::string writtenDifferenceLine(std::uint16_t address, std::uint16_t expected,
                                  std::uint16_t read) {
    return "ERROR   ADDRESS:0x" + fourDigits(address) + ", OK:0x" + fourDigits(expected) +
           ", NG:0x" + fourDigits(read) + "\r\n";
}

void DifferenceList::add(const std::string& line) {
    app_.frmMain().RichTxtPgmMem.SelText = line;
    ++lines_;
}

bool DifferenceList::full() {
    if (lines_ <= kListedLines)
        return false;
    app_.frmMain().RichTxtPgmMem.SelText =
        std::string("これ以降もエラーがある可能性があります。\r\n\r\n");
    Module1::msgCmt(app_, "プログラムメモリ ベリファイエラー。", "");
    return true;
}

} // namespace corvex::families::baseline12
