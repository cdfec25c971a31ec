#pragma once
// The operation log "LOG_NEW0.txt" in the work folder: one line per operation, appended.

#include <string_view>

namespace corvex {

class App;

namespace Module1 {

// Appends the line of an operation that ended: a Tab, endText ("リード 操作終了", ...), a Tab
// and the local date and time. A log that cannot be written loses the line, not the operation.
void Log_Operation_End(App& app, std::string_view endText);

} // namespace Module1

} // namespace corvex
