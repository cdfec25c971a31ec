#pragma once
// The progress bar over a long reply from the board: shown while the bytes come in and put
// away once the exchange is over.

#include "app/App.h"
#include "core/ops/ProgressDisplay.h"

#include <cstddef>
#include <functional>

namespace corvex::link {

// Progress of a reply of total bytes, of which offset came in earlier exchanges.
inline std::function<void(std::size_t)> replyProgress(App& app, std::size_t total,
                                                      std::size_t offset = 0) {
    return [&app, total, offset](std::size_t c) {
        Module1::msgProgressBar(app, "ON", 0, static_cast<double>(total),
                                static_cast<double>(offset + c));
    };
}

inline void progressOff(App& app) {
    Module1::msgProgressBar(app, "OFF", 0, 0, 0);
}

} // namespace corvex::link
