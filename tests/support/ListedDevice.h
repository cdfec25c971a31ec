#pragma once
// Benches that make a device the selected one by setting its values themselves list it in
// Combo_device and show it there without running the device selection, which would read it
// from device6.ini and ask what a selection asks.

#include "forms/ComboBox.h"

#include <string>
#include <utility>

namespace corvex::test {

inline void showListedDevice(forms::ComboBox& combo, const std::string& name) {
    auto selection = std::exchange(combo.onClick, nullptr);
    combo.AddItem(name);
    combo.ListIndex = combo.ListCount() - 1;
    combo.onClick = std::move(selection);
}

} // namespace corvex::test
