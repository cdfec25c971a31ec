#include "forms/Form.h"

#include "forms/ControlArray.h"
#include "forms/Host.h"
#include "forms/Menu.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace corvex::forms {

namespace {

// What a window's Width and Height hold beyond its inner area, in pixels of the desktop the
// windows were designed on: the border on each side by BorderStyle (none, fixed single,
// sizable, fixed dialog, fixed and sizable tool window), the caption bar above, and the menu
// bar below the caption. The main window's background band shows the sum: it fills the inner
// area with the window width less 120 twips and, at the default height 7860, 7155 twips high.
constexpr int borderPixels[] = {0, 4, 4, 3, 3, 4};
constexpr int captionPixels = 19;
constexpr int toolCaptionPixels = 16;
constexpr int twipsPerPixel = 15;

int borderTwips(int borderStyle) {
    const bool known = borderStyle >= 0 && borderStyle < static_cast<int>(std::size(borderPixels));
    return (known ? borderPixels[borderStyle] : borderPixels[2]) * twipsPerPixel;
}

int captionTwips(int borderStyle) {
    if (borderStyle == 0)
        return 0;
    return (borderStyle >= 4 ? toolCaptionPixels : captionPixels) * twipsPerPixel;
}

} // namespace

Form::Form(Host& host, std::string name)
    : Control(Kind::Form, std::move(name), {vbButtonText, vbButtonFace, false}),
      MousePointer(*this, Prop::MousePointer, vbDefault),
      WindowState(*this, Prop::WindowState, vbNormal), BorderStyle(*this, Prop::BorderStyle, 2),
      ControlBox(*this, Prop::ControlBox, true), MinButton(*this, Prop::MinButton, true),
      MaxButton(*this, Prop::MaxButton, true), StartUpPosition(*this, Prop::StartUpPosition, 0),
      Loaded(*this, Prop::Loaded, false), host_(host) {
    form_ = this;
}

Form::~Form() {
    // The controls are members of the derived window and are gone by now.
    form_ = nullptr;
}

void Form::Load() {
    if (Loaded)
        return;
    if (unloadedOnce_) {
        resetState();
        design();
    }
    Loaded = true;
    shownSinceLoad_ = false;
    fire(onLoad);
}

void Form::Show(int modal, Form* owner) {
    Load();
    if (!Loaded)
        return;
    owner_ = owner;
    if (!std::exchange(shownSinceLoad_, true)) {
        host_.placeAtLoad(*this);
        if (active_ == nullptr)
            focusFirstControl();
    }
    Visible = true;
    if (modal == vbModal)
        host_.showModal(*this);
    else
        host_.show(*this);
}

void Form::Hide() {
    Visible = false;
}

bool Form::Unload(int unloadMode) {
    if (!Loaded)
        return true;
    int cancel = 0;
    fire(onQueryUnload, cancel, unloadMode);
    if (cancel != 0)
        return false;
    fire(onUnload, cancel);
    if (cancel != 0)
        return false;
    Visible = false;
    active_ = nullptr;
    unloadedOnce_ = true;
    Loaded = false;
    return true;
}

int Form::ScaleWidth() const {
    return std::max(0, Width() - 2 * borderTwips(BorderStyle()));
}
int Form::ScaleHeight() const {
    const int menu = menuBar().empty() ? 0 : menuBarTwips;
    return std::max(0,
                    Height() - 2 * borderTwips(BorderStyle()) - captionTwips(BorderStyle()) - menu);
}

Control* Form::find(const std::string& name, int index) const {
    auto it = std::find_if(controls_.begin(), controls_.end(), [&](const Control* c) {
        return c->Name() == name && c->Index() == index;
    });
    return it == controls_.end() ? nullptr : *it;
}

Control* Form::findShown(std::string_view displayName) const {
    auto it = std::find_if(controls_.begin(), controls_.end(),
                           [&](const Control* c) { return c->displayName() == displayName; });
    return it == controls_.end() ? nullptr : *it;
}

Control* Form::designed(std::string_view name, int index) {
    if (name == Name() && index < 0)
        return this;
    if (index < 0)
        return find(std::string(name));
    auto array = std::find_if(arrays_.begin(), arrays_.end(),
                              [&](const ArrayPlace& a) { return a.array->Name() == name; });
    return array == arrays_.end() ? nullptr : &array->array->element(index);
}

void Form::addArray(ControlArrayBase& array) {
    arrays_.push_back({&array, nextOrder_++});
}

void Form::removeArray(ControlArrayBase& array) {
    std::erase_if(arrays_, [&](const ArrayPlace& a) { return a.array == &array; });
}

std::vector<MenuItem*> Form::menuBar() const {
    std::vector<MenuItem*> bar;
    for (Control* c : controls_)
        if (c->kind() == Kind::Menu && c->Container() == nullptr)
            bar.push_back(static_cast<MenuItem*>(c));
    return bar;
}

int Form::observeAll(Observer observer) {
    allObservers_.emplace_back(nextToken_, std::move(observer));
    return nextToken_++;
}

void Form::unobserveAll(int token) {
    std::erase_if(allObservers_, [token](const auto& entry) { return entry.first == token; });
}

void Form::resetState() {
    resetProperties();
    for (Control* c : controls_)
        c->resetState();
}

void Form::add(Control& control) {
    // An element of an array stands where the array is declared, after the elements with
    // lower indexes, whenever it is made.
    auto array = std::find_if(arrays_.begin(), arrays_.end(), [&](const ArrayPlace& a) {
        return control.Index() >= 0 && a.array->Name() == control.Name();
    });
    control.order_ = array != arrays_.end() ? array->order : nextOrder_++;
    const auto before = [](const Control* a, const Control* b) {
        return std::pair(a->order_, a->Index()) < std::pair(b->order_, b->Index());
    };
    controls_.insert(std::upper_bound(controls_.begin(), controls_.end(), &control, before),
                     &control);
}

void Form::remove(Control& control) {
    std::erase(controls_, &control);
    if (active_ == &control)
        active_ = nullptr;
}

void Form::relay(Control& control, Prop id, int item) {
    const auto observers = allObservers_;
    for (const auto& [token, observer] : observers)
        observer(control, id, item);
}

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> order = controls_;
    std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
        return a->TabIndex() < b->TabIndex();
    });
    return order;
}

void Form::focusFirstControl() {
    for (Control* control : tabOrder())
        if (control->takesFocus() && control->TabStop() && control->SetFocus())
            return;
}

void Form::focus(Control& control) {
    if (active_ != &control) {
        Control* previous = std::exchange(active_, &control);
        if (previous != nullptr)
            fire(previous->onLostFocus);
        notify(Prop::ActiveControl);
        fire(control.onGotFocus);
    }
    host_.setFocus(*this, control);
}

} // namespace corvex::forms
