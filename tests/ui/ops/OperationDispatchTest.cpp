// The dispatch of the operation commands: which family procedures each device name reaches,
// and what runs when a module or a slot is missing or an erase step fails.
#include "ui/ops/OperationDispatch.h"
#include "core/ops/StatusLine.h"
#include "device/model/DeviceTable.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace corvex::ui {
namespace {

using families::FamilyModule;
using Command = run::OperationCommand;

constexpr std::pair<families::Procedure FamilyModule::*, const char*> kSlots[] = {
    {&FamilyModule::Blank_All, "Blank_All"},         {&FamilyModule::Verify_All, "Verify_All"},
    {&FamilyModule::Program_All, "Program_All"},     {&FamilyModule::Read_All, "Read_All"},
    {&FamilyModule::Chip_Erase, "Chip_Erase"},       {&FamilyModule::Erase_EE, "Erase_EE"},
    {&FamilyModule::Erase_PGM, "Erase_PGM"},         {&FamilyModule::Erase_Block, "Erase_Block"},
    {&FamilyModule::Erase_CFG, "Erase_CFG"},         {&FamilyModule::Write_EE_All, "Write_EE_All"},
    {&FamilyModule::Write_PGM_CFG, "Write_PGM_CFG"}, {&FamilyModule::Write_EE, "Write_EE"},
    {&FamilyModule::Verify_EE, "Verify_EE"},         {&FamilyModule::Write_PGM, "Write_PGM"},
    {&FamilyModule::Verify_PGM, "Verify_PGM"},       {&FamilyModule::Read_PGM, "Read_PGM"},
    {&FamilyModule::Read_CFG, "Read_CFG"},           {&FamilyModule::Read_EE, "Read_EE"},
};

std::string slotName(families::Procedure FamilyModule::*slot) {
    for (const auto& [member, name] : kSlots)
        if (member == slot)
            return name;
    return "?";
}

const char* failureMark(CellStep::Failure failure) {
    switch (failure) {
    case CellStep::Failure::Stops:
        return "!";
    case CellStep::Failure::Decides:
        return "=";
    case CellStep::Failure::Covered:
        return "~";
    case CellStep::Failure::Unread:
        break;
    }
    return "";
}

// The cell as text: "Module.Slot" per call (with "!" when its failure stops the cell, "=" when
// it decides the cell, "~" when it stays shown only after a deciding failure), "(C)" for the
// calibration switch, "msg:" and
// the text, "pause", "release", "forget" (the configuration read); "" for no case.
std::string describe(std::string_view device, Command command) {
    const DispatchRow* row = dispatchRowOf(device);
    if (!row)
        return "no row";
    std::string text;
    for (const CellStep& step : row->cells[static_cast<std::size_t>(command)]) {
        if (!text.empty())
            text += ", ";
        switch (step.kind) {
        case CellStep::Kind::Call:
            text += std::string(step.module.empty() ? row->module : step.module) + "." +
                    slotName(step.slot) + failureMark(step.failure);
            break;
        case CellStep::Kind::CalibrationSelect:
            text += "(C)";
            break;
        case CellStep::Kind::Status:
            text += "msg:" + std::string(step.text);
            break;
        case CellStep::Kind::PauseAndYield:
            text += "pause";
            break;
        case CellStep::Kind::ReleasePort:
            text += "release";
            break;
        case CellStep::Kind::ForgetConfigRead:
            text += "forget";
            break;
        }
    }
    return text;
}

struct TableCase {
    const char* device;
    Command command;
    const char* cell;
};

constexpr const char* kFull =
    "msg:Ｆｌａｓｈプログラムメモリ＆コンフィグレーションワード　読み出し終了";
constexpr const char* kHalf =
    "msg:Ｆｌａｓｈプログラムメモリ＆コンフィグレーションワード 読み出し終了";

const TableCase kTable[] = {
    // Main window: the row's module, with the exceptions of the table.
    {"PIC16F684", Command::Blank, "PIC16F6XX.Blank_All"},
    {"PIC16F684", Command::Verify, "PIC16F6XX.Verify_All"},
    {"PIC16F684", Command::Program, "PIC16F6XX.Program_All"},
    {"PIC16F684", Command::Read, "PIC16F6XX.Read_All"},
    {"PIC16F1827", Command::Blank, "PIC16F19xx.Blank_All"},
    {"PIC16LF1826", Command::Verify, "PIC1XF18XX.Verify_All"},
    {"PIC16F1939", Command::Blank, "PIC16F1939.Blank_All"},
    {"PIC12F510", Command::Read, "PIC10F200.Read_All"},
    {"PIC12C509A", Command::Program, "PIC12C5XXX.Program_All"},
    {"QX-BRD887", Command::Read, "QXBRD887.Read_All"},
    {"PIC18F1230", Command::Verify, "PIC18F2320.Verify_All"},
    {"PIC18F1230", Command::Program, "PIC18F1320.Program_All"},
    {"PIC18F1220", Command::Verify, "PIC18F1320.Verify_All"},
    {"PIC18F2480", Command::Read, "PIC18F2550.Read_All"},
    // The programming run erases the data EEPROM itself, after the consent to overwrite.
    {"PIC18LF13K50", Command::Program, "PIC18F14K50.Program_All"},
    {"PIC18F14K50", Command::Verify, "PIC18F14K50.Verify_All"},
    // Extended window: chip erase.
    {"PIC16F1824", Command::ChipErase, "(C), PIC1XF18XX.Chip_Erase"},
    {"PIC10F222", Command::ChipErase, "(C), PIC10F200.Chip_Erase"},
    {"PIC12F510", Command::ChipErase, "(C), PIC10F200.Chip_Erase, PIC10F200.Chip_Erase"},
    {"PIC12F683", Command::ChipErase, "PIC12F683.Chip_Erase"},
    {"PIC16F877A", Command::ChipErase, "PIC16F877A.Chip_Erase"},
    {"QX-BRD887", Command::ChipErase, "(C), QXBRD887.Chip_Erase"},
    {"PIC18F452", Command::ChipErase, "PIC18F452.Chip_Erase"},
    // No EEPROM erase for a device without data EEPROM; the chip erase last, for the ID
    // locations.
    {"PIC18F2515", Command::ChipErase,
     "msg:消去中。１０秒ほどお待ちください。, PIC18F2515.Erase_CFG=, PIC18F2515.Erase_Block~, "
     "PIC18F2515.Chip_Erase=, msg:終了しました。"},
    {"PIC18F4585", Command::ChipErase,
     "msg:消去中。１０秒ほどお待ちください。, PIC18F4585.Erase_EE~, PIC18F4585.Erase_CFG=, "
     "PIC18F4585.Erase_Block~, PIC18F4585.Chip_Erase=, msg:終了しました。"},
    {"PIC18F13K50", Command::ChipErase,
     "PIC18F14K50.Erase_EE~, PIC18F14K50.Erase_EE~, PIC18F14K50.Chip_Erase="},
    {"PIC12C508", Command::ChipErase, ""},
    // EEPROM and program-memory erase.
    {"PIC16F690", Command::EraseEE, "PIC16F6XX.Erase_EE"},
    {"PIC16F737", Command::EraseEE, ""},
    {"PIC18F14K50", Command::EraseEE,
     "PIC18F14K50.Erase_EE~, PIC18F14K50.Erase_EE~, PIC18F14K50.Erase_EE="},
    {"PIC18F2450", Command::EraseEE, ""},
    {"PIC16F57", Command::ErasePGM, "PIC16F57.Erase_PGM"},
    {"PIC18F8722", Command::ErasePGM, "PIC18F8722.Erase_Block"},
    // EEPROM program.
    {"PIC16F88X", Command::ProgramEE, "no row"},
    {"PIC16F886", Command::ProgramEE, "PIC16F88X.Write_EE_All"},
    {"PIC18F2320", Command::ProgramEE, "PIC18F2320.Write_EE, PIC18F2320.Verify_EE"},
    {"PIC18F2431", Command::ProgramEE, "PIC18F2431.Write_EE, PIC18F2320.Verify_EE"},
    {"PIC18F2515", Command::ProgramEE, ""},
    // Program-memory program.
    {"PIC12LF1822", Command::ProgramPGM, "PIC1XF18XX.Write_PGM_CFG, release"},
    {"PIC16F1933", Command::ProgramPGM, "PIC16F19xx.Write_PGM_CFG"},
    {"PIC16F716", Command::ProgramPGM, "PIC16F716.Write_PGM_CFG"},
    {"PIC12F683", Command::ProgramPGM, ""},
    {"PIC16F610", Command::ProgramPGM, ""},
    {"PIC16F54", Command::ProgramPGM, ""},
    {"PIC18F258", Command::ProgramPGM, "PIC18F252.Program_All"},
    {"PIC18F2420", Command::ProgramPGM,
     "PIC18F2420.Erase_Block!, pause, PIC18F2420.Write_PGM, PIC18F2420.Verify_PGM"},
    // Program-memory and EEPROM read.
    {"PIC16F1829", Command::ReadPGM,
     "PIC1XF18XX.Read_PGM=, PIC1XF18XX.Read_CFG=, "
     "msg:Ｆｌａｓｈプログラムメモリ＆コンフィグレーションワード　読み出し終了, forget"},
};

TEST(DispatchTable, EachDeviceGroupReachesTheProceduresOfItsCell) {
    for (const TableCase& c : kTable)
        EXPECT_EQ(describe(c.device, c.command), c.cell) << c.device;
}

TEST(DispatchTable, ProgramMemoryReadEndsWithTheTextOfItsFamily) {
    const std::pair<const char*, const char*> cases[] = {
        {"PIC16F1934", kFull}, {"PIC16F887", kFull}, {"PIC16F946", kFull},  {"PIC16HV785", kFull},
        {"PIC16F716", kFull},  {"QX-BRD887", kFull}, {"PIC16F684", kHalf},  {"PIC12F635", kHalf},
        {"PIC12HV615", kHalf}, {"PIC16F876", kHalf}, {"QX-BRD877A", kHalf},
    };
    for (const auto& [device, text] : cases)
        EXPECT_TRUE(describe(device, Command::ReadPGM).ends_with(std::string(text) + ", forget"))
            << device;
    // The PIC12F683's reads release the port too.
    EXPECT_EQ(describe("PIC12F683", Command::ReadPGM),
              "PIC12F683.Read_PGM=, PIC12F683.Read_CFG=, " + std::string(kHalf) +
                  ", release, forget");
    EXPECT_EQ(describe("PIC12F683", Command::ReadEE), "PIC12F683.Read_EE, release");
    EXPECT_EQ(describe("PIC16F57", Command::ReadPGM), "");
    EXPECT_EQ(describe("PIC10F206", Command::ReadPGM), "PIC10F200.Read_All");
    EXPECT_EQ(describe("PIC18F2515", Command::ReadPGM),
              "PIC18F2515.Read_PGM=, PIC18F2550.Read_CFG=, forget");
    EXPECT_EQ(describe("PIC18F2515", Command::ReadEE), "");
    EXPECT_EQ(describe("PIC18F2455", Command::ReadEE), "PIC18F2455.Read_EE");
}

TEST(DispatchTable, EveryNameHasOneRow) {
    std::vector<std::pair<std::string_view, std::string_view>> keys;
    std::size_t names = 0;
    for (const DeviceRow& device : deviceTable()) {
        if (device.module.empty())
            continue;
        ++names;
        EXPECT_NE(dispatchRowOf(device.name), nullptr) << device.name;
    }
    for (const DispatchRow& row : dispatchRows())
        keys.emplace_back(row.module, row.variant);
    std::ranges::sort(keys);
    EXPECT_EQ(std::ranges::adjacent_find(keys), keys.end());
    EXPECT_EQ(names, 128u);
}

// Fake modules: each procedure names itself in a message box, so the host's record is the
// order of the calls.
template <const char* Name> void record(App& app) {
    app.host().MsgBox(Name, 0, "");
}

constexpr char kEraseEE[] = "Erase_EE";
constexpr char kProgramAll[] = "Program_All";
constexpr char kChipErase[] = "Chip_Erase";
constexpr char kReadPGM[] = "Read_PGM";
constexpr char kReadCFG[] = "Read_CFG";

void failingEraseEE(App& app) {
    record<kEraseEE>(app);
    app.run.steps.EE_Step_Result = "ER";
}

// A step that names itself and succeeds.
template <const char* Name, std::string StepResults::*Result> void succeeding(App& app) {
    record<Name>(app);
    app.run.steps.*Result = "OK";
}

constexpr FamilyModule kGood14K50{.name = "PIC18F14K50",
                                  .Program_All = record<kProgramAll>,
                                  .Chip_Erase =
                                      succeeding<kChipErase, &StepResults::PGM_Step_Result>,
                                  .Erase_EE = succeeding<kEraseEE, &StepResults::EE_Step_Result>};
constexpr FamilyModule kFailing14K50{
    .name = "PIC18F14K50", .Program_All = record<kProgramAll>, .Erase_EE = failingEraseEE};
constexpr FamilyModule k6xx{.name = "PIC16F6XX",
                            .Chip_Erase = record<kChipErase>,
                            .Read_PGM = succeeding<kReadPGM, &StepResults::PGM_Step_Result>,
                            .Read_CFG = succeeding<kReadCFG, &StepResults::CFG_Step_Result>};

constexpr const FamilyModule* kGoodModules[] = {&kGood14K50, &k6xx};
constexpr const FamilyModule* kFailingModules[] = {&kFailing14K50};

std::vector<std::string> calls(forms::TestHost& host) {
    std::vector<std::string> names;
    for (const auto& box : host.boxes)
        names.push_back(box.prompt);
    return names;
}

TEST(Dispatch, RunsTheCellsStepsInOrder) {
    test::TestApp t;
    auto& main = t.app.frmMain();
    EXPECT_EQ(dispatch(t.app, "PIC18F13K50", Command::ChipErase, kGoodModules),
              DispatchOutcome::Done);
    EXPECT_EQ(calls(*t.host), (std::vector<std::string>{"Erase_EE", "Erase_EE", "Chip_Erase"}));

    t.host->boxes.clear();
    EXPECT_EQ(dispatch(t.app, "PIC16F684", Command::ReadPGM, kGoodModules), DispatchOutcome::Done);
    EXPECT_EQ(calls(*t.host), (std::vector<std::string>{"Read_PGM", "Read_CFG"}));
    EXPECT_EQ(main.LabelCmt.Caption(),
              "Ｆｌａｓｈプログラムメモリ＆コンフィグレーションワード 読み出し終了 ");

    main.Chk_12F_CalibData_Select.Value = forms::vbUnchecked;
    EXPECT_EQ(dispatch(t.app, "PIC16F684", Command::ChipErase, kGoodModules),
              DispatchOutcome::Done);
    EXPECT_EQ(main.Chk_12F_CalibData_Select.Value(), forms::vbChecked);
}

// Erase steps of a chip erase cell: each names itself, puts its text up and leaves its result.
template <const char* Name, std::string StepResults::*Result, bool Erased> void erase(App& app) {
    record<Name>(app);
    Module1::msgCmt(app, std::string(Name) + (Erased ? " done" : " refused"));
    app.run.steps.*Result = Erased ? "OK" : "NG";
}

constexpr char kEraseCFG[] = "Erase_CFG";
constexpr char kEraseBlock[] = "Erase_Block";
template <bool Erased>
constexpr auto eraseEE = erase<kEraseEE, &StepResults::EE_Step_Result, Erased>;
template <bool Erased>
constexpr auto chipErase = erase<kChipErase, &StepResults::PGM_Step_Result, Erased>;
template <bool Erased>
constexpr auto eraseCFG = erase<kEraseCFG, &StepResults::PGM_Step_Result, Erased>;
template <bool Erased>
constexpr auto eraseBlock = erase<kEraseBlock, &StepResults::PGM_Step_Result, Erased>;

// A protected chip: its EEPROM refuses the erase.
constexpr FamilyModule kProtected14K50{
    .name = "PIC18F14K50", .Chip_Erase = chipErase<true>, .Erase_EE = eraseEE<false>};
constexpr FamilyModule kUnerasable14K50{
    .name = "PIC18F14K50", .Chip_Erase = chipErase<false>, .Erase_EE = eraseEE<false>};
// An EEPROM that refuses its first erase only (before it, no erase has left a result).
void eepromRefusingItsFirstErase(App& app) {
    if (app.run.steps.EE_Step_Result.empty())
        eraseEE<false>(app);
    else
        eraseEE<true>(app);
}
constexpr FamilyModule kFirstEepromEraseRefused14K50{.name = "PIC18F14K50",
                                                     .Erase_EE = eepromRefusingItsFirstErase};
constexpr FamilyModule kProtected4585{.name = "PIC18F4585",
                                      .Chip_Erase = chipErase<true>,
                                      .Erase_EE = eraseEE<false>,
                                      .Erase_Block = eraseBlock<true>,
                                      .Erase_CFG = eraseCFG<true>};
constexpr FamilyModule kUnerasable4585{.name = "PIC18F4585",
                                       .Chip_Erase = chipErase<false>,
                                       .Erase_EE = eraseEE<true>,
                                       .Erase_Block = eraseBlock<false>,
                                       .Erase_CFG = eraseCFG<false>};
// Its area erases go, the chip erase for the ID locations does not.
constexpr FamilyModule kIdsKept4585{.name = "PIC18F4585",
                                    .Chip_Erase = chipErase<false>,
                                    .Erase_EE = eraseEE<true>,
                                    .Erase_Block = eraseBlock<true>,
                                    .Erase_CFG = eraseCFG<true>};

// A chip erase cell sends every erase whatever the earlier ones answered. The erases that
// take the code protection decide: when one fails, the cell fails without its end text and the
// status line ends with the first such failure. The other failures are shown again on lines
// below, but those of the erases whose areas the chip erase after them takes (the EEPROM
// erases of the 14K50 group, the EEPROM and block erases of the PIC18F4585) only when a
// deciding erase fails as well. The 14K50 group's EEPROM erase cell sends its three erases
// alike, and the last decides.
TEST(Dispatch, AChipEraseCellRunsOnAndItsProtectionEraseDecides) {
    struct Case {
        const FamilyModule* module; // the one module built
        const char* device;
        Command command;
        DispatchOutcome outcome;
        std::vector<std::string> calls;
        const char* status;
    };
    const Case cases[] = {
        {&kProtected14K50,
         "PIC18F14K50",
         Command::ChipErase,
         DispatchOutcome::Done,
         {"Erase_EE", "Erase_EE", "Chip_Erase"},
         "Chip_Erase done "},
        {&kUnerasable14K50,
         "PIC18F14K50",
         Command::ChipErase,
         DispatchOutcome::Stopped,
         {"Erase_EE", "Erase_EE", "Chip_Erase"},
         "Chip_Erase refused \r\nErase_EE refused "},
        {&kProtected4585,
         "PIC18F4585",
         Command::ChipErase,
         DispatchOutcome::Done,
         {"Erase_EE", "Erase_CFG", "Erase_Block", "Chip_Erase"},
         "終了しました。 "},
        {&kUnerasable4585,
         "PIC18F4585",
         Command::ChipErase,
         DispatchOutcome::Stopped,
         {"Erase_EE", "Erase_CFG", "Erase_Block", "Chip_Erase"},
         "Erase_CFG refused \r\nErase_Block refused \r\nChip_Erase refused "},
        {&kIdsKept4585,
         "PIC18F4585",
         Command::ChipErase,
         DispatchOutcome::Stopped,
         {"Erase_EE", "Erase_CFG", "Erase_Block", "Chip_Erase"},
         "Chip_Erase refused "},
        {&kFirstEepromEraseRefused14K50,
         "PIC18F14K50",
         Command::EraseEE,
         DispatchOutcome::Done,
         {"Erase_EE", "Erase_EE", "Erase_EE"},
         "Erase_EE done "},
        {&kUnerasable14K50,
         "PIC18F14K50",
         Command::EraseEE,
         DispatchOutcome::Stopped,
         {"Erase_EE", "Erase_EE", "Erase_EE"},
         "Erase_EE refused "},
    };
    for (const Case& c : cases) {
        test::TestApp t;
        EXPECT_EQ(dispatch(t.app, c.device, c.command, std::span(&c.module, 1)), c.outcome)
            << c.status;
        EXPECT_EQ(calls(*t.host), c.calls) << c.status;
        EXPECT_EQ(t.app.frmMain().LabelCmt.Caption(), c.status);
    }
}

constexpr char kWritePGM[] = "Write_PGM";
constexpr FamilyModule kUnerasable2420{.name = "PIC18F2420",
                                       .Erase_Block = eraseBlock<false>,
                                       .Write_PGM = record<kWritePGM>,
                                       .Verify_PGM = record<kWritePGM>};

// The block erase before a program-memory write: the write does not go out after it failed.
TEST(Dispatch, AFailedEraseStepStopsTheCell) {
    test::TestApp t;
    const FamilyModule* module = &kUnerasable2420;
    EXPECT_EQ(dispatch(t.app, "PIC18F2420", Command::ProgramPGM, std::span(&module, 1)),
              DispatchOutcome::Stopped);
    EXPECT_EQ(calls(*t.host), std::vector<std::string>{"Erase_Block"});
}

TEST(Dispatch, AMissingModuleOrSlotLeavesTheCommandToItsOwnPath) {
    test::TestApp t;
    // Nothing of a cell runs unless all of it is built.
    EXPECT_EQ(dispatch(t.app, "PIC18F14K50", Command::EraseEE, kFailingModules),
              DispatchOutcome::Stopped);
    t.host->boxes.clear();
    EXPECT_EQ(dispatch(t.app, "PIC18F14K50", Command::ChipErase, kFailingModules),
              DispatchOutcome::OwnPath);
    EXPECT_EQ(dispatch(t.app, "PIC16F684", Command::Blank, kGoodModules), DispatchOutcome::OwnPath);
    EXPECT_EQ(dispatch(t.app, "PIC16F84A", Command::Blank, kGoodModules), DispatchOutcome::OwnPath);
    EXPECT_EQ(dispatch(t.app, "PIC12C508", Command::ChipErase, kGoodModules),
              DispatchOutcome::OwnPath);
    EXPECT_TRUE(t.host->boxes.empty());
}

} // namespace
} // namespace corvex::ui
