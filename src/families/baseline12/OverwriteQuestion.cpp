#include "families/baseline12/OverwriteQuestion.h"

#include "app/App.h"

#include <string>

namespace corvex::baseline12 {

bool askOverwrite(App& app, std::string_view state, std::string_view question) {
    const int answer = app.host().MsgBox(std::string(state) + "\r" + std::string(question),
                                         forms::vbOKCancel | forms::vbQuestion);
    app.run.Dialog_Answer = answer == forms::vbOK ? 1 : 2;
    app.host().DoEvents();
    return answer == forms::vbOK;
}

} // namespace corvex::baseline12
