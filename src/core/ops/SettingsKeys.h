#pragma once
// The keys of the settings section "Settings6": their names, stored text forms and defaults,
// and the reads and writes between the store and App::settings6.
//
// Stored forms: decimal integers, single-precision numbers as their shortest text, "1"/"0"
// for SkipMode and mnuComMode1 and "True"/"False" for the other truth values. A key missing
// from the store reads as its default; a stored text that does not convert leaves the value
// as it was, so a damaged settings file never stops the program.

#include "app/App.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace corvex::settings {

enum class Form { Integer, Single, OneZero, TrueFalse, Text };

struct Key {
    std::string_view name;
    Form form;
    std::variant<std::int16_t Settings6::*, std::int32_t Settings6::*, float Settings6::*,
                 bool Settings6::*, std::string Settings6::*>
        member;
};

// Every key of the section, in a fixed order.
std::span<const Key> keys();

// The key of that name, or nullptr.
const Key* find(std::string_view name);

// The text a value is stored as.
std::string storedText(const Settings6& values, const Key& key);

// Reads one key into App::settings6. False when the key is unknown or its stored text does
// not convert (the value is then kept).
bool read(App& app, std::string_view name);

// The stored text of a key, or fallback when the store has none. App::settings6 is not
// changed: a window that reads a key with a default of its own ("ComNo" as "?", the recent
// entries' device positions as 0) does not change what every other window sees.
std::string readText(App& app, std::string_view name, std::string_view fallback);

// Reads every key; returns the names whose stored text did not convert.
std::vector<std::string_view> readAll(App& app);

// Stores the present value of one key. False when the key is unknown or the store refused.
bool write(App& app, std::string_view name);

// Sets a value and stores it at once, as the program does when the user changes something.
template <typename T, typename V> bool save(App& app, T Settings6::*member, V&& value) {
    app.settings6.*member = std::forward<V>(value);
    for (const Key& key : keys())
        if (const auto* m = std::get_if<T Settings6::*>(&key.member); m && *m == member)
            return write(app, key.name);
    return false;
}

} // namespace corvex::settings
