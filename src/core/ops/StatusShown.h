#pragma once
// What the status line of frmMain shows, read back: for a log line that says how a run ended,
// or a failure shown again after later steps have put their texts up.

#include <string>

namespace corvex {

class App;

// The status line's text as it stands, without the blanks that end it.
std::string statusShown(App& app);

} // namespace corvex
