#include "ui/ops/OverwriteQuestion.h"

#include "app/App.h"
#include "link/ops/MainPort.h"

namespace corvex::ui {

bool askOverwrite(App& app, std::string_view found, std::string_view question) {
    const int answer = app.host().MsgBox(
        std::string(found) + "\r\n" + std::string(question),
        forms::vbOKCancel | forms::vbQuestion | forms::vbDefaultButton2, "ＣＯＲＶＥＸライター");
    app.run.Dialog_Answer = static_cast<std::int16_t>(answer == forms::vbOK ? 1 : 2);
    link::DoEvents(app);
    return app.run.Dialog_Answer == 1;
}

} // namespace corvex::ui
