#pragma once
// The user's answer to the next overwrite question (the window frmHint): "はい" or
// "キャンセル". Without an answer the question is closed by its close box, which is no.

#include "forms/TestHost.h"
#include "ui/windows/frmHint.h"

namespace corvex::test {

inline void answerOverwrite(forms::TestHost& host, bool yes) {
    host.onModal("frmHint", [yes](forms::Form& form) {
        auto& question = static_cast<ui::frmHint&>(form);
        (yes ? question.cmdOK : question.cmdCancel).press();
    });
}

// The two lines the last overwrite question showed, joined by a line break.
inline std::string overwriteQuestionText(ui::frmHint& question) {
    return question.Label1[0].Caption() + "\n" + question.Label1[1].Caption();
}

} // namespace corvex::test
