#include "core/ops/ProcessWait.h"

#include "app/App.h"

namespace corvex::Vb_common {

ProcessWaitResult Process_Wait(App& app, platform::Process& process, double boundSeconds) {
    const double start = app.clock().seconds();
    for (;;) {
        const platform::ProcessStatus status = process.poll();
        if (!status.running())
            return {false, status};
        app.host().DoEvents();
        if (app.clock().seconds() - start > boundSeconds)
            return {true, status};
        // A short pause so that the wait costs no CPU.
        app.clock().sleep(1);
    }
}

} // namespace corvex::Vb_common
