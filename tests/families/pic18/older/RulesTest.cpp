// The rules of the older PIC18 modules: how many 8 KiB blocks a memory takes, when a
// configuration word counts as erased (its option bits included), what the blank check of the
// configuration side finds with the code-protect state, the read's summary, a read that fails
// at the configuration, and the verification of every word with its lines high byte first.
#include "families/pic18/older/ConfigSpace.h"
#include "families/pic18/older/ProgramMemory.h"
#include "families/pic18/older/Runs.h"
#include "ui/ops/OperationFrame.h"

#include "core/ops/StatusLine.h"
#include "run/MainCommandClosing.h"

#include "support/Pic18Bench.h"

#include <gtest/gtest.h>

using namespace corvex;
namespace older = families::pic18::older;

namespace {

TEST(PIC18_OlderRules, EveryBlockTheMemoryReaches) {
    const std::pair<std::size_t, std::size_t> cases[] = {
        {0, 0},      {1, 1},      {0x1000, 1}, {0x1001, 2},   {0x1800, 2},
        {0x2800, 3}, {0x4000, 4}, {0x8000, 8}, {0x10000, 16},
    };
    for (const auto& [words, blocks] : cases)
        EXPECT_EQ(older::programBlocks(words), blocks) << words;
}

// Erased when every bit of the mask and of the option bits is 1; other bits do not matter.
TEST(PIC18_OlderRules, AConfigurationWordIsErasedWhenItsMaskAndOptionBitsAreSet) {
    struct Case {
        std::int32_t word, mask, option;
        bool erased;
    };
    const Case cases[] = {
        {0x2700, 0x2700, 0, true},      {0x2600, 0x2700, 0, false},      {0x2701, 0x2700, 0, true},
        {0x0F8F, 0x0F0F, 0x0080, true}, {0x0F0F, 0x0F0F, 0x0080, false}, {0xC00F, 0x1C00F, 0, true},
        {0x0000, 0x0000, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(older::configErased(c.word, c.mask, c.option), c.erased)
            << std::hex << c.word << " " << c.mask << " " << c.option;
}

// The blank check of the ID and configuration bytes of a PIC18F452 (CP_MASK_CF5 0xC00F: program
// bits 0-3 and 14, the data EEPROM's bit 15): "NG" for a written ID byte, "NB" for a written
// configuration word, and the code-protect state of word 5.
TEST(PIC18_OlderRules, ConfigurationBlankCheck) {
    struct Case {
        std::vector<std::pair<std::uint32_t, std::uint8_t>> written;
        std::string result, state, status;
    };
    const Case cases[] = {
        {{}, "OK", "--", "ブランクチェック中..........コンフィグ・ＩＤワード..... "},
        {{{0x200003, 0xFE}},
         "NG",
         "--",
         "ブランクチェック中..........コンフィグ・ＩＤワード..... "},
        {{{0x300002, 0x0E}},
         "NB",
         "--",
         "ブランクチェック中..........コンフィグ・ＩＤワード..... "},
        {{{0x200000, 0x00}, {0x300006, 0x81}},
         "NB",
         "--",
         "ブランクチェック中..........コンフィグ・ＩＤワード..... "},
        {{{0x300008, 0x0E}}, "NB", "P-", "プログラムメモリがコードプロテクトされています。 "},
        {{{0x300009, 0x40}},
         "NB",
         "-D",
         "ＥＥＰＲＯＭデータメモリがコードプロテクトされています。 "},
        {{{0x300009, 0x00}},
         "NB",
         "PD",
         "プログラムメモリ＆ＥＥＰＲＯＭデータメモリがコードプロテクトされています。 "},
    };
    for (const Case& c : cases) {
        test::Pic18Bench bench("PIC18F452");
        for (const auto& [address, value] : c.written)
            bench.chip().set(address, value);
        EXPECT_EQ(older::Blank_CFG(bench.app(), older::kPIC18F452), c.result) << c.state;
        EXPECT_EQ(bench.app().run.protect.CP_Status, c.state);
        EXPECT_EQ(bench.status(), c.status);
    }
}

// The end of a whole read: erased, written (the PIC18F8720 names the areas), or protected.
TEST(PIC18_OlderRules, ReadSummary) {
    struct Case {
        const older::Profile* profile;
        std::int32_t pgm, ee, cfg;
        const char* state;
        std::string message, extra;
    };
    const Case cases[] = {
        {&older::kPIC18F452, 0xFFFF, 0xFFFF, 0xFFFF, "PD",
         "リード..........リード終了。　デバイスは消去されています。", ""},
        {&older::kPIC18F452, 0x12FF, 0xFFFF, 0xFFFF, "--",
         "リード..........リード終了。　デバイスにコードが書き込まれています。", ""},
        {&older::kPIC18F8720, 0x12FF, 0xFFFE, 0xFFFF, "--", "リード..........リード終了。　",
         "FLASH-Program Data-EEPROM にコードが書き込まれています。"},
        {&older::kPIC18F8720, 0xFFFF, 0xFFFF, 0, "--", "リード..........リード終了。　",
         "Config-bit にコードが書き込まれています。"},
        {&older::kPIC18F252, 0, 0xFFFF, 0, "P-",
         "redリード..........リード終了。　プログラムメモリがコードプロテクトされています。"
         "（または不適切なデータがコンフィグワードにセットされています。）",
         ""},
    };
    for (const Case& c : cases) {
        const families::pic18::ReadSummary summary =
            older::writtenSummary(*c.profile, c.pgm, c.ee, c.cfg, c.state);
        EXPECT_EQ(summary.message, c.message) << c.profile->name;
        EXPECT_EQ(summary.extra, c.extra) << c.profile->name;
    }
}

// A configuration reply without its end mark fails the read: the whole read stops there with
// no summary and no log line.
TEST(PIC18_OlderRules, AConfigurationReplyWithoutItsEndMarkFailsTheRead) {
    test::Pic18Bench bench("PIC18F452");
    App& app = bench.app();
    app.device.values.PGM_SIZE_WORD = 16;
    bench.host().duringDoEvents = [&bench, injected = false]() mutable {
        if (!injected && bench.status().starts_with("リード..........コンフィギュレーション")) {
            bench.board().inject(sim::Fault::wrongEndMark("Xrsc", {0x21}));
            injected = true;
        }
    };
    older::Read_All(app, older::kPIC18F452);
    run::closeMainCommand(app, run::OperationCommand::Read, run::ControlsBack::BothWindows);
    EXPECT_EQ(app.run.steps.CFG_Step_Result, "NG");
    EXPECT_EQ(bench.status(), "コンフィギュレーションワード読み出し失敗。　　終了コードを受信で"
                              "きませんでした。 ");
    EXPECT_EQ(app.frmMain().LabelCmt.ForeColor(), forms::vbRed);
    EXPECT_EQ(bench.workFile("LOG_NEW0.txt"), "");
    EXPECT_TRUE(app.frmMain().Command_read.Enabled());
}

// A program-memory reply that does not come whole: a block without its end mark, or the chunks
// of the PIC18F8720 stopping; each in the read and in the verification.
TEST(PIC18_OlderRules, AProgramMemoryReplyThatDoesNotComeWhole) {
    struct Case {
        const older::Profile* profile;
        sim::Fault fault;
        bool verify;
        std::string status;
    };
    const Case cases[] = {
        {&older::kPIC18F452, sim::Fault::wrongEndMark("Xrsp", {0x21}), false,
         "プログラムメモリ読み出しブランクチェック失敗。　　終了コードを受信できませんでした。 "},
        {&older::kPIC18F452, sim::Fault::wrongEndMark("Xrsp", {0x21}), true,
         "プログラムメモリ ベリファイ失敗。　　終了コードを受信できませんでした。 "},
        {&older::kPIC18F8720, sim::Fault::truncate("Xrsp", 20), false,
         "プログラムメモリ リードエラー。 "},
        {&older::kPIC18F8720, sim::Fault::truncate("Xrsp", 20), true,
         "プログラムメモリ ベリファイエラー。 "},
    };
    for (const Case& c : cases) {
        test::Pic18Bench bench(std::string(c.profile->name));
        App& app = bench.app();
        app.device.values.PGM_SIZE_WORD = 16;
        bench.board().inject(c.fault);
        EXPECT_EQ(c.verify ? older::Verify_PGM(app, *c.profile) : older::Read_PGM(app, *c.profile),
                  "NG");
        EXPECT_EQ(bench.status(), c.status);
    }
}

// Every word is compared, the last one too, and a difference line gives both words high byte
// first; the 101st line ends the listing with its note and the status line, also when it is
// the last word's.
TEST(PIC18_OlderRules, TheVerificationComparesEveryWord) {
    const std::string note = "これ以降もエラーがある可能性があります。\r\n\r\n";
    struct Case {
        std::size_t firstWords; // words 0 to firstWords - 1 differ, and the last word
        std::size_t lines;
        bool full;
    };
    const Case cases[] = {{0, 1, false}, {99, 100, false}, {100, 101, true}, {101, 101, true}};
    for (const auto* profile : {&older::kPIC18F452, &older::kPIC18F8720})
        for (const Case& c : cases) {
            test::Pic18Bench bench(std::string(profile->name));
            App& app = bench.app();
            const auto last = static_cast<std::size_t>(app.device.values.PGM_SIZE_WORD - 1);
            auto& buffer = app.buffers.PGM_Buffer;
            std::fill(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(2 * last + 2),
                      0xFF);
            for (std::size_t w = 0; w < c.firstWords; ++w)
                buffer[2 * w] = 0x00; // the word 0x00FF
            buffer[2 * last] = 0x12;  // the last word 0x1234
            buffer[2 * last + 1] = 0x34;
            app.frmMain().RichTxtPgmMem.Text = "";
            Module1::msgCmt(app, "");
            EXPECT_EQ(older::Verify_PGM(app, *profile), "NG") << profile->name;
            const std::string text = app.frmMain().RichTxtPgmMem.Text();
            const std::string address = profile == &older::kPIC18F452 ? "3FFF" : "FFFF";
            const std::string lastLine =
                "Error　 アドレス:0x" + address + " , 正:0x1234 , 誤:0xFFFF\r\n";
            std::size_t lines = 0;
            for (std::size_t at = text.find("Error"); at != std::string::npos;
                 at = text.find("Error", at + 1))
                ++lines;
            EXPECT_EQ(lines, c.lines) << profile->name << " " << c.firstWords;
            EXPECT_EQ(text.ends_with(note), c.full) << profile->name << " " << c.firstWords;
            EXPECT_EQ(text.find(lastLine) != std::string::npos, c.firstWords < 101)
                << profile->name << " " << c.firstWords;
            if (c.firstWords == 0) {
                EXPECT_EQ(text, lastLine) << profile->name;
            }
            EXPECT_EQ(bench.status(), c.full || profile == &older::kPIC18F8720
                                          ? "プログラムメモリ ベリファイエラー。 "
                                          : " ")
                << profile->name << " " << c.firstWords;
        }
}

// A chip whose program memory is code-protected: the verification stops after the
// configuration with the box that says so, verifies neither program memory nor EEPROM and
// writes no log line.
TEST(PIC18_OlderRules, AProtectedChipIsNotVerified) {
    test::Pic18Bench bench("PIC18F452");
    App& app = bench.app();
    bench.chip().set(0x300008, 0x0E); // CP0 on
    older::Verify_All(app, older::kPIC18F452);
    run::closeMainCommand(app, run::OperationCommand::Verify, run::ControlsBack::BothWindows);
    EXPECT_EQ(app.run.protect.CP_Status, "P-");
    EXPECT_EQ(bench.status(),
              "ベリファイ..........プログラムメモリーがコードプロテクトされています。 ");
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].prompt, "プログラムメモリがコードプロテクトされています。\r"
                                            "ベリファイををスキップしました。             ");
    EXPECT_EQ(app.run.steps.PGM_Result + app.run.steps.EE_Result, "");
    EXPECT_EQ(bench.sent().find("Xrsp"), std::string::npos);
    EXPECT_EQ(bench.workFile("LOG_NEW0.txt"), "");
}

// The blank check's box names each area that is not blank, with the code-protect line (a
// protected data EEPROM reads as zeros).
TEST(PIC18_OlderRules, TheBlankCheckBox) {
    test::Pic18Bench bench("PIC18F452");
    App& app = bench.app();
    bench.chip().set(0x000010, 0x00);
    bench.chip().set(0x300009, 0x40); // CPD on
    older::Blank_All(app, older::kPIC18F452);
    run::closeMainCommand(app, run::OperationCommand::Blank, run::ControlsBack::BothWindows);
    EXPECT_EQ(app.run.steps.Result_List, "NGNGNB");
    EXPECT_EQ(bench.status(), "デバイスは消去されてません。\r\n ");
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].title, "ブランクチェック");
    EXPECT_EQ(bench.host().boxes[0].prompt,
              "プログラムメモリ\t：　消去されていません。　　　　　　　　\r\n"
              "ＥＥＰＲＯＭデータメモリ\t：　消去されていません。　　　　　　　　\r\n"
              "ＣＯＮＦＩＧ　，　ＩＤ\t：　消去されていません。　　　　　　　　\r\n"
              "ＥＥＰＲＯＭデータメモリがコードプロテクトされています。");
    EXPECT_TRUE(bench.workFile("LOG_NEW0.txt").starts_with("\tﾌﾞﾗﾝｸﾁｪｯｸ操作終了\t"));
}

} // namespace
