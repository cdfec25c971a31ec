#include "forms/Menu.h"

#include "forms/Form.h"

namespace corvex::forms {

std::vector<MenuItem*> MenuItem::items() const {
    std::vector<MenuItem*> entries;
    for (Control* c : form().controls())
        if (c->kind() == Kind::Menu && c->Container() == this)
            entries.push_back(static_cast<MenuItem*>(c));
    return entries;
}

} // namespace corvex::forms
