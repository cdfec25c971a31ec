#include "platform/ComPortMap.h"

#include "platform/SettingsStore.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string_view>
#include <system_error>

namespace corvex::platform {

namespace fs = std::filesystem;

namespace {

// The number after prefix when name is prefix followed by digits only.
std::optional<long> numberAfter(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || name.size() == prefix.size() ||
        name.size() > prefix.size() + 6)
        return std::nullopt;
    long number = 0;
    for (char c : name.substr(prefix.size())) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

std::vector<fs::path> folderEntries(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(it->path());
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::string canonicalOf(const fs::path& path) {
    std::error_code error;
    const auto canonical = fs::canonical(path, error);
    return error ? std::string() : canonical.string();
}

// Legacy UART nodes exist for every possible port; only those on a real bus (pnp, pci ...)
// rather than the catch-all platform device have hardware behind them.
bool backedByHardware(const DeviceRoots& roots, const std::string& name) {
    const auto device = roots.sys / "class" / "tty" / name / "device";
    const auto subsystem = canonicalOf(device / "subsystem");
    return !subsystem.empty() && fs::path(subsystem).filename() != "platform";
}

std::vector<fs::path> numberedDevices(const std::vector<fs::path>& entries,
                                      std::string_view prefix) {
    std::vector<std::pair<long, fs::path>> found;
    for (const auto& entry : entries)
        if (const auto number = numberAfter(entry.filename().string(), prefix))
            found.emplace_back(*number, entry);
    std::sort(found.begin(), found.end());
    std::vector<fs::path> paths;
    for (auto& [number, path] : found)
        paths.push_back(std::move(path));
    return paths;
}

std::optional<std::string> present(const std::optional<std::string>& value) {
    if (!value || value->empty())
        return std::nullopt;
    return value;
}

} // namespace

std::vector<std::string> discoverSerialDevices(const DeviceRoots& roots) {
    std::vector<std::string> devices;
    std::set<std::string> seen;
    const auto take = [&](const fs::path& path) {
        const auto canonical = canonicalOf(path);
        if (!canonical.empty() && seen.insert(canonical).second)
            devices.push_back(path.string());
    };
    for (const auto& link : folderEntries(roots.dev / "serial" / "by-id"))
        take(link);
    const auto entries = folderEntries(roots.dev);
    for (std::string_view prefix : {"ttyUSB", "ttyACM", "ttyS"})
        for (const auto& path : numberedDevices(entries, prefix))
            if (prefix != "ttyS" || backedByHardware(roots, path.filename().string()))
                take(path);
    return devices;
}

ComPortMap::ComPortMap(Lookup environment, Lookup settings, DeviceRoots roots)
    : environment_(std::move(environment)), settings_(std::move(settings)),
      roots_(std::move(roots)) {}

Lookup ComPortMap::processEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        return value ? present(std::string(value)) : std::nullopt;
    };
}

Lookup ComPortMap::settingsKeys(SettingsStore& store) {
    return [&store](const std::string& key) { return present(store.read(key, "")); };
}

std::optional<ComMapping> ComPortMap::configured(int comNo) const {
    const auto number = std::to_string(comNo);
    if (environment_)
        if (auto path = present(environment_("CORVEX_COM" + number)))
            return ComMapping{comNo, std::move(*path), ComSource::Environment};
    if (settings_)
        if (auto path = present(settings_("ComDevice" + number)))
            return ComMapping{comNo, std::move(*path), ComSource::Settings};
    return std::nullopt;
}

ComMapping ComPortMap::mapping(int comNo, const std::vector<std::string>& devices) const {
    if (comNo < 1)
        return ComMapping{comNo, {}, ComSource::None};
    if (auto mapping = configured(comNo))
        return std::move(*mapping);
    if (static_cast<std::size_t>(comNo) <= devices.size())
        return ComMapping{comNo, devices[comNo - 1], ComSource::Discovered};
    return ComMapping{comNo, {}, ComSource::None};
}

ComMapping ComPortMap::resolve(int comNo) const {
    return mapping(comNo, discoverSerialDevices(roots_));
}

std::vector<ComMapping> ComPortMap::list(int last) const {
    const auto devices = discoverSerialDevices(roots_);
    std::vector<ComMapping> mappings;
    for (int comNo = 1; comNo <= last; ++comNo)
        mappings.push_back(mapping(comNo, devices));
    return mappings;
}

std::string ComPortMap::stablePath(int comNo) const {
    const ComMapping mapping = resolve(comNo);
    if (mapping.source != ComSource::Settings && mapping.source != ComSource::Discovered)
        return {};
    const std::string device = canonicalOf(mapping.path);
    if (device.empty())
        return {};
    for (const auto& link : folderEntries(roots_.dev / "serial" / "by-id"))
        if (canonicalOf(link) == device)
            return link.string();
    return {};
}

} // namespace corvex::platform
