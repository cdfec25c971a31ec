// What the PIC18F2515 module's sheet changes in the engine, against the emulated chip: no
// data EEPROM, the chip erased area by area (configuration, then the blocks) with every erase
// deciding, the code-protect state kept off the status line, the silent block erase; and the
// extended window's erase and read.
#include "families/pic18/Blank.h"
#include "families/pic18/Erase.h"
#include "families/pic18/Modules.h"
#include "families/pic18/Read.h"

#include "run/MainCommandClosing.h"
#include "support/Pic18Bench.h"
#include "support/Pic18RunStops.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

// The erases of the programming run: the configuration's values, then the boot block and
// blocks 1 to 3, and the chip for the ID locations, each with its own opening and answered
// "@"; no EEPROM erase.
TEST(PIC18F2515_Program, TheRunErasesTheConfigurationAndTheBlocks) {
    test::Pic18Bench bench("PIC18F2515");
    App& app = bench.app();
    test::fillPic18Image(app);
    bench.chip().set(0x0002, 0x00);
    bench.chip().set(0x300008, 0x00); // every block code-protected
    app.frmMain().mnuBlankSkip.Enabled = true;
    app.frmMain().mnuBlankSkip.Checked = true;
    families::pic18::kModulePIC18F2515.Program_All(app);
    run::closeMainCommand(app, run::OperationCommand::Program, run::ControlsBack::BothWindows);
    EXPECT_EQ(app.run.counters.Pass_Count, 1);
    const std::string transcript = bench.transcript();
    const std::size_t from = transcript.find("> \"nXbd\"");
    const std::size_t to = transcript.find("> \"nXwes\"");
    ASSERT_LT(from, to);
    EXPECT_EQ(transcript.substr(from, to - from), "> \"nXbd\" 00 00 00 04 82 82\n"
                                                  "< \"@\"\n"
                                                  "> \"nXbd\" 00 00 00 04 81 81\n"
                                                  "< \"@\"\n"
                                                  "> \"nXbd\" 05 01 01 04 80 80\n"
                                                  "< \"@\"\n"
                                                  "> \"nXbd\" 05 02 02 04 80 80\n"
                                                  "< \"@\"\n"
                                                  "> \"nXbd\" 05 04 04 04 80 80\n"
                                                  "< \"@\"\n"
                                                  "> \"nXbd\" 05 \"??\" 04 8F 8F\n"
                                                  "< \"@\"\n");
    EXPECT_EQ(transcript.find("Xrsd"), std::string::npos);
    EXPECT_EQ(transcript.find("Xwed"), std::string::npos);
    EXPECT_EQ(bench.chip().read(0x0002), 0x07);
}

// Where the run stops: the program-memory blank check's communication error, any of the
// erases (the configuration erase included), the writes; only a run past the erase counts.
TEST(PIC18F2515_Program, StopPoints) {
    const test::RunStop stops[] = {
        {sim::Fault::silence("Xbs"),
         "プログラミング..........ブランクチェック終了（ＦＳＬＡＨコードメモリー）通信エラー。", 0,
         "Xbd"},
        // The configuration erase comes first: its failure fails the erase.
        {sim::Fault::wrongEndMark("Xbd", {'*'}),
         "プログラミング..........チップイレース(コードプロテクト解除)　失敗。", 0, "Xwes"},
        {sim::Fault::silence("Xbd"),
         "プログラミング..........チップイレース(コードプロテクト解除)　失敗。", 0, "Xwes"},
        {sim::Fault::silence("Xwes"),
         "プログラミング..........ＦＬＡＳＨコードメモリーのプログラミングに失敗しました。", 1,
         "Xwec"},
        {sim::Fault::failureAt("Xwec", 3, {'*', 0x00}),
         "プログラミング..........コンフィグレーションワードのプログラミングに失敗しました。", 1,
         "Xrsc\" 30 00 01 00 00 10"},
    };
    for (const test::RunStop& stop : stops)
        test::expectRunStops("PIC18F2515", stop, [](App& app) {
            families::pic18::kModulePIC18F2515.Program_All(app);
            run::closeMainCommand(app, run::OperationCommand::Program,
                                  run::ControlsBack::BothWindows);
        });
}

