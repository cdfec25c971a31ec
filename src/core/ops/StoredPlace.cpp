#include "core/ops/StoredPlace.h"

#include "core/ops/SettingsKeys.h"

#include <cmath>

namespace corvex {

namespace {

// Stored places further out than this are not a window's place (a damaged settings file).
constexpr float farthestTwips = 1.0e7F;

} // namespace

int storedTwips(App& app, float Settings6::*member, const char* key, bool positive) {
    const float fallback = Settings6{}.*member;
    app.settings6.*member = fallback;
    settings::read(app, key);
    const float value = app.settings6.*member;
    if (!std::isfinite(value) || std::fabs(value) > farthestTwips || (positive && value <= 0))
        app.settings6.*member = fallback;
    return static_cast<int>(std::lround(app.settings6.*member));
}

bool isStored(App& app, const char* key) {
    return !settings::readText(app, key, "").empty();
}

} // namespace corvex
