/*
 * Checks the settings key table against an in-memory store. The tests cover each key's first-run
 * default, unique names, which stored texts convert and which are rejected, the text each writer
 * stores, a full write-and-read round trip, a refused write and reads with the caller's own
 * default. The fixture builds its App from a Platform and keeps a raw pointer to the
 * MemorySettingsStore, so tests can seed and inspect stored texts directly. readAll fills
 * app.settings6 and returns the names whose texts did not convert. storedText gives a field's
 * stored text form.
 */
#include "core/ops/SettingsKeys.h"

#include "forms/TestHost.h"
#include "platform/SettingsStore.h"
#include "support/FakeProcessRunner.h"

#include <gtest/gtest.h>

#include <set>

using namespace corvex;

namespace {

struct SettingsFixture : testing::Test {
    // Must be declared before app: members start in declaration order, so makePlatform sets the
    // pointer after this nullptr, not before.
    platform::MemorySettingsStore* store = nullptr;
    App app{makePlatform()};

    // The store goes to the App in a unique_ptr, so the raw pointer stays usable while the
    // fixture's App lives.
    Platform makePlatform() {
        auto memory = std::make_unique<platform::MemorySettingsStore>();
        store = memory.get();
        return {.clock = std::make_unique<platform::VirtualClock>(),
                .settings = std::move(memory),
                .processes = std::make_unique<test::FakeProcessRunner>(),
                .host = std::make_unique<forms::TestHost>()};
    }
};

// A key name and the text its field gives on a first run.
struct Default {
    const char* key;
    const char* text;
};

// The value every key reads as on a first run, in its stored form.
const Default Defaults[] = {
    {"ComNo", "0"},
    {"Com", ""},
    {"Speed", "?"},
    {"FirmModule", ""},
    {"deviceNew", "0"},
    {"deviceName", ""},
    {"SkipMode", "0"},
    {"mnuComMode1", "0"},
    {"mnuBoardInfomation", "True"},
    {"MainLeft", "100"},
    {"MainTop", "100"},
    {"MainHeight", "7860"},
    {"BoardLeft", "0"},
    {"BoardTop", "0"},
    {"ExtPgmLeft", "100"},
    {"ExtPgmTop", "100"},
    {"EepromDataModifyLeft", "0"},
    {"EepromDataModifyTop", "0"},
    {"SPSLeft", "100"},
    {"SPSTop", "100"},
    {"OPEN_DIR0", ""},
    {"OPEN_DIR1", ""},
    {"OPEN_DIR2", ""},
    {"OPEN_DIR3", ""},
    {"OPEN_DIR4", ""},
    {"OPEN_DIR5", ""},
    {"OPEN_Device1", ""},
    {"OPEN_Device2", ""},
    {"OPEN_Device3", ""},
    {"OPEN_Device4", ""},
    {"OPEN_Device5", ""},
    {"SAVE_DIR", ""},
    {"SAVE_DIR_asm", ""},
    {"AsmFilePath", ""},
    {"AsmFilePathWithFileName", ""},
    {"AsmOption", "/q"},
    {"AsmAfter", "lst"},
    {"EditerA", "True"},
    {"EditerB", "False"},
    {"CCSC_option", "0"},
    {"Display_option", "0"},
};

} // namespace

TEST_F(SettingsFixture, EveryKeyHasItsDefaultOnAnEmptyStore) {
    app.settings6.ComNo = 7; // a read of a missing key gives the default, not what was there
    // An empty list means no stored text was rejected.
    EXPECT_TRUE(settings::readAll(app).empty());
    // The table and Defaults must have the same size, so a new key needs a row here too.
    ASSERT_EQ(settings::keys().size(), std::size(Defaults));
    for (const Default& d : Defaults) {
        const settings::Key* key = settings::find(d.key);
        ASSERT_NE(key, nullptr) << d.key;
        EXPECT_EQ(settings::storedText(app.settings6, *key), d.text) << d.key;
    }
    EXPECT_TRUE(store->values().empty()); // reading writes nothing
    EXPECT_EQ(app.settings6.ComNo, 0);
    EXPECT_EQ(app.settings6.MainHeight, 7860.0f);
    EXPECT_FALSE(app.settings6.SkipMode);
    EXPECT_FALSE(app.settings6.mnuComMode1);
    EXPECT_TRUE(app.settings6.mnuBoardInfomation);
    EXPECT_TRUE(app.settings6.EditerA);
    EXPECT_EQ(app.settings6.AsmOption, "/q");
    EXPECT_EQ(app.settings6.AsmAfter, "lst");
}

