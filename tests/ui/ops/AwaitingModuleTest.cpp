// A device whose family module is not built yet, and which the board's own algorithms cannot
// program: the commands say so on the status line and send nothing to the board. Every module
// is built now, so the tests leave one out of the registry they look in. The devices of such
// rows that the board programs itself keep the board's own path.
#include "OperationBench.h"
#include "families/registry/FamilyModules.h"
#include "ui/ops/OperationDispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace corvex::ui {
namespace {

using test::OperationBench;

constexpr const char* kRefusal =
    "指定したＰＩＣマイコンは、このライターソフトではまだサポートしていません。";

// The registry with one module left out, as before the issue that builds it: the devices of its
// row then await it.
const families::FamilyModule* withoutPIC18F2515(std::string_view name) {
    return name == "PIC18F2515" ? nullptr : families::familyModuleNamed(name);
}

const families::FamilyModule* noModules(std::string_view) {
    return nullptr;
}

// A device that awaits its module is refused with the status line's text and nothing sent;
// with its module built it is not refused and the status line is left alone.
TEST(AwaitingModule, TheRefusalSaysSoAndSendsNothing) {
    OperationBench bench("PIC18F2515");
    App& app = bench.app();
    bench.bench().clearTranscript();
    const std::string before = bench.status();
    EXPECT_FALSE(refusedAwaitingModule(app, "PIC18F2515"));
    EXPECT_EQ(bench.status(), before);
    EXPECT_TRUE(refusedAwaitingModule(app, "PIC18F2515", withoutPIC18F2515));
    EXPECT_EQ(bench.status(), std::string(kRefusal) + " ");
    EXPECT_EQ(bench.bench().sent(), "");
    EXPECT_TRUE(bench.host().boxes.empty());
    EXPECT_FALSE(app.run.control.Operation_Busy);
}

TEST(AwaitingModule, OnlyDevicesTheBoardCannotProgramWait) {
    const struct {
        const char* device;
        ModuleFinder find;
        bool waits;
    } cases[] = {
        // Rows whose module is not built: the board erases these chips by name.
        {"PIC16F877A", noModules, false},
        {"PIC16F876", noModules, false},
        {"QX-BRD877", noModules, false},
        // ... and not these.
        {"PIC18F2515", withoutPIC18F2515, true},
        {"PIC18F2550", noModules, true},
        // Built modules, and devices without a row.
        {"PIC18F2515", families::familyModuleNamed, false},
        {"PIC16F684", families::familyModuleNamed, false},
        {"PIC16F1939", families::familyModuleNamed, false},
        {"PIC18F452", families::familyModuleNamed, false},
        {"PIC18F248", families::familyModuleNamed, false},
        {"PIC18F8720", families::familyModuleNamed, false},
        {"PIC18F1230", families::familyModuleNamed, false},
        {"PIC16F84A", noModules, false},
        {"", noModules, false},
    };
    for (const auto& [device, find, waits] : cases)
        EXPECT_EQ(awaitsModule(device, find), waits) << device;
    for (const DispatchRow& row : dispatchRows())
        for (std::string_view device : row.names)
            EXPECT_FALSE(awaitsModule(device)) << device << " awaits a module that is not built";
}

// The awaiting-module refusal never stands in the way of a device whose commands the program
// carries out: the PIC16F877A's read reaches the board. Its module is built and runs the read;
// without it the board's own algorithms would (OnlyDevicesTheBoardCannotProgramWait: the board
// erases the chip by name).
TEST(AwaitingModule, ADeviceTheBoardProgramsKeepsTheBoardsPath) {
    OperationBench bench("PIC16F877A");
    bench.bench().clearTranscript();
    bench.app().frmMain().Command_read_Click();
    EXPECT_NE(bench.bench().sent(), "");
    EXPECT_NE(bench.status(), std::string(kRefusal) + " ");
}

} // namespace
} // namespace corvex::ui
