#pragma once
// A window's place as the settings keep it (section "Settings6", twips as decimal text).

#include "app/App.h"

namespace corvex {

// The stored value of key (one of the place members of Settings6) in twips, or the key's
// default when the stored value is no sane place: not a number, far beyond any screen, or, for
// a size (positive), nothing at all.
int storedTwips(App& app, float Settings6::*member, const char* key, bool positive = false);

// Whether the settings hold a value under key: a window that has never been placed has none.
bool isStored(App& app, const char* key);

} // namespace corvex
