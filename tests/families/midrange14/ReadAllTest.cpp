// The read operation of the 14-bit flash template on devices cut down to eight program words
// and two EEPROM locations, so that a whole read fits on a page.
#include "families/midrange14/AreaReads.h"
#include "ui/ops/OperationDispatch.h"

#include "FamilyBench.h"
#include "run/MainCommandClosing.h"

#include <gtest/gtest.h>

namespace corvex::families::midrange14 {
namespace {

void cutDown(test::FamilyBench& bench, std::int32_t eeprom) {
    auto& v = bench.app().device.values;
    v.PGM_SIZE_WORD = 8;
    v.EEPROM_BYTE = eeprom;
}

TEST(ReadAll, ErasedChipByteForByte) {
    test::FamilyBench bench("PIC16F684", PIC16F6XX);
    cutDown(bench, 2);
    bench.chip().setEeprom(1, 0x5A);
    Read_All(bench.app(), PIC16F6XX);
    run::closeMainCommand(bench.app(), run::OperationCommand::Read);
    EXPECT_EQ(bench.transcript(),
              "> \"nrsc\" 00 08\n"
              "< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF 10 85 \"?\" FF\n"
              "> \"@\"\n< \"@\"\n"
              "> \"nrsp\" 00 08\n"
              "< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF\n"
              "> \"@\"\n< \"@\"\n"
              "> \"nrsd\" 00 02\n"
              "< 00 FF 00 \"Z@\"\n"
              "> \"nrsc\" 00 09\n"
              "< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF 10 85 \"?\" FF\n"
              "> \"@\"\n< \"!R@\"\n> \"@\"\n");
    EXPECT_EQ(bench.app().run.steps.PGM_Step_Result, "OK");
    EXPECT_EQ(bench.app().run.steps.EE_Step_Result, "OK");
    EXPECT_EQ(bench.app().run.steps.CFG_Step_Result, "OK");
    EXPECT_EQ(bench.app().buffers.EE_Buffer[3], 0x5A);
    EXPECT_FALSE(bench.app().device.values.config.CFG_Read_Flag);
    // The EEPROM location written above: not erased.
    EXPECT_EQ(bench.status().rfind("読み出し完了。 ", 0), 0u) << bench.status();
}

// A new chip of each sheet, erased but for its factory calibration words, reads as erased, as
// its blank check finds it; a written ID word is still seen.
TEST(ReadAll, NewChipReadsAsErased) {
    struct Case {
        const char* device;
        const Profile* profile;
        std::int32_t eeprom;
        bool idWritten;
        std::string_view status;
    };
    constexpr std::string_view kErased = "読み出し完了。　デバイスは消去されています。 ";
    for (const Case& c : {Case{"PIC16F684", &PIC16F6XX, 2, false, kErased},
                          Case{"PIC12F635", &PIC1XF63X, 2, false, kErased},
                          Case{"PIC12F609", &PIC12F609, 0, false, kErased},
                          Case{"PIC12F609", &PIC12F609, 0, true, "読み出し完了。 "}}) {
        test::FamilyBench bench(c.device, *c.profile);
        cutDown(bench, c.eeprom);
        ASSERT_NE(bench.chip().read(0x2008), 0x3FFF) << c.device;
        if (c.idWritten)
            bench.chip().program(0x2001, 0x3FFE);
        Read_All(bench.app(), *c.profile);
        run::closeMainCommand(bench.app(), run::OperationCommand::Read);
        EXPECT_EQ(bench.app().run.steps.EE_Step_Result, c.eeprom == 0 ? "--" : "OK");
        EXPECT_EQ(bench.status().rfind(c.status, 0), 0u) << c.device << ": " << bench.status();
    }
}

TEST(ReadAll, ProtectedChip) {
    test::FamilyBench bench("PIC16F684", PIC16F6XX);
    cutDown(bench, 2);
    bench.chip().set(0x2007, 0x3FBF);
    Read_All(bench.app(), PIC16F6XX);
    run::closeMainCommand(bench.app(), run::OperationCommand::Read);
    EXPECT_EQ(bench.status().rfind("コードプロテクトされています。", 0), 0u);
}

// The first area that fails ends the read with its own text.
TEST(ReadAll, FailedArea) {
    struct Case {
        sim::Fault fault;
        std::string StepResults::*result;
        std::string_view status;
    };
    for (const Case& c :
         {Case{sim::Fault::noEndMark("rsd"), &StepResults::EE_Step_Result,
               "ＥＥＰＲＯＭデータメモリ読み出し失敗。　　読み出しデータ不足。 "},
          Case{sim::Fault::wrongEndMark("rsd", {0x00}), &StepResults::EE_Step_Result,
               "ＥＥＰＲＯＭデータメモリ読み出し失敗。　　終了コードを受信できませんでした。 "},
          Case{sim::Fault::wrongEndMark("rsp", {0x00}), &StepResults::PGM_Step_Result,
               "プログラムメモリ読み出し失敗。　　終了コードを受信できませんでした。 "}}) {
        test::FamilyBench bench("PIC16F684", PIC16F6XX);
        cutDown(bench, 2);
        bench.board().inject(c.fault);
        Read_All(bench.app(), PIC16F6XX);
        run::closeMainCommand(bench.app(), run::OperationCommand::Read);
        EXPECT_EQ(bench.app().run.steps.*c.result, "NG");
        EXPECT_EQ(bench.status(), c.status);
        EXPECT_FALSE(bench.app().device.values.config.CFG_Read_Flag);
    }
}

// The read button and the extended window's program-memory read reach the module: its
// configuration read takes the calibration word too (nine words).
TEST(ReadAll, TheCommandsReachTheModule) {
    for (const run::OperationCommand command :
         {run::OperationCommand::Read, run::OperationCommand::ReadPGM}) {
        test::FamilyBench bench("PIC16F684", PIC16F6XX);
        cutDown(bench, 2);
        EXPECT_EQ(ui::dispatch(bench.app(), "PIC16F684", command), ui::DispatchOutcome::Done);
        EXPECT_NE(bench.transcript().find("> \"nrsc\" 00 09\n"), std::string::npos);
        EXPECT_EQ(bench.app().run.steps.PGM_Step_Result, "OK");
        EXPECT_EQ(bench.app().run.steps.CFG_Step_Result, "OK");
    }
}

} // namespace
} // namespace corvex::families::midrange14
