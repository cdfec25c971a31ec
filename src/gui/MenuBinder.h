#pragma once
// The menu bar of a window from its menu items: an item with entries opens a menu, one
// without sits on the bar as a command. Captions keep their "&" access keys; "-" is a
// separator; Checked shows a check mark; Visible and Enabled follow the model. Choosing an
// entry is the item's press() (raising Click); the check mark then shows the model's state.

#include "forms/Menu.h"

#include <QObject>

#include <map>

class QAction;
class QMenuBar;
class QWidget;

namespace corvex::forms {
class Form;
}

namespace corvex::gui {

class MenuBinder final : public QObject {
public:
    MenuBinder(forms::Form& form, QMenuBar& bar);

    // A property of a menu item changed in the model.
    void changed(forms::MenuItem& item, forms::Prop prop);
    QAction* action(const forms::MenuItem& item) const;

private:
    void add(forms::MenuItem& item, QWidget& parent);
    void show(forms::MenuItem& item);

    std::map<const forms::MenuItem*, QAction*> actions_;
};

} // namespace corvex::gui