// Every key name must be new to the set, and the name Settings6 itself is not a key.
TEST_F(SettingsFixture, KeyNamesAreUnique) {
    std::set<std::string_view> names;
    for (const auto& key : settings::keys())
        EXPECT_TRUE(names.insert(key.name).second) << key.name;
    EXPECT_EQ(settings::find("Settings6"), nullptr);
}

// Surrounding spaces are trimmed (" 42 "). Flags accept "1", "-1", "true" and "False". Floats take
// decimals and signs. A path text is kept whole, inner spaces included.
TEST_F(SettingsFixture, StoredTextsAreReadInEveryAcceptedForm) {
    store->write("ComNo", "3");
    store->write("deviceNew", " 42 ");
    store->write("SkipMode", "1");
    store->write("mnuComMode1", "-1");
    store->write("mnuBoardInfomation", "False");
    store->write("EditerB", "true");
    store->write("MainLeft", "1234.5");
    store->write("MainTop", "-300");
    store->write("OPEN_DIR1", "/home/u/hex    PIC16F84A");
    store->write("OPEN_Device1", "12");
    store->write("CCSC_option", "1");
    EXPECT_TRUE(settings::readAll(app).empty());
    const Settings6& s = app.settings6;
    EXPECT_EQ(s.ComNo, 3);
    EXPECT_EQ(s.deviceNew, 42);
    EXPECT_TRUE(s.SkipMode);
    EXPECT_TRUE(s.mnuComMode1);
    EXPECT_FALSE(s.mnuBoardInfomation);
    EXPECT_TRUE(s.EditerB);
    EXPECT_EQ(s.MainLeft, 1234.5f);
    EXPECT_EQ(s.MainTop, -300.0f);
    EXPECT_EQ(s.OPEN_DIR1, "/home/u/hex    PIC16F84A");
    EXPECT_EQ(s.OPEN_Device1, "12");
    EXPECT_EQ(s.CCSC_option, 1);
}

TEST_F(SettingsFixture, TextsThatDoNotConvertKeepTheCurrentValue) {
    app.settings6.ComNo = 4;
    app.settings6.MainHeight = 5000;
    app.settings6.mnuBoardInfomation = false;
    app.settings6.deviceNew = 9;
    store->write("ComNo", "COM4");
    store->write("MainHeight", "tall");
    store->write("mnuBoardInfomation", "maybe");
    // Too large for deviceNew, so it is rejected like the texts that are not numbers.
    store->write("deviceNew", "99999999999");
    store->write("SkipMode", "1");
    const auto rejected = settings::readAll(app);
    // The rejected names come in key-table order, not in the order they were written.
    EXPECT_EQ(rejected, (std::vector<std::string_view>{"ComNo", "deviceNew", "mnuBoardInfomation",
                                                       "MainHeight"}));
    EXPECT_EQ(app.settings6.ComNo, 4);
    EXPECT_EQ(app.settings6.MainHeight, 5000.0f);
    EXPECT_FALSE(app.settings6.mnuBoardInfomation);
    EXPECT_EQ(app.settings6.deviceNew, 9);
    EXPECT_TRUE(app.settings6.SkipMode); // the good ones are still read
    // A name not in the table reads as a failure.
    EXPECT_FALSE(settings::read(app, "NoSuchKey"));
}

