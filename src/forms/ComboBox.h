#pragma once
// A combo box (Style 0, a text with a list) or a drop-down list (Style 2, a choice only).
//
// Writing ListIndex selects that entry, sets Text to it and raises Click, also when the
// position does not change (the original does the same; handlers rely on it). A position
// outside -1..ListCount()-1 is refused and changes nothing. Writing Text of a drop-down list
// selects the entry with exactly that text (raising Click); a text not in the list changes
// nothing. Writing Text of a combo box raises Change.
//
// Observers: Prop::List with item i when entry i was inserted, -1 when the list must be read
// again whole (cleared, an entry removed).

#include "forms/Control.h"

#include <vector>

namespace corvex::forms {

constexpr int vbComboDropdown = 0;
constexpr int vbComboSimple = 1;
constexpr int vbComboDropdownList = 2;

class ComboBox final : public Control {
public:
    ComboBox(Form& form, std::string name, int index = -1)
        : Control(form, Kind::ComboBox, std::move(name), index,
                  {vbWindowText, vbWindowBackground, true}) {}

    Property<int> Style{*this, Prop::Style, vbComboDropdown};
    Property<int> ListIndex{*this, Prop::ListIndex, -1};
    Property<int> IMEMode{*this, Prop::IMEMode, vbIMEModeNoControl};

    std::function<void()> onChange;
    std::function<void()> onDropDown;

    // Adds item at index (-1: at the end).
    void AddItem(const std::string& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return static_cast<int>(items_.size()); }
    // Entry index; "" outside the list.
    std::string List(int index) const;
    const std::vector<std::string>& items() const { return items_; }
    // Position of the entry with exactly this text, -1 when none.
    int find(const std::string& text) const;

    bool propertyWritten(Prop id, bool changed) override;
    void resetState() override;

private:
    std::vector<std::string> items_;
};

} // namespace corvex::forms
