#include "forms/Control.h"

#include "forms/Form.h"
#include "forms/Host.h"

#include <algorithm>

namespace corvex::forms {

namespace {
constexpr double defaultFontSize = 9.0;
const char* const defaultFontName = "MS UI Gothic";
} // namespace

Control::Control(Form& form, Kind kind, std::string name, int index, Defaults defaults)
    : Control(&form, kind, std::move(name), index, defaults) {}

Control::Control(Kind kind, std::string name, Defaults defaults)
    : Control(nullptr, kind, std::move(name), -1, defaults) {}

Control::Control(Form* form, Kind kind, std::string name, int index, Defaults defaults)
    : Caption(*this, Prop::Caption), Text(*this, Prop::Text), Enabled(*this, Prop::Enabled, true),
      // A window starts hidden, its controls shown.
      Visible(*this, Prop::Visible, form != nullptr), Left(*this, Prop::Left),
      Top(*this, Prop::Top), Width(*this, Prop::Width), Height(*this, Prop::Height),
      ForeColor(*this, Prop::ForeColor, defaults.foreColor),
      BackColor(*this, Prop::BackColor, defaults.backColor),
      FontName(*this, Prop::FontName, defaultFontName),
      FontSize(*this, Prop::FontSize, defaultFontSize), FontBold(*this, Prop::FontBold),
      FontItalic(*this, Prop::FontItalic), FontUnderline(*this, Prop::FontUnderline),
      ToolTipText(*this, Prop::ToolTipText), TabIndex(*this, Prop::TabIndex),
      TabStop(*this, Prop::TabStop, defaults.tabStop), kind_(kind), name_(std::move(name)),
      index_(index), form_(form) {
    if (form != nullptr)
        form->add(*this);
}

Control::~Control() {
    if (form_ != nullptr && form_ != this)
        form_->remove(*this);
}

std::string Control::displayName() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::setContainer(Control& container, int tab) {
    if (container_ == &container && containerTab_ == tab)
        return;
    container_ = &container;
    containerTab_ = tab;
    notify(Prop::Container);
}

void Control::Move(int left, int top, int width, int height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

void Control::Move(int left, int top) {
    Left = left;
    Top = top;
}

bool Control::takesFocus() const {
    switch (kind_) {
    case Kind::CommandButton:
    case Kind::TextBox:
    case Kind::ComboBox:
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::RichTextBox:
    case Kind::FlexGrid:
    case Kind::TabControl:
        return true;
    default:
        return false;
    }
}

bool Control::SetFocus() {
    for (const Control* c = this; c != nullptr; c = c->container_)
        if (!c->Enabled() || !c->Visible())
            return false;
    if (!form_->Enabled())
        return false;
    form_->focus(*this);
    return true;
}

void Control::Refresh() {
    form_->host().repaint(*form_);
}

void Control::press() {
    if (usable())
        fire(onClick);
}

bool Control::usable(bool evenHidden) const {
    for (const Control* c = this; c != nullptr; c = c->container_)
        if (!c->Enabled() || (!evenHidden && !c->Visible()))
            return false;
    return form_ == this || (form_->Enabled() && form_->Visible());
}

bool Control::shownOnScreen() const {
    for (const Control* c = this; c != nullptr; c = c->container_)
        if (!c->Visible())
            return false;
    return form_->Visible();
}

int Control::observe(Observer observer) {
    observers_.emplace_back(nextToken_, std::move(observer));
    return nextToken_++;
}

void Control::unobserve(int token) {
    std::erase_if(observers_, [token](const auto& entry) { return entry.first == token; });
}

bool Control::propertyWritten(Prop id, bool changed) {
    if (changed)
        notify(id);
    return true;
}

void Control::notify(Prop id, int item) {
    // A copy, so that an observer may add or remove observers while it is told.
    const auto observers = observers_;
    for (const auto& [token, observer] : observers)
        observer(*this, id, item);
    if (form_ != nullptr)
        form_->relay(*this, id, item);
}

} // namespace corvex::forms
