#pragma once
// Colours of the window model (&HBBGGRR, or a system colour) as Qt colours.

#include "forms/Color.h"

#include <QColor>
#include <QPalette>

namespace corvex::gui {

// A system colour is taken from palette, which stands for the desktop's colours.
QColor qtColor(forms::Color color, const QPalette& palette);

} // namespace corvex::gui
