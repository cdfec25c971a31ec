#include "forms/Form.h"

#include "forms/Host.h"
#include "forms/Menu.h"

#include <algorithm>

namespace corvex::forms {

namespace {
// Frame of a fixed-single window in twips: borders left and right, caption and borders
// above and below (4 px borders, 23 px caption at 15 twips a pixel).
constexpr int frameWidth = 120;
constexpr int frameHeight = 465;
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
    fire(onLoad);
}

void Form::Show(int modal, Form* owner) {
    Load();
    if (!Loaded)
        return;
    owner_ = owner;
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
    return std::max(0, Width() - frameWidth);
}
int Form::ScaleHeight() const {
    return std::max(0, Height() - frameHeight);
}

Control* Form::find(const std::string& name, int index) const {
    auto it = std::find_if(controls_.begin(), controls_.end(), [&](const Control* c) {
        return c->Name() == name && c->Index() == index;
    });
    return it == controls_.end() ? nullptr : *it;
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
    controls_.push_back(&control);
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
