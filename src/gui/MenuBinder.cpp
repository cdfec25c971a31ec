#include "gui/MenuBinder.h"

#include "forms/Form.h"
#include "gui/Text.h"

#include <QMenu>
#include <QMenuBar>

namespace corvex::gui {

MenuBinder::MenuBinder(forms::Form& form, QMenuBar& bar) {
    for (forms::MenuItem* item : form.menuBar())
        add(*item, bar);
}

void MenuBinder::add(forms::MenuItem& item, QWidget& parent) {
    const auto entries = item.items();
    QAction* action = nullptr;
    if (!entries.empty()) {
        auto* menu = new QMenu(&parent);
        // A menu that pops up raises its item's Click first, as the original does, so a
        // handler can set the entries' state before they are seen.
        QObject::connect(menu, &QMenu::aboutToShow, this, [&item] { forms::fire(item.onClick); });
        for (forms::MenuItem* entry : entries)
            add(*entry, *menu);
        action = menu->menuAction();
    } else {
        action = new QAction(&parent);
        QObject::connect(action, &QAction::triggered, this, [this, &item] {
            item.press();
            show(item);
        });
    }
    parent.addAction(action);
    actions_[&item] = action;
    show(item);
}

void MenuBinder::show(forms::MenuItem& item) {
    QAction* action = actions_.at(&item);
    action->setSeparator(item.isSeparator());
    if (!item.isSeparator())
        action->setText(qs(item.Caption()));
    // Only a checked entry is checkable, so the style draws no empty box beside the others.
    action->setCheckable(item.Checked());
    action->setChecked(item.Checked());
    action->setEnabled(item.Enabled());
    action->setVisible(item.Visible());
}

void MenuBinder::changed(forms::MenuItem& item, forms::Prop prop) {
    switch (prop) {
    case forms::Prop::Caption:
    case forms::Prop::Checked:
    case forms::Prop::Enabled:
    case forms::Prop::Visible:
        if (actions_.count(&item) != 0)
            show(item);
        break;
    default:
        break;
    }
}

QAction* MenuBinder::action(const forms::MenuItem& item) const {
    auto it = actions_.find(&item);
    return it == actions_.end() ? nullptr : it->second;
}

} // namespace corvex::gui
