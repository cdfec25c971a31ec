#include "platform/IniSettingsStore.h"

#include "platform/FileIo.h"
#include "platform/IniDocument.h"

namespace corvex::platform {

IniSettingsStore::IniSettingsStore(std::string filePath, std::string section)
    : path_(std::move(filePath)), section_(std::move(section)) {}

std::string IniSettingsStore::read(const std::string& key, const std::string& fallback) {
    const FileContents file = readFile(path_);
    if (file.status != FileContents::Status::Read)
        return fallback;
    return IniDocument(file.bytes).get(section_, key).value_or(fallback);
}

bool IniSettingsStore::write(const std::string& key, const std::string& text) {
    const FileContents file = readFile(path_);
    if (file.status == FileContents::Status::Unreadable)
        return false;
    IniDocument document(file.bytes);
    if (document.get(section_, key) == text && !key.empty())
        return true; // nothing to change: spare the disk a rewrite
    if (!document.set(section_, key, text))
        return false;
    const auto slash = path_.rfind('/');
    if (slash != std::string::npos && slash > 0 && !makeFolders(path_.substr(0, slash), 0700))
        return false;
    return replaceFile(path_, document.text());
}

} // namespace corvex::platform
