#pragma once
// Check boxes and option buttons. A user's click is the control's press(): the model decides
// the new value (and raises Click); the widget then shows the model's value.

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

private:
    forms::OptionButton& option_;
};

} // namespace corvex::gui
