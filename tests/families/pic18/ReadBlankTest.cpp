#include "families/pic18/Blank.h"
#include "families/pic18/Read.h"

#include "core/ops/ControlLock.h"
#include "families/pic18/Modules.h"
#include "run/MainCommandClosing.h"
#include "support/Pic18Bench.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace corvex;

namespace {

// A chip state: what the test writes into the chip, and what the read and the blank check of
// that chip report.
struct ChipState {
    const char* name;
    std::function<void(sim::Chip&)> prepare;
    const char* readMessage; // the status line after Read_All, with the marks of a module that
                             // marks the words that differ from their erased value
    const char* cpStatus;
    const char* marks;        // "o": a word that differs from its erased value
    const char* defaultMarks; // "o": a word that holds its erased value
    const char* blankResults;
    const char* reportEnd; // the report box's last line; "" for none
};

void writeSome(sim::Chip& chip) {
    chip.set(0x000000, 0x12);
    chip.set(0x000001, 0x34);
    chip.setEeprom(0, 0x55);
    chip.set(0x300005, 0x00); // CONFIG3H: MCLRE off
}

const ChipState kStates[] = {
    {"Erased", [](sim::Chip&) {}, "リード..........リード終了。　デバイスは消去されています。 ",
     "--", "-------", "ooooooo", "OKOKOK", ""},
    {"Written", writeSome,
     "リード..........リード終了。　 コードメモリ、EEPROMデータメモリ、ｺﾝﾌｨｸﾞﾜｰﾄﾞ[--o----] "
     "にデーターが書かれています。",
     "--", "--o----", "oo-oooo", "NGNGNG", "：　消去されていません。　　　　　　　　\r\n"},
    {"ConfigurationOnly", [](sim::Chip& chip) { chip.set(0x300005, 0x00); },
     "リード..........リード終了。　 ｺﾝﾌｨｸﾞﾜｰﾄﾞ[--o----] にデーターが書かれています。", "--",
     "--o----", "oo-oooo", "OKOKNG",
     "ＣＯＮＦＩＧ　，　ＩＤ\t：　消去されていません。　　　　　　　　\r\n"},
    {"CodeProtected", [](sim::Chip& chip) { chip.set(0x300008, 0x02); }, // CONFIG5L: CP0 on
     "リード.........."
     "リード終了。　プログラムメモリがコードプロテクトされています。（または不適切な"
     "データがコンフィグワードにセットされています。） ",
     "P-", "----o--", "oooo-oo", "NGOKNG", "プログラムメモリがコードプロテクトされています。"},
    {"DataProtected", [](sim::Chip& chip) { chip.set(0x300009, 0x40); }, // CONFIG5H: CPD on
     "リード.........."
     "リード終了。　ＥＥＰＲＯＭデータメモリコードプロテクトされています。（または不"
     "適切なデータがコンフィグワードにセットされています。） ",
     "-D", "----o--", "oooo-oo", "OKNGNG",
     "ＥＥＰＲＯＭデータメモリがコードプロテクトされています。"},
};

// A chip without data EEPROM: nothing of it is read, blank-checked or reported.
const ChipState kStatesWithoutEeprom[] = {
    {"Erased", [](sim::Chip&) {}, "リード..........リード終了。　デバイスは消去されています。 ",
     "--", "-------", "ooooooo", "OKOKOK", ""},
    {"Written", writeSome,
     "リード..........リード終了。　 コードメモリ、ｺﾝﾌｨｸﾞﾜｰﾄﾞ[--o----] "
     "にデーターが書かれています。",
     "--", "--o----", "oo-oooo", "NGOKNG",
     "ＣＯＮＦＩＧ　，　ＩＤ\t：　消去されていません。　　　　　　　　\r\n"},
    {"CodeProtected", [](sim::Chip& chip) { chip.set(0x300008, 0x02); }, // CONFIG5L: CP0 on
     "リード.........."
     "リード終了。　プログラムメモリがコードプロテクトされています。（または不適切な"
     "データがコンフィグワードにセットされています。） ",
     "P-", "----o--", "oooo-oo", "NGOKNG", "プログラムメモリがコードプロテクトされています。"},
};

struct Case {
    const char* device;
    const families::FamilyModule* module;
    const ChipState* state;
    // The module marks the configuration words that hold their erased value.
    bool marksDefaults = false;
    // The module's read has no text of its own for a written chip whose data EEPROM alone is
    // protected: the status line keeps the configuration read's.
    bool noDataProtectedText = false;

