#include "run/ReadVerdict.h"

#include "core/ops/StatusLine.h"

#include <string_view>

namespace corvex::run {

void showReadVerdict(App& app, bool erased, bool protectedChip) {
    std::string_view text = "読み出し完了。";
    if (erased)
        text = "読み出し完了。　デバイスは消去されています。";
    else if (protectedChip)
        text = "redコードプロテクトされています。（または不適切なデータがコードプロテクトビットに"
               "セットされています。）";
    Module1::msgCmt(app, text, "");
}

} // namespace corvex::run
