#include "forms/OptionButton.h"

#include "forms/Form.h"

namespace corvex::forms {

bool OptionButton::propertyWritten(Prop id, bool changed) {
    Control::propertyWritten(id, changed);
    if (id != Prop::Value || !changed || !Value())
        return true;
    for (Control* c : form().controls()) {
        if (c == this || c->kind() != Kind::OptionButton || c->Container() != Container() ||
            c->containerTab() != containerTab())
            continue;
        static_cast<OptionButton*>(c)->Value.assign(false);
    }
    fire(onClick);
    return true;
}

} // namespace corvex::forms
