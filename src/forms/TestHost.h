#pragma once
// The host of the tests: no window system, scripted answers, and a record of everything the
// windows asked for. Each answer is taken from its queue in order; an empty queue gives the
// answer of a user who closes the window: a message box answers msgClosedAnswer(style) (Cancel
// or No; OK for a box with OK only), a file dialog is cancelled, a modal window is closed by
// its close box.

#include "forms/Host.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corvex::forms {

class TestHost final : public Host {
public:
    struct Box {
        std::string prompt;
        int style = 0;
        std::string title;
        int answer = 0;
    };
    struct Dialog {
        FileDialogKind kind = FileDialogKind::Open;
        std::string title;
        std::string initDir;
        std::string filter;
        std::string fileName;
        std::string defaultExt;
        int flags = 0;
        std::optional<std::string> answer;
    };

    // Scripting.
    void answerMsgBox(int answer) { msgBoxAnswers_.push_back(answer); }
    void answerFileDialog(std::optional<std::string> path) {
        fileAnswers_.push_back(std::move(path));
    }
    // What the user does in the next modal show of the window named formName. A window still
    // shown after the action is closed by its close box.
    void onModal(const std::string& formName, std::function<void(Form&)> action) {
        modalActions_[formName].push_back(std::move(action));
    }
    // Runs on every DoEvents: a test can act like a user in the middle of an operation.
    std::function<void()> duringDoEvents;
    // A window event every so long (zero: none) ends a wait for port input early, as the
    // window system's events end the program's: the program looks at the input again.
    platform::Micros eventEvery{0};

    // Record.
    std::vector<Box> boxes;
    std::vector<Dialog> dialogs;
    std::vector<std::string> shown;      // names of windows shown modeless
    std::vector<std::string> shownModal; // names of windows shown modally
    std::vector<std::string> focus;      // "frmMain.Combo_device" for each SetFocus
    int doEventsCount = 0;
    int waitCount = 0; // waits for port input, each of which runs DoEvents once
    int repaintCount = 0;
    // Scripted answers not used yet.
    std::size_t pendingAnswers() const;

    void DoEvents() override;
    // Runs DoEvents, then lets the port block for the time asked (at most eventEvery): its
    // transport moves a virtual clock to the board's next byte or to the end of the wait, or a
    // real port polls its descriptor.
    void waitForInput(platform::SerialPort& port, platform::Micros timeout) override;
    int MsgBox(const std::string& prompt, int style, const std::string& title) override;
    // No screen here: a window stays where its design and its load put it.
    void placeAtLoad(Form&) override {}
    void show(Form& form) override;
    void showModal(Form& form) override;
    std::optional<std::string> fileDialog(CommonDialog& dialog, FileDialogKind kind) override;
    void setFocus(Form& form, Control& control) override;
    void repaint(Form&) override { ++repaintCount; }

private:
    std::deque<int> msgBoxAnswers_;
    std::deque<std::optional<std::string>> fileAnswers_;
    std::map<std::string, std::deque<std::function<void(Form&)>>> modalActions_;
};

} // namespace corvex::forms
