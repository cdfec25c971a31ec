#include "run/OverwriteQuestion.h"

#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "link/ops/MainPort.h"

namespace corvex::run {

bool askOverwrite(App& app, std::string_view found, std::string_view question) {
    auto& hint = app.frmHint();
    // Loading answers no and places the window; the lines are the caller's from then on.
    hint.Load();
    hint.Label1[0].Caption = std::string(found);
    hint.Label1[1].Caption = std::string(question);
    hint.Show(forms::vbModal, &app.frmMain());
    link::DoEvents(app);
    return app.run.control.Dialog_Answer == 1;
}

bool overwriteConfirmed(App& app, bool codeProtected) {
    Module1::msgCmt(app, "デバイスにコードが書き込まれています。", "");
    if (askOverwrite(app, codeProtected ? "書込み済みです。(コードプロテクトされています｡)"
                                        : "書込み済みです。"))
        return true;
    Module1::msgCmt(app, "上書き操作をキャンセルしました。", "");
    return false;
}

} // namespace corvex::run