    const char* marks() const { return marksDefaults ? state->defaultMarks : state->marks; }
    std::string readMessage() const {
        if (noDataProtectedText && std::string(state->cpStatus) == "-D")
            return "ＥＥＰＲＯＭデータメモリがコードプロテクトされています。 ";
        std::string message = state->readMessage;
        const std::string written = "[" + std::string(state->marks) + "]";
        if (const auto at = message.find(written); at != std::string::npos)
            message.replace(at, written.size(), "[" + std::string(marks()) + "]");
        return message;
    }
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.device << " " << c.state->name;
}

class Pic18ReadBlank : public testing::TestWithParam<Case> {};

TEST_P(Pic18ReadBlank, ReadAllAndBlankAllReportTheChip) {
    const Case& c = GetParam();
    test::Pic18Bench bench(c.device);
    App& app = bench.app();
    c.state->prepare(bench.chip());

    const bool eeprom = c.module->Read_EE != nullptr;
    bench.clearTranscript();
    c.module->Read_All(app);
    run::closeMainCommand(app, run::OperationCommand::Read, run::ControlsBack::BothWindows);
    EXPECT_EQ(bench.status(), c.readMessage());
    EXPECT_EQ(app.run.protect.CP_Status, c.state->cpStatus);
    EXPECT_EQ(app.run.report.CFG_Verify_Marks, c.marks());
    EXPECT_EQ(app.run.steps.PGM_Step_Result + app.run.steps.CFG_Step_Result, "OKOK");
    EXPECT_EQ(app.run.steps.EE_Step_Result, eeprom ? "OK" : "");
    EXPECT_EQ(bench.sent().find("Xrsd") != std::string::npos, eeprom);
    if (std::string(c.state->name) == "Written") {
        EXPECT_EQ(app.buffers.PGM_Buffer[0], 0x34); // the word high byte first
        EXPECT_EQ(app.buffers.PGM_Buffer[1], 0x12);
        if (eeprom) {
            EXPECT_EQ(app.buffers.EE_Buffer[0], 0x55);
        }
        EXPECT_EQ(app.device.values.config.CFG_Value[3] & 0xFF00, 0x0000);
    }
    EXPECT_FALSE(app.device.values.config.CFG_Read_Flag);
    EXPECT_EQ(app.frmMain().Text_ID.Text(), "FFFFFFFF");
    EXPECT_NE(app.frmMain().LblCheckSUM.Caption(), "");
    EXPECT_NE(bench.workFile("LOG_NEW0.txt").find("\tリード 操作終了\t"), std::string::npos);
    EXPECT_TRUE(bench.workFile("pgmmemory_temp.txt").starts_with("000000: "));
    for (forms::Control* control : lockedControls(app.frmMain()))
        EXPECT_TRUE(control->Enabled()) << control->Name();
    EXPECT_FALSE(app.link.MSCom.PortOpen());

    app.link.MSCom.setPortOpen(true);
    const std::size_t boxes = bench.host().boxes.size();
    bench.clearTranscript();
    c.module->Blank_All(app);
    run::closeMainCommand(app, run::OperationCommand::Blank, run::ControlsBack::BothWindows);
    EXPECT_EQ(app.run.steps.Result_List, c.state->blankResults);
    EXPECT_EQ(bench.sent().find("Xrsd") != std::string::npos, eeprom);
    EXPECT_EQ(app.run.protect.CP_Status, c.state->cpStatus);
    if (app.run.steps.Result_List == "OKOKOK") {
        EXPECT_EQ(bench.status(), "デバイスは消去されています。\r\n ");
        EXPECT_EQ(bench.host().boxes.size(), boxes);
    } else {
        EXPECT_EQ(bench.status(), "デバイスは消去されてません。\r\n ");
        ASSERT_EQ(bench.host().boxes.size(), boxes + 1);
        EXPECT_EQ(bench.host().boxes.back().title, "ブランクチェック");
        const std::string& prompt = bench.host().boxes.back().prompt;
        EXPECT_TRUE(prompt.ends_with(c.state->reportEnd)) << prompt;
        EXPECT_EQ(prompt.find("ＥＥＰＲＯＭデータメモリ\t") != std::string::npos, eeprom);
    }
    EXPECT_NE(bench.workFile("LOG_NEW0.txt").find("\tﾌﾞﾗﾝｸﾁｪｯｸ操作終了\t"), std::string::npos);
}

std::vector<Case> allCases() {
    std::vector<Case> cases;
    struct Device {
        const char* name;
        const families::FamilyModule* module;
        bool marksDefaults = false;
        bool noDataProtectedText = false;
    };
    const Device devices[] = {{"PIC18F1320", &families::pic18::kModulePIC18F1320},
                              {"PIC18F2320", &families::pic18::kModulePIC18F2320},
                              {"PIC18F2455", &families::pic18::kModulePIC18F2455},
                              {"PIC18F2431", &families::pic18::kModulePIC18F2431, true},
                              {"PIC18F4585", &families::pic18::kModulePIC18F4585, true, true},
                              {"PIC18F2420", &families::pic18::kModulePIC18F2420, true, true},
                              {"PIC18F2550", &families::pic18::kModulePIC18F2550},
                              {"PIC18F2620", &families::pic18::kModulePIC18F2550},
                              {"PIC18F8722", &families::pic18::kModulePIC18F8722}};
    for (const Device& device : devices)
        for (const ChipState& state : kStates)
            cases.push_back({device.name, device.module, &state, device.marksDefaults,
                             device.noDataProtectedText});
    for (const ChipState& state : kStatesWithoutEeprom)
        cases.push_back({"PIC18F2450", &families::pic18::kModulePIC18F2450, &state, false});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Chips, Pic18ReadBlank, testing::ValuesIn(allCases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.device) + info.param.state->name;
                         });

// A device without data EEPROM whose protect mask names the EEPROM's bit: its mark protects
// nothing, and the read reports what is written.
TEST(PIC18_ReadWithoutEeprom, TheEepromMarkIsNoProtection) {
    test::Pic18Bench bench("PIC18F2450");
    App& app = bench.app();
    app.device.values.CP_MASK_CF5 = 0xC003;
    writeSome(bench.chip());
    families::pic18::kModulePIC18F2450.Read_All(app);
    run::closeMainCommand(app, run::OperationCommand::Read, run::ControlsBack::BothWindows);
    EXPECT_EQ(app.run.protect.CP_Status, "-D");
    EXPECT_EQ(bench.status(), "リード..........リード終了。　 コードメモリ、ｺﾝﾌｨｸﾞﾜｰﾄﾞ[--o----] "
                              "にデーターが書かれています。");
}

} // namespace
