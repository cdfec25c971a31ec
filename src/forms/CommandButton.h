#pragma once
// A push button. Style 1 is the graphical style: it shows BackColor and, when Picture names
// an image, the picture above the caption. Picture is a name the renderer resolves to an
// image of the program's own (the original's pictures are not used).

#include "forms/Control.h"
#include "forms/Form.h"

namespace corvex::forms {

constexpr int vbButtonStandard = 0;
constexpr int vbButtonGraphical = 1;

class CommandButton final : public Control {
public:
    CommandButton(Form& form, std::string name, int index = -1)
        : Control(form, Kind::CommandButton, std::move(name), index,
                  {vbButtonText, vbButtonFace, true}) {}

    Property<int> Style{*this, Prop::Style, vbButtonStandard};
    Property<std::string> Picture{*this, Prop::Picture};
    // Enter presses it, unless the control with the focus takes Enter itself (another command
    // button, an open drop-down list).
    Property<bool> Default{*this, Prop::Default, false};
    // Escape presses it, unless an open drop-down list takes Escape itself.
    Property<bool> Cancel{*this, Prop::Cancel, false};

    // Enter for the Default button, Escape for the Cancel button, when the control with the
    // focus does not take the key: raises Click while the button is enabled and its window can
    // be used, shown or not, as the original does: a window's cancel button that is never shown
    // still closes it on Escape.
    void pressByKey() {
        if (usable(true))
            fire(onClick);
    }
};

} // namespace corvex::forms