// A failed verification: the box has the program-memory and configuration lines only.
TEST(PIC18F2515_Program, TheFailureBoxHasNoEepromLine) {
    test::Pic18Bench bench("PIC18F2515");
    App& app = bench.app();
    test::fillPic18Image(app);
    bench.board().inject(sim::Fault::truncate("Xrsp", 100));
    families::pic18::kModulePIC18F2515.Program_All(app);
    run::closeMainCommand(app, run::OperationCommand::Program, run::ControlsBack::BothWindows);
    EXPECT_EQ(app.run.counters.Error_Count, 1);
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].prompt, "ＦＬＡＳＨコードメモリ　　　\t=　 NG　　　　　\r\n"
                                            "コンフィグレーションワード\t= 　OK　　　　　\r\n");
}

// The blank check of a protected chip finds the state but leaves the status line alone; a
// block erase that succeeded says nothing either.
TEST(PIC18F2515_Messages, ProtectionAndTheBlockEraseAreSilent) {
    test::Pic18Bench bench("PIC18F2515");
    App& app = bench.app();
    bench.chip().set(0x300008, 0x00);
    EXPECT_EQ(families::pic18::Blank_CFG(app, families::pic18::kPIC18F2515), "NG");
    EXPECT_EQ(app.run.protect.CP_Status, "P-");
    EXPECT_EQ(bench.status(), "ブランクチェック中..........コンフィグ・ＩＤワード..... ");
    EXPECT_EQ(families::pic18::Erase_Block(app, families::pic18::kPIC18F2515), "OK");
    EXPECT_EQ(app.run.steps.Result_List, "OK OK OK OK ");
    EXPECT_EQ(bench.status(), "ＦＬＡＳＨプログラムメモリ消去..........消去中....BLOCK3 ");
}

// The module's own configuration read finds the code-protect state and leaves its opening
// text on the status line, where the PIC18F2550's says the state.
TEST(PIC18F2515_Messages, ItsConfigurationReadKeepsItsOpeningText) {
    struct Case {
        const families::pic18::Profile* profile;
        std::uint8_t config5l;
        const char* state;
        std::string status;
    };
    const std::string opening = "リード..........コンフィギュレーションワードのリード中.......... ";
    const Case cases[] = {
        {&families::pic18::kPIC18F2515, 0x0F, "--", opening},
        {&families::pic18::kPIC18F2515, 0x00, "P-", opening},
        {&families::pic18::kPIC18F2550, 0x0F, "--", "読み出し完了。 "},
        {&families::pic18::kPIC18F2550, 0x00, "P-",
         "プログラムメモリがコードプロテクトされています。 "},
    };
    for (const Case& c : cases) {
        test::Pic18Bench bench("PIC18F2515");
        App& app = bench.app();
        bench.chip().set(0x300008, c.config5l);
        app.run.steps.CFG_Step_Result = "OK";
        EXPECT_EQ(families::pic18::Read_CFG(app, *c.profile), "OK");
        EXPECT_EQ(app.run.protect.CP_Status, c.state);
        EXPECT_EQ(bench.status(), c.status) << c.profile->name << " " << c.state;
        EXPECT_EQ(app.frmMain().Text_ID.Text(), "FFFFFFFF");
        EXPECT_EQ(app.device.values.config.CFG_Value[5] & 0xFF, c.config5l);
    }
}

// The extended window: the chip erase by the configuration and the blocks, then the chip for
// the ID locations; the program-memory read with the configuration read that closes with its
// text.
TEST(PIC18F2515_ExtendedWindow, ChipEraseAndRead) {
    test::Pic18Bench bench("PIC18F2515");
    App& app = bench.app();
    bench.chip().set(0x0002, 0x00);
    bench.chip().set(0x300008, 0x00);
    app.frmMain().Cmd_Extend_Program_Click();
    auto& window = app.frmExtend_Program();
    window.Cmd_Chip_Erace.press();
    EXPECT_EQ(app.run.steps.PGM_Step_Result, "OK");
    EXPECT_EQ(bench.status(), "終了しました。 ");
    EXPECT_EQ(bench.chip().read(0x0002), 0xFF);
    EXPECT_EQ(bench.chip().read(0x300008), 0x0F);
    EXPECT_EQ(bench.sent().find("\x04\x84\x84"), std::string::npos);
    window.Cmd_PGM_Read.press();
    EXPECT_EQ(app.run.steps.PGM_Step_Result, "OK");
    EXPECT_EQ(bench.status(), "読み出し完了。 ");
}

} // namespace
