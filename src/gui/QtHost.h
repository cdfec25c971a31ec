#pragma once
// The host of the program: the windows drawn with Qt. Each form shown gets its FormWindow on
// first show and keeps it while the host lives; DoEvents runs Qt's pending events; message
// boxes, modal shows and file dialogs are Qt's.

#include "forms/Host.h"
#include "gui/PortWait.h"

#include <QString>

class QWidget;

#include <map>
#include <memory>

namespace corvex::gui {

class FormWindow;

class QtHost final : public forms::Host {
public:
    // title: the caption of message boxes shown without a title of their own.
    explicit QtHost(std::string title);
    ~QtHost() override;

    void DoEvents() override;
    void DoEventsWithin(platform::Micros room) override;
    void waitForInput(platform::SerialPort& port, platform::Micros timeout) override;
    int MsgBox(const std::string& prompt, int style, const std::string& title) override;
    void placeAtLoad(forms::Form& form) override;
    void show(forms::Form& form) override;
    void showModal(forms::Form& form) override;
    std::optional<std::string> fileDialog(forms::CommonDialog& dialog,
                                          forms::FileDialogKind kind) override;
    void setFocus(forms::Form& form, forms::Control& control) override;
    void repaint(forms::Form& form) override;

    // The window of form, made on first use.
    FormWindow& window(forms::Form& form);
    // Closes every window. The windows must go before their forms: the App drops its host
    // first; a form of a test's own is closed with closeAll before it goes.
    void closeAll();

private:
    QWidget* activeParent() const;
    // Makes window owned by owner for the desktop, or a window of its own without one.
    void own(FormWindow& window, QWidget* owner);
    void keepOnScreen(forms::Form& form, FormWindow& window);

    std::string title_;
    PortWaits portWaits_;
    std::map<forms::Form*, std::unique_ptr<FormWindow>> windows_;
};

} // namespace corvex::gui
