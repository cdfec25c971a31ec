#include "gui/ComboBoxView.h"

#include "gui/KeyCodes.h"
#include "gui/Text.h"

#include <QLineEdit>

namespace corvex::gui {

using forms::Prop;

namespace {

// Raises the model's DropDown before the list opens, so a handler can fill it first.
class DropDownCombo final : public QComboBox {
public:
    explicit DropDownCombo(forms::ComboBox& combo) : combo_(combo) {}
    void showPopup() override {
        forms::fire(combo_.onDropDown);
        QComboBox::showPopup();
    }

private:
    forms::ComboBox& combo_;
};

} // namespace

ComboBoxView::ComboBoxView(forms::ComboBox& combo, FormWindow& window)
    : ControlView(combo, new DropDownCombo(combo), window), combo_(combo),
      widget_(static_cast<QComboBox*>(widget())) {
    widget_->setInsertPolicy(QComboBox::NoInsert);
    widget_->setMaxVisibleItems(16);
    QObject::connect(widget_, &QComboBox::activated, this, [this](int index) { choose(index); });
    // Before the combo box's own filter of its list, which would close the list on the
    // shortcut override and so let the key press that follows reach the window's buttons.
    list_ = widget_->view();
    list_->installEventFilter(this);
}

void ComboBoxView::choose(int index) {
    if (!syncing())
        combo_.ListIndex = index;
}

bool ComboBoxView::listKey(QEvent& event) {
    const WindowKey key = windowKeyOf(event);
    if (key == WindowKey::None)
        return false;
    // The override accepted, no shortcut of the window sees the key; the list closes on the
    // key press itself, while it is still the list's.
    event.accept();
    if (event.type() != QEvent::KeyPress)
        return true;
    // The combo box has the focus: its own key events come first (the configuration grid's
    // editor closes on Escape), and a handler may drop the key.
    const bool dropped = ControlView::eventFilter(widget_, &event);
    const QModelIndex highlighted = list_->currentIndex();
    widget_->hidePopup();
    if (!dropped && key == WindowKey::Enter && highlighted.isValid() &&
        (highlighted.flags() & Qt::ItemIsEnabled))
        choose(highlighted.row());
    return true;
}

bool ComboBoxView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_)
        return listKey(*event);
    return ControlView::eventFilter(watched, event);
}

void ComboBoxView::showList(int item) {
    const auto& items = combo_.items();
    if (item >= 0 && item < static_cast<int>(items.size()) &&
        widget_->count() + 1 == static_cast<int>(items.size())) {
        widget_->insertItem(item, qs(items[static_cast<std::size_t>(item)]));
    } else {
        widget_->clear();
        for (const std::string& entry : items)
            widget_->addItem(qs(entry));
    }
    showChoice();
}

void ComboBoxView::showChoice() {
    widget_->setCurrentIndex(combo_.ListIndex());
    if (widget_->isEditable() && widget_->currentText() != qs(combo_.Text()))
        widget_->setEditText(qs(combo_.Text()));
}

bool ComboBoxView::update(Prop prop, int item) {
    switch (prop) {
    case Prop::List:
        showList(item);
        return true;
    case Prop::ListIndex:
    case Prop::Text:
        showChoice();
        return true;
    case Prop::Style: {
        const bool editable = combo_.Style() != forms::vbComboDropdownList;
        if (widget_->isEditable() != editable) {
            widget_->setEditable(editable);
            if (editable) {
                // The mouse reaches the line edit; focus and keys reach the combo box.
                widget_->lineEdit()->installEventFilter(this);
                QObject::connect(widget_->lineEdit(), &QLineEdit::textEdited, this,
                                 [this](const QString& text) {
                                     if (!syncing())
                                         combo_.Text = str(text);
                                 });
            }
        }
        showChoice();
        return true;
    }
    case Prop::IMEMode:
        widget_->setAttribute(Qt::WA_InputMethodEnabled,
                              combo_.IMEMode() != forms::vbIMEModeDisable);
        return true;
    default:
        return false;
    }
}

void ComboBoxView::refreshKind() {
    update(Prop::Style, -1);
    showList(-1);
    update(Prop::IMEMode, -1);
}

} // namespace corvex::gui
