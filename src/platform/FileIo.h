#pragma once
// Whole-file reads and crash-safe replacement of small files (settings and the like).

#include <string>
#include <string_view>
#include <sys/types.h>

namespace corvex::platform {

struct FileContents {
    enum class Status {
        Read,       // bytes holds the whole file
        Missing,    // nothing at that path
        Unreadable, // there is something, but it could not be read (permission, a folder, I/O)
    };
    Status status = Status::Missing;
    std::string bytes;
};

FileContents readFile(const std::string& path);

// Replaces the file at path with bytes so that a reader sees either the old contents or the
// new ones, never a mix, even after a crash or a power cut: a temporary file in the same
// folder is written, flushed to the disk and renamed over the old one. A symbolic link is
// written through to its target; the old file's permission bits are kept. On failure the old
// file stays as it was and no temporary file is left behind.
bool replaceFile(const std::string& path, std::string_view bytes);

// Makes path and every missing folder above it with the given permission bits. True when path
// is a folder afterwards.
bool makeFolders(const std::string& path, mode_t mode);

} // namespace corvex::platform
