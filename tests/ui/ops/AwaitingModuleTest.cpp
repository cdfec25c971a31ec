// A device whose family module is not built yet, and which the board's own algorithms cannot
// program: every operation button says so on the status line and sends nothing to the board.
// The devices of such rows that the board programs itself keep the board's own path.
#include "OperationBench.h"
#include "ui/ops/OperationDispatch.h"

#include <gtest/gtest.h>

namespace corvex::ui {
namespace {

using test::OperationBench;

constexpr const char* kRefusal =
    "指定したＰＩＣマイコンは、このライターソフトではまだサポートしていません。";

using MainClick = void (frmMain::*)();
using AreaClick = void (frmExtend_Program::*)();

constexpr MainClick kMainButtons[] = {&frmMain::Command_blank_Click, &frmMain::Command_Verify_Click,
                                      &frmMain::Command_program_Click,
                                      &frmMain::Command_read_Click};
constexpr AreaClick kAreaButtons[] = {
    &frmExtend_Program::Cmd_Chip_Erace_Click,  &frmExtend_Program::Cmd_DATA_Erase_Click,
    &frmExtend_Program::Cmd_PGM_Erase_Click,   &frmExtend_Program::Cmd_DATA_Program_Click,
    &frmExtend_Program::Cmd_PGM_Program_Click, &frmExtend_Program::Cmd_PGM_Read_Click,
    &frmExtend_Program::Cmd_DATA_Read_Click,
};

// One device of each kind the board cannot program and whose module is not built.
constexpr const char* kAwaiting[] = {"PIC18F2515"};

template <typename Click>
void expectRefused(OperationBench& bench, Click click, auto& window, const char* device,
                   int button) {
    bench.bench().clearTranscript();
    bench.host().boxes.clear();
    (window.*click)();
    EXPECT_EQ(bench.bench().sent(), "") << device << " button " << button;
    EXPECT_EQ(bench.status(), std::string(kRefusal) + " ") << device << " button " << button;
    EXPECT_TRUE(bench.host().boxes.empty()) << device << " button " << button;
    EXPECT_FALSE(bench.app().run.control.Operation_Busy);
}

TEST(AwaitingModule, EveryButtonSaysSoAndSendsNothing) {
    for (const char* device : kAwaiting) {
        OperationBench bench(device);
        App& app = bench.app();
        int button = 0;
        for (MainClick click : kMainButtons)
            expectRefused(bench, click, app.frmMain(), device, button++);
        app.frmMain().Cmd_Extend_Program_Click();
        for (AreaClick click : kAreaButtons)
            expectRefused(bench, click, app.frmExtend_Program(), device, button++);
        EXPECT_TRUE(app.frmMain().Command_program.Enabled()) << device;
    }
}

TEST(AwaitingModule, OnlyDevicesTheBoardCannotProgramWait) {
    const std::pair<const char*, bool> cases[] = {
        // Rows whose module is not built: the board erases these chips by name.
        {"PIC16F877A", false},
        {"PIC16F876", false},
        {"QX-BRD877", false},
        // ... and not these.
        {"PIC18F2515", true},
        // Built modules, and devices without a row.
        {"PIC16F684", false},
        {"PIC16F1939", false},
        {"PIC18F452", false},
        {"PIC18F248", false},
        {"PIC18F8720", false},
        {"PIC18F1230", false},
        {"PIC16F84A", false},
        {"", false},
    };
    for (const auto& [device, waits] : cases)
        EXPECT_EQ(awaitsModule(device), waits) << device;
}

// A device of a row whose module is not built, that the board programs itself, still reaches
// the board.
TEST(AwaitingModule, ADeviceTheBoardProgramsKeepsTheBoardsPath) {
    OperationBench bench("PIC16F877A");
    bench.bench().clearTranscript();
    bench.app().frmMain().Command_read_Click();
    EXPECT_NE(bench.bench().sent(), "");
    EXPECT_NE(bench.status(), std::string(kRefusal) + " ");
}

} // namespace
} // namespace corvex::ui
