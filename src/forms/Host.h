#pragma once
// What the windows need of the window system around them. The program runs with the Qt host
// (src/gui), the tests with TestHost: scripted answers and a record of everything shown.

#include "forms/MsgBox.h"
#include "platform/Clock.h"
#include "platform/SerialPort.h"

#include <optional>
#include <string>

namespace corvex::forms {

class CommonDialog;
class Control;
class Form;

enum class FileDialogKind { Open, Save };

class Host {
public:
    virtual ~Host() = default;

    // Lets pending window events run (a click, a repaint) and returns. A host may run them
    // at most every few milliseconds: calls closer together than that return at once.
    virtual void DoEvents() = 0;
    // The same where the program has only room before it must look at the board again: a host
    // whose events have lately taken longer than that may put them off (for a while) rather
    // than make the program late for the board.
    virtual void DoEventsWithin(platform::Micros room) {
        static_cast<void>(room);
        DoEvents();
    }
    // Blocks until the port has new input or has failed, or until timeout has passed, letting
    // window events run meanwhile, and returns with what arrived taken into the port's buffer
    // (SerialPort::bufferedCount). Nothing else wakes the program, so a silent board costs no
    // CPU. The board link waits only through this.
    virtual void waitForInput(platform::SerialPort& port, platform::Micros timeout) = 0;
    // Shows a message box and returns the answer (vbOK, vbYes ...). An empty title means the
    // program's own title. A box closed without a choice answers msgClosedAnswer(style).
    virtual int MsgBox(const std::string& prompt, int style = vbOKOnly,
                       const std::string& title = "") = 0;
    // A window loaded anew is about to be shown for the first time since its load: place it
    // as its StartUpPosition asks (centred on the window it opens from, or on the screen). A
    // window only hidden and shown again keeps its place.
    virtual void placeAtLoad(Form& form) = 0;
    // A window was shown modeless: put it on screen and return.
    virtual void show(Form& form) = 0;
    // A window was shown modally: return when it has been hidden or unloaded.
    virtual void showModal(Form& form) = 0;
    // The open or save dialog with the dialog's title, start folder, filter, default
    // extension, file name and flags. Returns the chosen full path; nothing when cancelled.
    virtual std::optional<std::string> fileDialog(CommonDialog& dialog, FileDialogKind kind) = 0;
    // The program moved the keyboard focus to control (already recorded in its form).
    virtual void setFocus(Form& form, Control& control) = 0;
    // Redraw the window now (Refresh).
    virtual void repaint(Form& form) = 0;
};

} // namespace corvex::forms
