#pragma once
// Waiting for an external tool (assembler, compiler) started by the source tools, with the
// window kept alive. The wait is bounded: a tool that hangs cannot hang the program.

#include "platform/Process.h"

namespace corvex {
class App;
}

namespace corvex::Vb_common {

struct ProcessWaitResult {
    bool timedOut = false;          // the bound passed with the tool still running
    platform::ProcessStatus status; // how the tool stood when the wait ended
};

// Waits until the process ends or more than boundSeconds have passed on the App's clock,
// letting window events run on every pass. A tool still running at the bound is left running;
// the caller owns it and decides.
ProcessWaitResult Process_Wait(App& app, platform::Process& process, double boundSeconds = 10);

} // namespace corvex::Vb_common
