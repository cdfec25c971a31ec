#include "core/ops/PIC18_MODULE_Progress.h"

#include <cmath>

namespace corvex::PIC18_MODULE {

namespace {

bool hides(std::string_view mode, double maximum, double value) {
    return mode == "OFF" || value == maximum;
}

bool draws(std::string_view mode, double maximum) {
    return mode == "ON" && std::floor(maximum / 100) >= 1;
}

void show(App& app, const ProgressStep& step) {
    showProgress(app, step);
    if (step.draw)
        app.host().DoEvents();
}

} // namespace

ProgressStep stepProgress(std::string_view mode, double minimum, double maximum, double value) {
    ProgressStep step;
    step.hide = hides(mode, maximum, value);
    if (!draws(mode, maximum))
        return step;
    const double every = std::max(1.0, std::floor(maximum / 200));
    if (std::fmod(value, every) == 0)
        step.draw = progressDraw(minimum, maximum, value);
    return step;
}

PercentProgress percentProgress(std::string_view mode, double minimum, double maximum, double value,
                                std::int32_t lastPercent) {
    PercentProgress progress;
    progress.step.hide = hides(mode, maximum, value);
    if (!draws(mode, maximum))
        return progress;
    progress.computed = true;
    progress.percent = static_cast<std::int32_t>(std::floor(value / maximum * 100));
    if (progress.percent != lastPercent)
        progress.step.draw = progressDraw(minimum, maximum, value);
    return progress;
}

void msgProgressBar(App& app, std::string_view mode, double minimum, double maximum, double value) {
    show(app, stepProgress(mode, minimum, maximum, value));
}

void msgProgressBar_Off(App& app) {
    msgProgressBar(app, "OFF", 0, 0, 0);
}

void msgProgressBar_Change(App& app, std::string_view mode, double minimum, double maximum,
                           double value) {
    const PercentProgress progress =
        percentProgress(mode, minimum, maximum, value, app.run.control.Progress_Last_Percent);
    show(app, progress.step);
    if (progress.computed)
        app.run.control.Progress_Last_Percent = progress.percent;
}

} // namespace corvex::PIC18_MODULE
