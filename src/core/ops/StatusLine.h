#pragma once
// How a status message is shown. Callers mark an error by starting the message with "RED"
// or " RED" (any letter case), which is cut off, or with "<<注意>>", which stays; all three show
// in red. About two thousand call sites rely on these marks.

#include <string>
#include <string_view>

namespace corvex {

class App;

struct StatusText {
    std::string text; // the message without its mark, a blank, and the extra part
    bool red = false;
};

StatusText statusText(std::string_view message, std::string_view extra);

// A step of an operation announced: message on the status line, the window events run once,
// then a pause of pauseMs (none for 0) before the step begins.
void announceStep(App& app, std::string_view message, int pauseMs = 0);

} // namespace corvex

namespace corvex::Module1 {

// Sets the status line of frmMain (LabelCmt): the message and extra part as statusText shows
// them, red for a marked message and black otherwise. The colour stays until the next call.
void msgCmt(App& app, std::string_view message, std::string_view extra = "");

// Adds a line (CR LF, then the message as msgCmt shows it) to the status line; the colour of
// this message applies to the whole label.
void msgCmt_Add(App& app, std::string_view message, std::string_view extra = "");

} // namespace corvex::Module1
