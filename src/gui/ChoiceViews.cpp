#include "gui/ChoiceViews.h"

#include "gui/Text.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace corvex::gui {

using forms::Prop;

ChoiceView::ChoiceView(forms::Control& control, QAbstractButton* widget, FormWindow& window)
    : ControlView(control, widget, window), button_(widget) {
    // The box and its caption on the control's own background, which covers what lies
    // below, as in the original.
    button_->setAutoFillBackground(true);
    QObject::connect(button_, &QAbstractButton::clicked, this, [this] {
        if (syncing())
            return;
        this->control().press();
        fromModel([this] { showValue(); });
    });
}

bool ChoiceView::update(Prop prop, int) {
    switch (prop) {
    case Prop::Caption:
        button_->setText(displayLines(control().Caption()));
        return true;
    case Prop::Value:
        showValue();
        return true;
    case Prop::Alignment:
        // The box on the right of its caption.
        button_->setLayoutDirection(alignment() == forms::vbRightJustify ? Qt::RightToLeft
                                                                         : Qt::LeftToRight);
        return true;
    default:
        return false;
    }
}

std::optional<ControlView::CaptionRoom> ChoiceView::captionRoom() const {
    // The caption beside the box.
    QStyleOptionButton option;
    option.initFrom(button_);
    option.text = withoutAccessMarks(displayLines(control().Caption()));
    const bool check = qobject_cast<QCheckBox*>(button_) != nullptr;
    const QRect room = button_->style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button_);
    return CaptionRoom{option.text, room.size()};
}

void ChoiceView::refreshKind() {
    for (Prop prop : {Prop::Caption, Prop::Value, Prop::Alignment})
        update(prop, -1);
}

CheckBoxView::CheckBoxView(forms::CheckBox& box, FormWindow& window)
    : ChoiceView(box, new QCheckBox, window), box_(box) {
    static_cast<QCheckBox*>(button())->setTristate(false);
}

void CheckBoxView::showValue() {
    auto* check = static_cast<QCheckBox*>(button());
    check->setCheckState(box_.Value() == forms::vbChecked  ? Qt::Checked
                         : box_.Value() == forms::vbGrayed ? Qt::PartiallyChecked
                                                           : Qt::Unchecked);
}

OptionButtonView::OptionButtonView(forms::OptionButton& option, FormWindow& window)
    : ChoiceView(option, new QRadioButton, window), option_(option) {
    // The model clears the other options of the group itself.
    button()->setAutoExclusive(false);
}

void OptionButtonView::showValue() {
    button()->setChecked(option_.Value());
}

bool OptionButtonView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != button() || event->type() != QEvent::KeyPress)
        return ControlView::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const bool next = key.key() == Qt::Key_Down || key.key() == Qt::Key_Right;
    const bool previous = key.key() == Qt::Key_Up || key.key() == Qt::Key_Left;
    if (!next && !previous)
        return ControlView::eventFilter(watched, event);
    // The model's KeyDown comes first; a handler that drops the key keeps the choice.
    if (!ControlView::eventFilter(watched, event))
        chooseNeighbour(next);
    return true;
}

void OptionButtonView::chooseNeighbour(bool next) {
    forms::OptionButton& to = option_.neighbour(next);
    if (&to == &option_)
        return;
    // An arrow key is keyboard use: the window draws the focus frame, as after Tab.
    button()->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    to.SetFocus();
    to.press();
}

} // namespace corvex::gui
