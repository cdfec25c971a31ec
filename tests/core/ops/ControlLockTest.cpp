/*
 * Checks which main-window controls the lock pair switches. lockedControls must name exactly the
 * nineteen operation controls, and Control_Disable and Control_Enable may change only those.
 * Cmd_Extend_Program stays off after Control_Enable for some algorithm keys in PGM_TYPE.
 * enabledStates snapshots every control's Enabled flag by display name so the tests can compare
 * before and after.
 */
#include "core/ops/ControlLock.h"

#include "support/TestApp.h"

#include "ui/windows/frmMain.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace corvex;

namespace {

const std::set<std::string> LockedNames = {"Text_ID",
                                           "Command_program",
                                           "Command_read",
                                           "Command_Verify",
                                           "Command_blank",
                                           "Cmd_Extend_Program",
                                           "Cmd_open",
                                           "Cmd_save",
                                           "Command_com",
                                           "SSTab_Config",
                                           "SSTab_MCU_Information",
                                           "Combo_device",
                                           "file",
                                           "mnuAsmC",
                                           "mnuRELOAD",
                                           "mnuASMwithRELOAD",
                                           "mnuAsmReloadProgram",
                                           "mnuHelp",
                                           "mnuPcBufferMemoryClear"};

// The map is keyed by display name, so two controls sharing a name keep one entry holding the
// later one's state.
std::map<std::string, bool> enabledStates(ui::frmMain& frm) {
    std::map<std::string, bool> states;
    for (forms::Control* control : frm.controls())
        states[control->displayName()] = control->Enabled();
    return states;
}

struct ControlLockFixture : testing::Test {
    std::unique_ptr<App> app = test::makeTestApp();
    ui::frmMain& frm = app->frmMain();
};

} // namespace

TEST_F(ControlLockFixture, TheLockedSetIsTheNineteenOperationControls) {
    std::set<std::string> names;
    for (forms::Control* control : lockedControls(frm))
        names.insert(control->displayName());
    EXPECT_EQ(names, LockedNames);
}

TEST_F(ControlLockFixture, DisableLocksTheSetAndTouchesNothingElse) {
    const auto before = enabledStates(frm);
    Module1::Control_Disable(*app);
    const auto after = enabledStates(frm);
    // The control set does not change between snapshots, so before.at finds every name; a missing
    // name would throw and fail the test.
    for (const auto& [name, enabled] : after) {
        if (LockedNames.count(name))
            EXPECT_FALSE(enabled) << name;
        else
            EXPECT_EQ(enabled, before.at(name)) << name;
    }
}

TEST_F(ControlLockFixture, EnableUnlocksTheSetAndTouchesNothingElse) {
    // Everything starts disabled, so after Control_Enable a control is on exactly when it is in
    // the locked set.
    for (forms::Control* control : frm.controls())
        control->Enabled = false;
    Module1::Control_Enable(*app);
    for (const auto& [name, enabled] : enabledStates(frm))
        EXPECT_EQ(enabled, LockedNames.count(name) == 1) << name;
}

TEST_F(ControlLockFixture, ExtendedProgrammingFollowsTheAlgorithmKey) {
    const struct {
        const char* PGM_TYPE;
        bool enabled;
    } cases[] = {{"12C5", false},   {"12C6", false},   {"EPROM", false}, {"EPROM2", false},
                 {"18C_00", false}, {"18C_01", false}, {"5X_28", false}, {"5X_18", false},
                 {"5X28", true},    {"5X18", true},    {"FLASH4", true}, {"18F_00", true},
                 {"10F2", true},    {"", true},        {"12c5", true}};
    // Each case runs Disable then Enable, so the button's state comes from this key alone. The
    // match is exact and case-sensitive: "12c5", "5X28" and the empty key all leave the button
    // enabled.
    for (const auto& c : cases) {
        app->device.values.PGM_TYPE = c.PGM_TYPE;
        Module1::Control_Disable(*app);
        Module1::Control_Enable(*app);
        EXPECT_EQ(frm.Cmd_Extend_Program.Enabled(), c.enabled) << c.PGM_TYPE;
        // The other operation buttons come back whatever the key.
        EXPECT_TRUE(frm.Command_program.Enabled()) << c.PGM_TYPE;
    }
}
