#pragma once
// A menu item. An item without a container sits on the menu bar; the others sit in the menu
// of their container (setContainer(parentItem)). A Caption of "-" makes a separator; "&" marks
// the access key ("&&" is a plain "&"). Click is raised by press() (a user's choice).

#include "forms/Control.h"

#include <vector>

namespace corvex::forms {

class MenuItem final : public Control {
public:
    MenuItem(Form& form, std::string name, int index = -1)
        : Control(form, Kind::Menu, std::move(name), index, {vbButtonText, vbButtonFace, false}) {}

    Property<bool> Checked{*this, Prop::Checked, false};

    bool isSeparator() const { return Caption() == "-"; }
    // The entries of this item's menu in display order.
    std::vector<MenuItem*> items() const;
};

} // namespace corvex::forms
