#pragma once
// A combo box or drop-down list. Choosing an entry writes ListIndex (raising Click, also for
// the entry already chosen, as the original does); typing into a combo box writes Text
// (raising Change); opening the list raises DropDown. While its list is open, Enter and
// Escape are the list's: after the box's own KeyDown and KeyPress, Enter chooses the
// highlighted entry and Escape closes the list without a choice, and neither reaches the
// window's Default or Cancel button.

#include "forms/ComboBox.h"
#include "gui/ControlView.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPointer>

namespace corvex::gui {

class ComboBoxView final : public ControlView {
public:
    ComboBoxView(forms::ComboBox& combo, FormWindow& window);

protected:
    bool update(forms::Prop prop, int item) override;
    void refreshKind() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showList(int item);
    void showChoice();
    void choose(int index);
    // A key of the open list; true when the list took it.
    bool listKey(QEvent& event);

    forms::ComboBox& combo_;
    QComboBox* widget_;
    QPointer<QAbstractItemView> list_; // the open list's view; null while it is made
};

} // namespace corvex::gui
