#pragma once
// The question before a chip that is not blank is written over: what was found, then the
// question ("上書きしますか？" unless the family asks its own), in the question window frmHint.
// Only its "はい" goes on; "キャンセル" and the close box are no.

#include <string_view>

namespace corvex {
class App;
}

namespace corvex::run {

// Leaves the answer in run.control.Dialog_Answer (1 yes, 2 no) and returns whether it was yes.
bool askOverwrite(App& app, std::string_view found, std::string_view question = "上書きしますか？");

// The programming runs' question after a blank check that found the chip written: the status
// line says so, the question says whether the chip is code-protected, and a no is said on the
// status line. True for yes.
bool overwriteConfirmed(App& app, bool codeProtected);

} // namespace corvex::run
