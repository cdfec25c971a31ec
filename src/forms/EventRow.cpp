#include "forms/EventRow.h"

#include "forms/ComboBox.h"
#include "forms/FlexGrid.h"
#include "forms/RichTextBox.h"
#include "forms/TabControl.h"
#include "forms/TextBox.h"

#include <array>
#include <optional>

namespace corvex::forms {

namespace {

constexpr std::array eventNames = {
    "Click", "DblClick",  "Change",      "GotFocus",  "LostFocus",  "KeyPress",  "KeyDown",
    "KeyUp", "MouseDown", "MouseUp",     "MouseMove", "DropDown",   "SelChange", "RowColChange",
    "Load",  "Unload",    "QueryUnload", "Activate",  "Deactivate", "Resize",
};
static_assert(eventNames.size() == static_cast<std::size_t>(Event::Resize) + 1);

std::function<void()>* changeSlot(Control& control) {
    switch (control.kind()) {
    case Kind::TextBox:
        return &static_cast<TextBox&>(control).onChange;
    case Kind::ComboBox:
        return &static_cast<ComboBox&>(control).onChange;
    case Kind::RichTextBox:
        return &static_cast<RichTextBox&>(control).onChange;
    default:
        return nullptr;
    }
}

// The events only some kinds raise; nullptr-free variant or nothing.
std::optional<EventSlot> kindSlot(Control& control, Event event) {
    const Kind kind = control.kind();
    switch (event) {
    case Event::Click:
        if (kind == Kind::TabControl)
            return &static_cast<TabControl&>(control).onTabClick;
        return &control.onClick;
    case Event::Change:
        if (auto* slot = changeSlot(control))
            return slot;
        return {};
    case Event::DropDown:
        if (kind == Kind::ComboBox)
            return &static_cast<ComboBox&>(control).onDropDown;
        return {};
    case Event::SelChange:
        if (kind == Kind::RichTextBox)
            return &static_cast<RichTextBox&>(control).onSelChange;
        return {};
    case Event::RowColChange:
        if (kind == Kind::FlexGrid)
            return &static_cast<FlexGrid&>(control).onRowColChange;
        return {};
    default:
        break;
    }
    if (kind != Kind::Form)
        return {};
    auto& form = static_cast<Form&>(control);
    switch (event) {
    case Event::Load:
        return &form.onLoad;
    case Event::Unload:
        return &form.onUnload;
    case Event::QueryUnload:
        return &form.onQueryUnload;
    case Event::Activate:
        return &form.onActivate;
    case Event::Deactivate:
        return &form.onDeactivate;
    case Event::Resize:
        return &form.onResize;
    default:
        return {};
    }
}

} // namespace

std::string handlerName(std::string_view control, Event event) {
    return std::string(control) + "_" + eventNames.at(static_cast<std::size_t>(event));
}

EventSlot eventSlot(Control& control, Event event) {
    switch (event) {
    case Event::DblClick:
        return &control.onDblClick;
    case Event::GotFocus:
        return &control.onGotFocus;
    case Event::LostFocus:
        return &control.onLostFocus;
    case Event::KeyPress:
        return &control.onKeyPress;
    case Event::KeyDown:
        return &control.onKeyDown;
    case Event::KeyUp:
        return &control.onKeyUp;
    case Event::MouseDown:
        return &control.onMouseDown;
    case Event::MouseUp:
        return &control.onMouseUp;
    case Event::MouseMove:
        return &control.onMouseMove;
    default:
        break;
    }
    if (auto slot = kindSlot(control, event))
        return *slot;
    throw std::logic_error(control.displayName() + " raises no " +
                           handlerName("", event).substr(1));
}

} // namespace corvex::forms
