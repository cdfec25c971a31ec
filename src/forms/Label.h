#pragma once
// A label: a caption with alignment and an optional border.

#include "forms/Control.h"

namespace corvex::forms {

class Label final : public Control {
public:
    Label(Form& form, std::string name, int index = -1)
        : Control(form, Kind::Label, std::move(name), index, {vbButtonText, vbButtonFace, false}) {}

    Property<int> Alignment{*this, Prop::Alignment, vbLeftJustify};
    Property<int> BorderStyle{*this, Prop::BorderStyle, 0}; // 1: fixed single
    Property<int> BackStyle{*this, Prop::BackStyle, 1};     // 0: transparent
    Property<bool> AutoSize{*this, Prop::AutoSize, false};
    Property<bool> WordWrap{*this, Prop::WordWrap, false};
};

} // namespace corvex::forms
