#include "families/pic18/ProgramReadDone.h"

#include "app/App.h"
#include "core/ops/StatusLine.h"

namespace corvex::families::pic18 {

void programReadDone(App& app, std::size_t words) {
    auto& ands = app.run.boardAnds;
    const auto& buffer = app.buffers.PGM_Buffer;
    ands.PGM_And_Lo = ands.PGM_And_Hi = 0xFF;
    for (std::size_t w = 0; w < words; ++w) {
        ands.PGM_And_Lo &= buffer[2 * w];
        ands.PGM_And_Hi &= buffer[2 * w + 1];
    }
    Module1::msgCmt(app, "プログラムメモリ読み出し完了。");
    app.host().DoEvents();
}

} // namespace corvex::families::pic18
