#include "families/pic18/CodeProtect.h"

namespace corvex::families::pic18 {

std::string codeProtectState(std::int32_t word, std::int32_t programMask, std::int32_t dataMask) {
    std::string state = "--";
    if ((word & programMask) != programMask)
        state[0] = 'P';
    if ((word & dataMask) != dataMask)
        state[1] = 'D';
    return state;
}

std::string readRuleState(std::int32_t word5, std::int32_t CP_MASK_CF5) {
    return codeProtectState(word5, CP_MASK_CF5 & 0x7FFF, CP_MASK_CF5 & 0x8000);
}

std::string_view protectionText(std::string_view state) {
    if (state == "P-")
        return "プログラムメモリがコードプロテクトされています。";
    if (state == "-D")
        return "ＥＥＰＲＯＭデータメモリがコードプロテクトされています。";
    if (state == "PD")
        return "プログラムメモリ＆ＥＥＰＲＯＭデータメモリがコードプロテクトされています。";
    return "";
}

std::string_view protectedReadText(std::string_view state) {
    if (state == "P-")
        return "redリード..........リード終了。　プログラムメモリがコードプロテクトされています。"
               "（または不適切なデータがコンフィグワードにセットされています。）";
    if (state == "-D")
        return "redリード..........リード終了。　ＥＥＰＲＯＭデータメモリコードプロテクトされてい"
               "ます。（または不適切なデータがコンフィグワードにセットされています。）";
    if (state == "PD")
        return "redリード..........リード終了。　プログラムメモリ＆ＥＥＰＲＯＭデータメモリがコー"
               "ドプロテクトされています。（または不適切なデータがコンフィグワードにセットされて"
               "います。）";
    return "";
}

} // namespace corvex::families::pic18
