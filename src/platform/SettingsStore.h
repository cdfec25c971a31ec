#pragma once
// The per-user settings of the program, section "Settings6" (the registry section of the
// original). Keys and values are UTF-8 text.

#include <map>
#include <optional>
#include <string>

namespace corvex::platform {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text of key, or fallback when the key is absent or the store is unreadable.
    virtual std::string read(const std::string& key, const std::string& fallback) = 0;
    // Stores text under key. Returns false (and keeps the previous contents) when the store
    // cannot be written or the key or text cannot be stored.
    virtual bool write(const std::string& key, const std::string& text) = 0;
};

// Settings kept in memory only: for tests and for a run whose settings file cannot be used.
class MemorySettingsStore final : public SettingsStore {
public:
    std::string read(const std::string& key, const std::string& fallback) override {
        auto it = values_.find(key);
        return it == values_.end() ? fallback : it->second;
    }
    bool write(const std::string& key, const std::string& text) override {
        values_[key] = text;
        return true;
    }
    const std::map<std::string, std::string>& values() const { return values_; }

private:
    std::map<std::string, std::string> values_;
};

} // namespace corvex::platform
