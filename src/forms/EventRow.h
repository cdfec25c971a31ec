#pragma once
// A window's plain event wiring as a table: each row connects one event of a control to the
// window's handler of the same name, control_event, as the windows name their handlers:
//
//     const forms::EventRow<frmX> events[] = {
//         CORVEX_EVENT(frmX, Form, Load),           // frmX::Form_Load()
//         CORVEX_EVENT(frmX, Command_ok, Click),    // frmX::Command_ok_Click()
//         CORVEX_EVENT(frmX, Text_ID, KeyPress),    // frmX::Text_ID_KeyPress(int& keyAscii)
//         CORVEX_EVENT(frmX, HFGrid, Click),        // frmX::HFGrid_Click(int index)
//     };
//     forms::connectEvents(*this, events);
//
// "Form" is the window itself. A row of a control array connects every element made so far
// and hands the handler the element's index first, as the original's handlers receive it.
// The handler's arguments are the event's: none; (int& keyAscii) for KeyPress;
// (int& keyCode, int shift) for KeyDown and KeyUp; (int button, int shift, float x, float y)
// for the mouse events; (int previousTab) for Click of a tab control; (int& cancel) for
// Unload; (int& cancel, int unloadMode) for QueryUnload.

#include "forms/Form.h"

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>

namespace corvex::forms {

enum class Event {
    Click,
    DblClick,
    Change,
    GotFocus,
    LostFocus,
    KeyPress,
    KeyDown,
    KeyUp,
    MouseDown,
    MouseUp,
    MouseMove,
    DropDown,
    SelChange,
    RowColChange,
    Load,
    Unload,
    QueryUnload,
    Activate,
    Deactivate,
    Resize,
};

// Where a control keeps the handler of one of its events, by the handler's arguments.
using EventSlot =
    std::variant<std::function<void()>*, std::function<void(int&)>*,
                 std::function<void(int&, int)>*, std::function<void(int, int, float, float)>*,
                 std::function<void(int)>*>;

// The slot of event on control; std::logic_error when its kind has no such event.
EventSlot eventSlot(Control& control, Event event);
// "Combo_device_KeyPress": the handler name a row stands for, for the messages of faults.
std::string handlerName(std::string_view control, Event event);

template <class F> class EventRow {
public:
    template <class... Args>
    EventRow(std::string_view control, Event event, void (F::*handler)(Args...))
        : control_(control), event_(event),
          connect_([handler, control, event](F& window, Control& c) {
              std::visit(
                  [&](auto* slot) { connectSlot(*slot, window, handler, c, control, event); },
                  eventSlot(c, event));
          }) {}

    std::string_view control() const { return control_; }
    Event event() const { return event_; }
    void connect(F& window, Control& control) const { connect_(window, control); }

private:
    template <class... Slot, class... Args>
    static void connectSlot(std::function<void(Slot...)>& slot, F& window,
                            void (F::*handler)(Args...), Control& c, std::string_view control,
                            Event event) {
        if constexpr (std::is_same_v<std::tuple<Args...>, std::tuple<Slot...>>) {
            if (c.Index() < 0) {
                slot = [&window, handler](Slot... args) { (window.*handler)(args...); };
                return;
            }
        }
        if constexpr (std::is_same_v<std::tuple<Args...>, std::tuple<int, Slot...>>) {
            if (c.Index() >= 0) {
                slot = [&window, handler, index = c.Index()](Slot... args) {
                    (window.*handler)(index, args...);
                };
                return;
            }
        }
        throw std::logic_error(handlerName(control, event) +
                               " does not take the event's arguments");
    }

    std::string_view control_;
    Event event_;
    std::function<void(F&, Control&)> connect_;
};

// Connects every row. A row naming no control of the window is a fault of the window class:
// std::logic_error.
template <class F>
void connectEvents(F& window, std::type_identity_t<std::span<const EventRow<F>>> rows) {
    for (const EventRow<F>& row : rows) {
        if (row.control() == "Form") {
            row.connect(window, window);
            continue;
        }
        bool found = false;
        for (Control* c : window.controls())
            if (c->Name() == row.control()) {
                row.connect(window, *c);
                found = true;
            }
        if (!found)
            throw std::logic_error(handlerName(row.control(), row.event()) +
                                   " is for a control the window does not have");
    }
}

} // namespace corvex::forms

// A row for control's event and the handler control_event of Window.
#define CORVEX_EVENT(Window, control, event)                                                       \
    ::corvex::forms::EventRow<Window>(#control, ::corvex::forms::Event::event,                     \
                                      &Window::control##_##event)
