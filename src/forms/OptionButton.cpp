#include "forms/OptionButton.h"

#include "forms/Form.h"

#include <algorithm>
#include <vector>

namespace corvex::forms {

bool OptionButton::propertyWritten(Prop id, bool changed) {
    Control::propertyWritten(id, changed);
    if (id != Prop::Value || !changed || !Value())
        return true;
    for (Control* c : form().controls())
        if (c != this && sameGroup(*c))
            static_cast<OptionButton*>(c)->Value.assign(false);
    fire(onClick);
    return true;
}

bool OptionButton::sameGroup(const Control& other) const {
    return other.kind() == Kind::OptionButton && other.Container() == Container() &&
           other.containerTab() == containerTab();
}

OptionButton& OptionButton::neighbour(bool next) {
    std::vector<OptionButton*> group;
    for (Control* c : form().tabOrder())
        if (c == this || (sameGroup(*c) && c->usable()))
            group.push_back(static_cast<OptionButton*>(c));
    const auto at = std::find(group.begin(), group.end(), this) - group.begin();
    const auto size = static_cast<std::ptrdiff_t>(group.size());
    return *group[static_cast<std::size_t>((at + (next ? 1 : size - 1)) % size)];
}

} // namespace corvex::forms
