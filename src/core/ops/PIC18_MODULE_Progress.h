#pragma once
// The progress display of the PIC18 procedures: a step form that redraws at about 200 evenly
// spaced values of a run, and a percentage form that redraws once per whole percent. Both
// hide the display on "OFF" or when the value reaches the maximum, and draw nothing for a
// maximum below 100.

#include "app/App.h"
#include "core/ops/ProgressDisplay.h"

#include <cstdint>
#include <string_view>

namespace corvex::PIC18_MODULE {

// Step form: drawn when value is a multiple of maximum / 200 cut to a whole number (1 for a
// maximum from 100 to 199, where the cut gives 0).
ProgressStep stepProgress(std::string_view mode, double minimum, double maximum, double value);

// Percentage form: the percentage value / maximum x 100 cut to a whole number, and the step;
// drawn when the percentage differs from lastPercent.
struct PercentProgress {
    ProgressStep step;
    std::int32_t percent = 0;
    bool computed = false; // the percentage was computed (mode "ON", maximum of 100 or more)
};
PercentProgress percentProgress(std::string_view mode, double minimum, double maximum, double value,
                                std::int32_t lastPercent);

// Shows the step form on frmMain's P_Bar and Lbl_Persent; a redraw lets window events run.
void msgProgressBar(App& app, std::string_view mode, double minimum, double maximum, double value);
// Hides the display ("OFF").
void msgProgressBar_Off(App& app);
// Shows the percentage form and keeps the percentage in run.control.Progress_Last_Percent.
void msgProgressBar_Change(App& app, std::string_view mode, double minimum, double maximum,
                           double value);

} // namespace corvex::PIC18_MODULE
