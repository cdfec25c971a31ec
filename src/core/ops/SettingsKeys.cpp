#include "core/ops/SettingsKeys.h"

#include "core/model/DecimalText.h"

#include <array>
#include <charconv>

namespace corvex::settings {

namespace {

using S = Settings6;

constexpr std::array<Key, 41> Keys{{
    {"ComNo", Form::Integer, &S::ComNo},
    {"Com", Form::Text, &S::Com},
    {"Speed", Form::Text, &S::Speed},
    {"FirmModule", Form::Text, &S::FirmModule},
    {"deviceNew", Form::Integer, &S::deviceNew},
    {"deviceName", Form::Text, &S::deviceName},
    {"SkipMode", Form::OneZero, &S::SkipMode},
    {"mnuComMode1", Form::OneZero, &S::mnuComMode1},
    {"mnuBoardInfomation", Form::TrueFalse, &S::mnuBoardInfomation},
    {"MainLeft", Form::Single, &S::MainLeft},
    {"MainTop", Form::Single, &S::MainTop},
    {"MainHeight", Form::Single, &S::MainHeight},
    {"BoardLeft", Form::Single, &S::BoardLeft},
    {"BoardTop", Form::Single, &S::BoardTop},
    {"ExtPgmLeft", Form::Single, &S::ExtPgmLeft},
    {"ExtPgmTop", Form::Single, &S::ExtPgmTop},
    {"EepromDataModifyLeft", Form::Single, &S::EepromDataModifyLeft},
    {"EepromDataModifyTop", Form::Single, &S::EepromDataModifyTop},
    {"SPSLeft", Form::Single, &S::SPSLeft},
    {"SPSTop", Form::Single, &S::SPSTop},
    {"OPEN_DIR0", Form::Text, &S::OPEN_DIR0},
    {"OPEN_DIR1", Form::Text, &S::OPEN_DIR1},
    {"OPEN_DIR2", Form::Text, &S::OPEN_DIR2},
    {"OPEN_DIR3", Form::Text, &S::OPEN_DIR3},
    {"OPEN_DIR4", Form::Text, &S::OPEN_DIR4},
    {"OPEN_DIR5", Form::Text, &S::OPEN_DIR5},
    {"OPEN_Device1", Form::Text, &S::OPEN_Device1},
    {"OPEN_Device2", Form::Text, &S::OPEN_Device2},
    {"OPEN_Device3", Form::Text, &S::OPEN_Device3},
    {"OPEN_Device4", Form::Text, &S::OPEN_Device4},
    {"OPEN_Device5", Form::Text, &S::OPEN_Device5},
    {"SAVE_DIR", Form::Text, &S::SAVE_DIR},
    {"SAVE_DIR_asm", Form::Text, &S::SAVE_DIR_asm},
    {"AsmFilePath", Form::Text, &S::AsmFilePath},
    {"AsmFilePathWithFileName", Form::Text, &S::AsmFilePathWithFileName},
    {"AsmOption", Form::Text, &S::AsmOption},
    {"AsmAfter", Form::Text, &S::AsmAfter},
    {"EditerA", Form::TrueFalse, &S::EditerA},
    {"EditerB", Form::TrueFalse, &S::EditerB},
    {"CCSC_option", Form::Integer, &S::CCSC_option},
    {"Display_option", Form::Integer, &S::Display_option},
}};

std::string singleText(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Converts text into the member's type and stores it; false (member unchanged) when the text
// does not convert.
struct Assign {
    Settings6& values;
    const std::string& text;
    bool operator()(std::int16_t S::*m) const { return set(m, decimalToInt16(text)); }
    bool operator()(std::int32_t S::*m) const { return set(m, decimalToInt32(text)); }
    bool operator()(float S::*m) const { return set(m, decimalToSingle(text)); }
    bool operator()(bool S::*m) const { return set(m, textToTruth(text)); }
    bool operator()(std::string S::*m) const { return set(m, std::optional(text)); }

    template <typename T> bool set(T S::*m, std::optional<T> value) const {
        if (value)
            values.*m = *value;
        return value.has_value();
    }
};

} // namespace

std::span<const Key> keys() {
    return Keys;
}

const Key* find(std::string_view name) {
    for (const Key& key : Keys)
        if (key.name == name)
            return &key;
    return nullptr;
}

std::string storedText(const Settings6& values, const Key& key) {
    switch (key.form) {
    case Form::OneZero:
        return values.*std::get<bool S::*>(key.member) ? "1" : "0";
    case Form::TrueFalse:
        return values.*std::get<bool S::*>(key.member) ? "True" : "False";
    case Form::Single:
        return singleText(values.*std::get<float S::*>(key.member));
    case Form::Text:
        return values.*std::get<std::string S::*>(key.member);
    case Form::Integer:
        break;
    }
    if (const auto* m = std::get_if<std::int16_t S::*>(&key.member))
        return std::to_string(values.**m);
    return std::to_string(values.*std::get<std::int32_t S::*>(key.member));
}

bool read(App& app, std::string_view name) {
    const Key* key = find(name);
    if (!key)
        return false;
    const std::string fallback = storedText(Settings6{}, *key);
    const std::string text = app.settings().read(std::string(key->name), fallback);
    return std::visit(Assign{app.settings6, text}, key->member);
}

std::string readText(App& app, std::string_view name, std::string_view fallback) {
    const Key* key = find(name);
    return app.settings().read(std::string(key ? key->name : name), std::string(fallback));
}

std::vector<std::string_view> readAll(App& app) {
    std::vector<std::string_view> rejected;
    for (const Key& key : Keys)
        if (!read(app, key.name))
            rejected.push_back(key.name);
    return rejected;
}

bool write(App& app, std::string_view name) {
    const Key* key = find(name);
    return key && app.settings().write(std::string(key->name), storedText(app.settings6, *key));
}

} // namespace corvex::settings
