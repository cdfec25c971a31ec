#include "core/ops/ProgressDisplay.h"

#include "app/App.h"

#include "core/model/DecimalText.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace corvex {

namespace {

bool fitsSingle(double x) {
    return std::fabs(x) <= std::numeric_limits<float>::max();
}

} // namespace

ProgressDraw progressDraw(double minimum, double maximum, double value) {
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.0f%%", std::floor(value / maximum * 100));
    return {static_cast<float>(minimum), static_cast<float>(maximum), static_cast<float>(value),
            percent};
}

ProgressStep progressStep(std::string_view mode, double minimum, double maximum, double value) {
    ProgressStep step;
    step.hide = mode == "OFF" || value == maximum;
    // The bar holds single-precision numbers; values beyond them are not drawn.
    if (mode != "ON" || !(maximum >= 100) || !fitsSingle(maximum) || !fitsSingle(minimum) ||
        !fitsSingle(value))
        return step;
    const double d = roundHalfEven(maximum / 100);
    if (std::fmod(roundHalfEven(value), d) != 0)
        return step;
    step.draw = progressDraw(minimum, maximum, value);
    return step;
}

void showProgress(App& app, const ProgressStep& step) {
    auto& frm = app.frmMain();
    if (step.hide) {
        frm.P_Bar.Visible = false;
        frm.Lbl_Persent.Visible = false;
    }
    if (step.draw) {
        frm.P_Bar.Min = step.draw->Min;
        frm.P_Bar.Max = step.draw->Max;
        frm.P_Bar.Value = step.draw->Value;
        frm.P_Bar.Visible = true;
        frm.Lbl_Persent.Caption = step.draw->percent;
        frm.Lbl_Persent.Visible = true;
    }
}

} // namespace corvex

namespace corvex::Module1 {

void msgProgressBar(App& app, std::string_view mode, double minimum, double maximum, double value) {
    showProgress(app, progressStep(mode, minimum, maximum, value));
}

} // namespace corvex::Module1
