#pragma once
// A combo box or drop-down list. Choosing an entry writes ListIndex (raising Click, also for
// the entry already chosen, as the original does); typing into a combo box writes Text
// (raising Change); opening the list raises DropDown.

#include "forms/ComboBox.h"
#include "gui/ControlView.h"

#include <QComboBox>

namespace corvex::gui {

class ComboBoxView final : public ControlView {
public:
    ComboBoxView(forms::ComboBox& combo, FormWindow& window);

protected:
    bool update(forms::Prop prop, int item) override;
    void refreshKind() override;

private:
    void showList(int item);
    void showChoice();

    forms::ComboBox& combo_;
    QComboBox* widget_;
};

} // namespace corvex::gui
