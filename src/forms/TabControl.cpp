#include "forms/TabControl.h"

#include <algorithm>

namespace corvex::forms {

TabControl::TabControl(Form& form, std::string name, int index)
    : Control(form, Kind::TabControl, std::move(name), index, {vbButtonText, vbButtonFace, true}) {
    resizePages();
}

void TabControl::resizePages() {
    const auto old = pages_.size();
    pages_.resize(static_cast<std::size_t>(Tabs()));
    for (auto i = old; i < pages_.size(); ++i)
        pages_[i].caption = "Tab " + std::to_string(i);
}

void TabControl::setItem(Prop id, int tab, const std::string& caption) {
    if (id != Prop::TabCaption || tab < 0 || tab >= Tabs())
        return;
    auto& page = pages_[static_cast<std::size_t>(tab)];
    if (page.caption == caption)
        return;
    page.caption = caption;
    notify(id, tab);
}

void TabControl::setItem(Prop id, int tab, bool flag) {
    if (tab < 0 || tab >= Tabs())
        return;
    auto& page = pages_[static_cast<std::size_t>(tab)];
    bool& target = id == Prop::TabVisible ? page.visible : page.enabled;
    if (target == flag)
        return;
    target = flag;
    notify(id, tab);
}

bool TabControl::propertyWritten(Prop id, bool changed) {
    switch (id) {
    case Prop::Tabs:
        if (Tabs() < 1)
            return false;
        resizePages();
        Tab.assign(std::min(Tab(), Tabs() - 1));
        previousTab_ = Tab();
        return Control::propertyWritten(id, changed);
    case Prop::Tab:
        if (Tab() < 0 || Tab() >= Tabs())
            return false;
        if (changed) {
            const int previous = std::exchange(previousTab_, Tab());
            notify(id);
            fire(onTabClick, previous);
        }
        return true;
    default:
        return Control::propertyWritten(id, changed);
    }
}

void TabControl::resetState() {
    Control::resetState();
    pages_.clear();
    resizePages();
    previousTab_ = Tab();
    notify(Prop::Tabs);
}

} // namespace corvex::forms
