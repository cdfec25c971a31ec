#pragma once
// A progress hook for the board's long silent work (its blank check of program memory): the
// status line shows the text with the whole seconds since the wait began ("12秒経過"), once
// each second, and the window events run then.

#include "app/App.h"
#include "core/ops/StatusLine.h"

#include <chrono>
#include <string>
#include <string_view>

namespace corvex::families::pic18 {

class SecondsShown {
public:
    SecondsShown(App& app, std::string_view text) : app_(app), text_(text) {}

    void operator()(std::size_t) {
        const auto elapsed = app_.clock().now() - app_.link.Time_Start;
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
        if (seconds == shown_)
            return;
        shown_ = seconds;
        Module1::msgCmt(app_, text_, std::to_string(seconds) + "秒経過");
        app_.host().DoEvents();
    }

private:
    App& app_;
    std::string_view text_;
    long long shown_ = 0;
};

} // namespace corvex::families::pic18
