#pragma once
// Check boxes and option buttons. A user's click is the control's press(): the model decides
// the new value (and raises Click); the widget then shows the model's value. An arrow key on
// an option button chooses the next (down, right) or previous (up, left) option of its group,
// as in the desktop's option groups: the model keeps the group, so Qt's own handling of them,
// whose arrow keys only move the focus without it, is off.

#include "forms/CheckBox.h"
#include "forms/OptionButton.h"
#include "gui/ControlView.h"

#include <QAbstractButton>

namespace corvex::gui {

class ChoiceView : public ControlView {
public:
    ChoiceView(forms::Control& control, QAbstractButton* widget, FormWindow& window);

protected:
    bool update(forms::Prop prop, int item) override;
    void refreshKind() override;
    std::optional<CaptionRoom> captionRoom() const override;
    virtual void showValue() = 0;
    virtual int alignment() const = 0;
    QAbstractButton* button() const { return button_; }

private:
    QAbstractButton* button_;
};

class CheckBoxView final : public ChoiceView {
public:
    CheckBoxView(forms::CheckBox& box, FormWindow& window);

protected:
    void showValue() override;
    int alignment() const override { return box_.Alignment(); }

private:
    forms::CheckBox& box_;
};

class OptionButtonView final : public ChoiceView {
public:
    OptionButtonView(forms::OptionButton& option, FormWindow& window);

protected:
    void showValue() override;
    int alignment() const override { return option_.Alignment(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The focus, then the choice, as a click on the neighbour gives them.
    void chooseNeighbour(bool next);

    forms::OptionButton& option_;
};

} // namespace corvex::gui
