#pragma once
// A fresh folder for one test, removed with everything in it when the test ends, and a way to
// make a folder read-only even when the tests run as root (as they do in CI).
//
// A test process that is killed or crashes runs no destructor: its folders would stay in the
// temporary folder for good. So each folder carries the id of the process that made it
// (corvex-test-<pid>-XXXXXX), and every new TempDir first removes the folders whose process
// has ended.

#include <string>
#include <string_view>

namespace corvex::test {

inline constexpr std::string_view TempDirPrefix = "corvex-test-";

// Removes the folders in parent that were made by a process that has ended.
void removeAbandonedTempDirs(const std::string& parent);

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // path()/name
    std::string file(std::string_view name) const;
    // Writes bytes to path()/name (folders above it made as needed) and returns its path.
    std::string write(std::string_view name, std::string_view bytes) const;
    // The bytes of path()/name; empty when it cannot be read.
    std::string read(std::string_view name) const;

private:
    std::string path_;
};

// Makes a folder refuse new files, renames and removals while it lives. Plain permission bits
// do not stop root, so it sets the immutable attribute where they do not suffice. enforced()
// is false when neither works here (the test should then skip).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool enforced() const { return enforced_; }

private:
    std::string folder_;
    bool immutable_ = false;
    bool enforced_ = false;
};

} // namespace corvex::test
