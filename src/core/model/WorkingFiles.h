#pragma once
// The files start-up looks after in the work folder: the operation log (LOG_NEW0.txt, the
// current log, and LOG_OLD1.txt to LOG_OLD9.txt, the nine before it, 1 the newest) and the
// working files the program rewrites while it runs.

#include <string>
#include <vector>

namespace corvex {

// LOG_NEW0.txt, LOG_OLD1.txt, ..., LOG_OLD9.txt.
std::vector<std::string> logFileNames();

// Creates, empty, each log file that does not exist yet. A file that cannot be made is left
// out; the others are still made.
void createMissingLogFiles(const std::string& folder);

// When LOG_NEW0.txt is not empty: LOG_OLD8.txt is copied over LOG_OLD9.txt, ..., LOG_OLD1.txt
// over LOG_OLD2.txt, LOG_NEW0.txt over LOG_OLD1.txt, and LOG_NEW0.txt is deleted (the first log
// line of the run makes it again). The former LOG_OLD9.txt is lost. A missing log is skipped.
// A log is overwritten or deleted only after it was copied one step up: when a copy fails,
// the rotation stops there and the logs below it (LOG_NEW0.txt among them, which the run then
// goes on writing) stay as they are. True when LOG_NEW0.txt was moved to LOG_OLD1.txt.
bool rotateLogFiles(const std::string& folder);

// The files of folder, among the working files and the log files, that exist and are marked
// read-only (no write permission for their owner) or cannot be written by this user: the
// program would fail on them later. A folder that cannot be written counts as its own name.
std::vector<std::string> unwritableWorkingFiles(const std::string& folder);

} // namespace corvex