// Flags differ in stored form: SkipMode and mnuComMode1 store "1"/"0", while mnuBoardInfomation
// and EditerA store "True"/"False".
TEST_F(SettingsFixture, WritersStoreTheTextForms) {
    EXPECT_TRUE(settings::save(app, &Settings6::ComNo, std::int16_t{5}));
    EXPECT_TRUE(settings::save(app, &Settings6::SkipMode, true));
    EXPECT_TRUE(settings::save(app, &Settings6::mnuComMode1, false));
    EXPECT_TRUE(settings::save(app, &Settings6::mnuBoardInfomation, false));
    EXPECT_TRUE(settings::save(app, &Settings6::EditerA, true));
    EXPECT_TRUE(settings::save(app, &Settings6::MainLeft, 1234.5f));
    EXPECT_TRUE(settings::save(app, &Settings6::MainTop, 0.1f));
    EXPECT_TRUE(settings::save(app, &Settings6::OPEN_DIR0, std::string("/tmp/日本語")));
    EXPECT_TRUE(settings::save(app, &Settings6::deviceNew, 17));
    const auto& v = store->values();
    EXPECT_EQ(v.at("ComNo"), "5");
    EXPECT_EQ(v.at("SkipMode"), "1");
    EXPECT_EQ(v.at("mnuComMode1"), "0");
    EXPECT_EQ(v.at("mnuBoardInfomation"), "False");
    EXPECT_EQ(v.at("EditerA"), "True");
    EXPECT_EQ(v.at("MainLeft"), "1234.5");
    // 0.1f is stored as the short text "0.1", not its full float digits.
    EXPECT_EQ(v.at("MainTop"), "0.1");
    EXPECT_EQ(v.at("OPEN_DIR0"), "/tmp/日本語");
    EXPECT_EQ(v.at("deviceNew"), "17");
    // save also sets the field in app.settings6.
    EXPECT_EQ(app.settings6.ComNo, 5);
}

TEST_F(SettingsFixture, EveryValueSurvivesAWriteAndARead) {
    Settings6& s = app.settings6;
    s.ComNo = 12;
    s.Speed = "57600";
    s.MainHeight = 8123.25f;
    s.SPSTop = -15;
    s.EditerB = true;
    s.SkipMode = true;
    s.Display_option = 1;
    s.AsmOption = "";
    s.OPEN_Device5 = "3";
    for (const auto& key : settings::keys())
        ASSERT_TRUE(settings::write(app, key.name)) << key.name;
    const Settings6 written = s;
    // Resets to defaults so that only the stored texts can bring the values back.
    s = Settings6{};
    EXPECT_TRUE(settings::readAll(app).empty());
    for (const auto& key : settings::keys())
        EXPECT_EQ(settings::storedText(s, key), settings::storedText(written, key)) << key.name;
    EXPECT_EQ(s.AsmOption, ""); // a stored empty text is not the default "/q"
}

TEST_F(SettingsFixture, ARefusedWriteIsReported) {
    // Reads give back the fallback as if nothing were stored, and every write fails.
    struct RefusingStore : platform::SettingsStore {
        std::string read(const std::string&, const std::string& fallback) override {
            return fallback;
        }
        bool write(const std::string&, const std::string&) override { return false; }
    };
    App refusing({.clock = std::make_unique<platform::VirtualClock>(),
                  .settings = std::make_unique<RefusingStore>(),
                  .processes = std::make_unique<test::FakeProcessRunner>(),
                  .host = std::make_unique<forms::TestHost>()});
    EXPECT_FALSE(settings::save(refusing, &Settings6::ComNo, std::int16_t{2}));
    EXPECT_EQ(refusing.settings6.ComNo, 2); // this run still uses the choice
    // An unknown key also fails to write.
    EXPECT_FALSE(settings::write(refusing, "NoSuchKey"));
}

// A reader with a default of its own gets that default for a missing key, and the values every
// other window sees stay as they were.
TEST_F(SettingsFixture, AReadWithTheCallersDefaultChangesNothingShared) {
    app.settings6.AsmOption = "/q";
    // The store is empty, so each read returns the caller's default, not the key's own default.
    EXPECT_EQ(settings::readText(app, "ComNo", "?"), "?");
    EXPECT_EQ(settings::readText(app, "OPEN_Device3", "0"), "0");
    EXPECT_EQ(settings::readText(app, "AsmOption", ""), "");
    store->write("AsmOption", "-p16f84a");
    // A stored text wins over the caller's default, and app.settings6 keeps its value.
    EXPECT_EQ(settings::readText(app, "AsmOption", ""), "-p16f84a");
    EXPECT_EQ(app.settings6.AsmOption, "/q");
}
