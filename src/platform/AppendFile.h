#pragma once
// A text file that a procedure appends lines to while it runs (an update or operation log):
// opened for appending when made (the file is made when missing), each line written straight
// through to the file with an LF, closed when the object goes.

#include "platform/UniqueFd.h"

#include <string>
#include <string_view>

namespace corvex::platform {

class AppendFile {
public:
    explicit AppendFile(const std::string& path);

    // False when the file could not be opened; nothing can be written then.
    bool isOpen() const { return fd_.valid(); }
    // Writes line and its line end; false when not all of it reached the file.
    bool writeLine(std::string_view line);
    // True once a write has failed (or the file never opened).
    bool failed() const { return failed_; }

private:
    UniqueFd fd_;
    bool failed_ = false;
};

} // namespace corvex::platform
