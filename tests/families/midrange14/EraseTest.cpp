// The erases of the 14-bit flash template on the emulated board: the codes of each module with
// and without the chip's own calibration, what the chip keeps, and the board's wrong answers.
#include "families/midrange14/Erase.h"
#include "ui/ops/OperationDispatch.h"

#include "FamilyBench.h"

#include <gtest/gtest.h>

namespace corvex::families::midrange14 {
namespace {

using namespace std::chrono_literals;

// Program memory, an ID word, the configuration word (protection on) and the EEPROM written.
void writeSome(test::FamilyBench& bench) {
    sim::Chip& chip = bench.chip();
    chip.program(0x0000, 0x0000);
    chip.program(0x2000, 0x0000);
    chip.program(0x2007, 0x0000);
    if (chip.eepromSize() > 0)
        chip.setEeprom(0, 0x00);
}

struct ChipEraseCase {
    const char* device;
    const Profile* profile;
    bool ownCalibration;
    const char* firstCode; // as the transcript shows it
    std::uint16_t calibration1, calibration2;
};

class ChipEraseRun : public ::testing::TestWithParam<ChipEraseCase> {};

TEST_P(ChipEraseRun, CodesByteForByteAndWhatTheChipKeeps) {
    const ChipEraseCase& c = GetParam();
    test::FamilyBench bench(c.device, *c.profile);
    writeSome(bench);
    bench.main().Chk_12F_CalibData_Select.Value =
        c.ownCalibration ? forms::vbChecked : forms::vbUnchecked;
    EXPECT_EQ(Chip_Erase(bench.app(), *c.profile), "OK");
    const std::string n = bench.mode();
    EXPECT_EQ(bench.transcript(), "> \"" + n + "bd\" " + c.firstCode + "\n< \"@\"\n> \"" + n +
                                      "bd\" 0E\n< \"@\"\n> \"" + n + "bd\" 0F\n< \"@\"\n");
    EXPECT_EQ(bench.status(), "イレース.........イレースしました。 ");
    EXPECT_EQ(bench.app().run.steps.PGM_Step_Result, "OK");
    EXPECT_EQ(bench.app().run.steps.EE_Step_Result, "OK");
    sim::Chip& chip = bench.chip();
    EXPECT_EQ(chip.read(0x0000), 0x3FFF);
    EXPECT_EQ(chip.read(0x2000), 0x3FFF);
    EXPECT_EQ(chip.read(0x2007), 0x3FFF);
    if (chip.eepromSize() > 0) {
        EXPECT_EQ(chip.readEeprom(0), 0xFF);
    }
    EXPECT_EQ(chip.read(0x2008), c.calibration1);
    EXPECT_EQ(chip.read(0x2009), c.calibration2);
}

INSTANTIATE_TEST_SUITE_P(
    Modules, ChipEraseRun,
    ::testing::Values(ChipEraseCase{"PIC16F684", &PIC16F6XX, true, "0E", 0x2152, 0x3FFF},
                      ChipEraseCase{"PIC16F684", &PIC16F6XX, false, "13", 0x3FFF, 0x3FFF},
                      ChipEraseCase{"PIC12F635", &PIC1XF63X, true, "0E", 0x2152, 0x3FDD},
                      ChipEraseCase{"PIC12F635", &PIC1XF63X, false, "14", 0x3FFF, 0x3FFF},
                      ChipEraseCase{"PIC12F609", &PIC12F609, true, "0E", 0x3F7F, 0x3FFF},
                      ChipEraseCase{"PIC12F609", &PIC12F609, false, "13", 0x3FFF, 0x3FFF}),
    [](const ::testing::TestParamInfo<ChipEraseCase>& info) {
        return std::string(info.param.device) + (info.param.ownCalibration ? "Kept" : "Erased");
    });

// The first step that fails ends the chip erase: nothing more goes out.
TEST(ChipErase, StopsAtTheFirstStepThatFails) {
    struct Case {
        sim::Fault fault;
        std::chrono::microseconds atLeast, below;
    };
    for (const Case& c :
         {Case{sim::Fault::silence("bd"), 3s, 4s}, Case{sim::Fault::garbage("bd", {'*'}), 0s, 1s},
          Case{sim::Fault::wrongEndMark("bd", {'*'}), 0s, 1s}}) {
        test::FamilyBench bench("PIC16F684", PIC16F6XX);
        bench.main().Chk_12F_CalibData_Select.Value = forms::vbChecked;
        bench.board().inject(c.fault);
        const auto start = bench.clock().now();
        EXPECT_EQ(Chip_Erase(bench.app(), PIC16F6XX), "NG");
        const auto took = bench.clock().now() - start;
        EXPECT_GE(took, c.atLeast);
        EXPECT_LT(took, c.below);
        EXPECT_EQ(bench.sent(), "nbd\x0E");
        EXPECT_EQ(bench.status(),
                  "イレース.........プロテクト解除（コンフィグワードイレース）に失敗しました。 ");
    }
}

// A board that does not answer the erase has not erased: the chip keeps its program and its
// factory calibration, which an erase that takes the calibration words would have lost.
TEST(ChipErase, SilentBoardLeavesTheChipAsItWas) {
    test::FamilyBench bench("PIC16F684", PIC16F6XX);
    writeSome(bench);
    bench.main().Chk_12F_CalibData_Select.Value = forms::vbUnchecked;
    bench.board().inject(sim::Fault::silence("bd"));
    EXPECT_EQ(Chip_Erase(bench.app(), PIC16F6XX), "NG");
    EXPECT_EQ(bench.sent(), "nbd\x13");
    const sim::Chip& chip = bench.chip();
    EXPECT_EQ(chip.read(0x2000), 0x0000);
    EXPECT_EQ(chip.read(0x2007), 0x0000);
    EXPECT_EQ(chip.read(0x2008), 0x2152);
}

// A single step: "@" first is success whatever follows; the EEPROM step of a protected
// EEPROM is refused.
TEST(EraseSteps, AnswersAndTexts) {
    test::FamilyBench bench("PIC16F684", PIC16F6XX);
    bench.board().inject(sim::Fault::wrongEndMark("bd", {'@', 'x'}));
    EXPECT_EQ(Erase_PGM(bench.app(), bench.profile()), "OK");
    EXPECT_EQ(bench.status(), "成功。 ");
    bench.chip().program(0x2007, 0x3F7F); // CPD on
    bench.clearTranscript();
    EXPECT_EQ(Erase_EE(bench.app(), bench.profile()), "ER");
    EXPECT_EQ(bench.transcript(), "> \"nbd\" 0F\n< \"*\"\n");
    EXPECT_EQ(bench.status(), "失敗。 ");
}

// The extended window's erase buttons reach the module; its chip erase uses the chip's own
// calibration whatever the check box said, the PIC12F609 row has no EEPROM erase.
TEST(EraseButtons, ReachTheModule) {
    struct Case {
        const char* device;
        run::OperationCommand command;
        ui::DispatchOutcome outcome;
        std::string sent;
    };
    for (const Case& c : {
             Case{"PIC16F684", run::OperationCommand::ChipErase, ui::DispatchOutcome::Done,
                  "nbd\x0E"
                  "nbd\x0E"
                  "nbd\x0F"},
             Case{"PIC16F684", run::OperationCommand::ErasePGM, ui::DispatchOutcome::Done,
                  "nbd\x0E"},
             Case{"PIC16F684", run::OperationCommand::EraseEE, ui::DispatchOutcome::Done,
                  "nbd\x0F"},
             Case{"PIC12F609", run::OperationCommand::ChipErase, ui::DispatchOutcome::Done,
                  "nbd\x0E"
                  "nbd\x0E"
                  "nbd\x0F"},
             Case{"PIC12F609", run::OperationCommand::EraseEE, ui::DispatchOutcome::OwnPath, ""},
         }) {
        test::FamilyBench bench(c.device,
                                c.device == std::string("PIC12F609") ? PIC12F609 : PIC16F6XX);
        EXPECT_EQ(ui::dispatch(bench.app(), c.device, c.command), c.outcome) << c.device;
        EXPECT_EQ(bench.sent(), c.sent) << c.device;
    }
}

} // namespace
} // namespace corvex::families::midrange14
