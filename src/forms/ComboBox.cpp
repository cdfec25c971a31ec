#include "forms/ComboBox.h"

#include <algorithm>

namespace corvex::forms {

void ComboBox::AddItem(const std::string& item, int index) {
    if (index < 0 || index > ListCount())
        index = ListCount();
    items_.insert(items_.begin() + index, item);
    if (ListIndex() >= index)
        ListIndex.assign(ListIndex() + 1);
    notify(Prop::List, index);
}

void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= ListCount())
        return;
    items_.erase(items_.begin() + index);
    if (ListIndex() == index) {
        ListIndex.assign(-1);
        if (Style() == vbComboDropdownList)
            Text.assign("");
    } else if (ListIndex() > index) {
        ListIndex.assign(ListIndex() - 1);
    }
    notify(Prop::List);
}

void ComboBox::Clear() {
    items_.clear();
    ListIndex.assign(-1);
    Text.assign("");
    notify(Prop::List);
}

std::string ComboBox::List(int index) const {
    return index >= 0 && index < ListCount() ? items_[index] : std::string();
}

int ComboBox::find(const std::string& text) const {
    auto it = std::find(items_.begin(), items_.end(), text);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

bool ComboBox::propertyWritten(Prop id, bool changed) {
    if (id == Prop::ListIndex) {
        if (ListIndex() < -1 || ListIndex() >= ListCount())
            return false;
        if (changed)
            notify(id);
        if (ListIndex() >= 0 || Style() == vbComboDropdownList)
            Text.assign(List(ListIndex()));
        fire(onClick);
        return true;
    }
    if (id == Prop::Text) {
        const int match = find(Text());
        if (Style() == vbComboDropdownList) {
            if (match < 0)
                return false;
            if (changed)
                notify(id);
            ListIndex = match;
            return true;
        }
        Control::propertyWritten(id, changed);
        ListIndex.assign(match);
        if (changed)
            fire(onChange);
        return true;
    }
    return Control::propertyWritten(id, changed);
}

void ComboBox::resetState() {
    items_.clear();
    Control::resetState();
    notify(Prop::List);
}

} // namespace corvex::forms
