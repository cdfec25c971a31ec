#pragma once
// What one report to the progress display changes. The bar is redrawn only at every d-th
// value, d being a hundredth of the maximum, so a long transfer redraws it about a hundred
// times whatever its length.

#include <optional>
#include <string>
#include <string_view>

namespace corvex {

class App;

struct ProgressDraw {
    // The bar's range and value, as single-precision numbers.
    float Min = 0, Max = 0, Value = 0;
    std::string percent; // "37%"
};

struct ProgressStep {
    bool hide = false;                // hide the bar and its percentage first
    std::optional<ProgressDraw> draw; // then show them with these values
};

// The drawing of value on a bar from minimum to maximum: the percentage is value / maximum
// x 100 cut to a whole number.
ProgressDraw progressDraw(double minimum, double maximum, double value);

// mode "ON" or "OFF". "OFF", or a value equal to the maximum, hides the display; "ON" draws
// it when the maximum is at least 100 and the value (rounded half to even) is a multiple of
// d = maximum / 100 rounded half to even. A maximum below 100 never draws, so nothing divides
// by zero.
ProgressStep progressStep(std::string_view mode, double minimum, double maximum, double value);

// Applies a step to frmMain's P_Bar and its percentage label Lbl_Persent.
void showProgress(App& app, const ProgressStep& step);

} // namespace corvex

namespace corvex::Module1 {

// Applies progressStep to frmMain's P_Bar and its percentage label Lbl_Persent.
void msgProgressBar(App& app, std::string_view mode, double minimum, double maximum, double value);

} // namespace corvex::Module1
