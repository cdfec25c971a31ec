#pragma once
// A progress bar. Value stays within Min..Max: a value outside is taken as the nearest end
// (the original's control stops the program with an error instead). While Min is above Max
// (between the writes of a new range) Value is Min.

#include "forms/Control.h"

#include <algorithm>

namespace corvex::forms {

class ProgressBar final : public Control {
public:
    ProgressBar(Form& form, std::string name, int index = -1)
        : Control(form, Kind::ProgressBar, std::move(name), index,
                  {vbButtonText, vbButtonFace, false}) {}

    Property<double> Min{*this, Prop::Min, 0.0};
    Property<double> Max{*this, Prop::Max, 100.0};
    Property<double> Value{*this, Prop::Value, 0.0};

    bool propertyWritten(Prop id, bool changed) override {
        if (id == Prop::Value || id == Prop::Min || id == Prop::Max) {
            Value.assign(std::clamp(Value(), Min(), std::max(Min(), Max())));
        }
        return Control::propertyWritten(id, changed);
    }
};

} // namespace corvex::forms
