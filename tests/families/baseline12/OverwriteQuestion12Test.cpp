// The question before a 12-bit flash chip is written over: asked for a chip that holds a
// program, a configuration word or ID words, never for a new or erased chip, whose only
// words are its factory calibration.

#include "families/baseline12/Erase.h"
#include "families/baseline12/ProgramRun.h"

#include "Bench12.h"
#include "run/MainCommandClosing.h"
#include "support/OverwriteAnswer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace corvex;
using test::Bench12;

namespace {

class NewOrErasedChip12 : public testing::TestWithParam<const char*> {};

TEST_P(NewOrErasedChip12, ProgramsWithoutTheQuestion) {
    Bench12 bench(GetParam());
    App& app = bench.app();
    bench.fillImage(0x0E1);
    app.frmMain().Chk_12F_CalibData_Select.Value = forms::vbChecked;
    families::baseline12::Program_All(app, bench.profile);
    run::closeMainCommand(app, run::OperationCommand::Program);
    EXPECT_EQ(app.run.report.Status12_Msg, bench.profile.successLine) << bench.status();
    EXPECT_TRUE(bench.host().shownModal.empty());

    bench.reopen();
    families::baseline12::Chip_Erase(app, bench.profile);
    bench.reopen();
    families::baseline12::Program_All(app, bench.profile);
    run::closeMainCommand(app, run::OperationCommand::Program);
    EXPECT_EQ(app.run.report.Status12_Msg, bench.profile.successLine) << bench.status();
    EXPECT_TRUE(bench.host().shownModal.empty());
    EXPECT_EQ(bench.programWord(0), 0x0E1);
}

INSTANTIATE_TEST_SUITE_P(Modules, NewOrErasedChip12,
                         testing::Values("PIC10F206", "PIC12F509", "PIC16F57", "PIC16F54"));

struct WrittenCase {
    const char* name;
    const char* device;
    std::function<std::uint32_t(sim::Chip&)> address; // the one written word
    std::uint16_t word;
};

class WrittenChip12 : public testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenChip12, IsAskedAboutAndKeptOnNo) {
    const WrittenCase& c = GetParam();
    Bench12 bench(c.device);
    const std::uint32_t address = c.address(bench.chip());
    bench.chip().program(address, c.word);
    bench.fillImage(0x0E1);
    test::answerOverwrite(bench.host(), false);
    families::baseline12::Program_All(bench.app(), bench.profile);
    run::closeMainCommand(bench.app(), run::OperationCommand::Program);
    EXPECT_EQ(bench.host().shownModal, std::vector<std::string>{"frmHint"});
    EXPECT_EQ(bench.app().run.report.Status12_Msg, "OVER WRITE CANCELED");
    EXPECT_EQ(bench.chip().read(address), c.word);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, WrittenChip12,
    testing::Values(WrittenCase{"ProgramWord", "PIC12F509", [](sim::Chip&) { return 3u; }, 0x0A5},
                    WrittenCase{"ConfigurationWord", "PIC10F206",
                                [](sim::Chip& chip) { return chip.configAddress(); }, 0x0FEB},
                    // Only an ID word: the programming run's own check reads the ID words.
                    WrittenCase{"IdWordCalibrated", "PIC12F509",
                                [](sim::Chip& chip) { return chip.idAddress() + 2; }, 0x0FF7},
                    WrittenCase{"IdWord", "PIC16F54",
                                [](sim::Chip& chip) { return chip.idAddress(); }, 0x0FF3}),
    [](const testing::TestParamInfo<WrittenCase>& info) { return std::string(info.param.name); });

} // namespace
