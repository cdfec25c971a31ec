#include "forms/TestHost.h"

#include "forms/CommonDialog.h"
#include "forms/Form.h"

#include <algorithm>

namespace corvex::forms {

std::size_t TestHost::pendingAnswers() const {
    std::size_t pending = msgBoxAnswers_.size() + fileAnswers_.size();
    for (const auto& [name, actions] : modalActions_)
        pending += actions.size();
    return pending;
}

void TestHost::DoEvents() {
    ++doEventsCount;
    if (duringDoEvents)
        duringDoEvents();
}

void TestHost::waitForInput(platform::SerialPort& port, platform::Micros timeout) {
    ++waitCount;
    DoEvents();
    port.waitForInput(eventEvery > platform::Micros(0) ? std::min(timeout, eventEvery) : timeout);
}

int TestHost::MsgBox(const std::string& prompt, int style, const std::string& title) {
    int answer = msgClosedAnswer(style);
    if (!msgBoxAnswers_.empty()) {
        answer = msgBoxAnswers_.front();
        msgBoxAnswers_.pop_front();
    }
    boxes.push_back({prompt, style, title, answer});
    return answer;
}

void TestHost::show(Form& form) {
    shown.push_back(form.Name());
    form.activated();
}

void TestHost::showModal(Form& form) {
    shownModal.push_back(form.Name());
    form.activated();
    auto& actions = modalActions_[form.Name()];
    if (!actions.empty()) {
        auto action = std::move(actions.front());
        actions.pop_front();
        action(form);
    }
    if (form.Visible() && !form.close())
        form.Hide();
}

std::optional<std::string> TestHost::fileDialog(CommonDialog& dialog, FileDialogKind kind) {
    std::optional<std::string> answer;
    if (!fileAnswers_.empty()) {
        answer = fileAnswers_.front();
        fileAnswers_.pop_front();
    }
    dialogs.push_back({kind, dialog.DialogTitle(), dialog.InitDir(), dialog.Filter(),
                       dialog.FileName(), dialog.DefaultExt(), dialog.Flags(), answer});
    return answer;
}

void TestHost::setFocus(Form& form, Control& control) {
    focus.push_back(form.Name() + "." + control.displayName());
}

} // namespace corvex::forms
